#pragma once
// The lines of a live script as they arrive on a file descriptor (the host's stdin),
// read without blocking the run for longer than asked.
#include <cstdint>
#include <string>

namespace host
{
class LiveInput
{
public:
    enum eRead
    {
        eLine,    // a whole line, without its newline
        eNothing, // no whole line came within the wait
        eEnd      // the input has ended (a last line without a newline came before)
    };

    explicit LiveInput(int fd) : m_fd(fd) {}

    // The next line, waiting for it at most waitMs (0: only what has come already).
    eRead Next(std::string& line, uint32_t waitMs);

private:
    bool TakeLine(std::string& line);

    int m_fd;
    std::string m_buffer;
    bool m_bEnded = false;
};
} // namespace host
