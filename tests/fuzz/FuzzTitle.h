#pragma once
// The stand-in device a fuzz target runs on, made once per process: a title folder
// tree of its own under the temporary folder, the path registry over it, quiet debug
// output (lines still kept, bounded) and, for targets that draw, the host services
// and the headless display. Each input is written as files into the title, as a
// damaged package or card would hold them.
#include "tests/fuzz/FuzzInput.h"

#include <string>

namespace fuzz
{
class FuzzTitle
{
public:
    // Sets the title up on first use.
    static FuzzTitle& Get(bool withDisplay);

    // Writes bytes to <title>/<relative>; its full path.
    std::string Write(const std::string& relative, const Bytes& bytes) const;
    // Writes bytes to a file anywhere (a player's save folder); aborts when it cannot.
    static void WriteFile(const std::string& path, const Bytes& bytes);
    const std::string& Root() const { return m_root; }
    const std::string& Title() const { return m_title; }

private:
    explicit FuzzTitle(bool withDisplay);

    std::string m_root;
    std::string m_title;
};
} // namespace fuzz
