#include "engine/core/Tokenize.h"

#include <cassert>

namespace il
{
std::vector<std::string> Tokenize(std::string text, std::string delimiter)
{
    assert(!delimiter.empty());
    std::vector<std::string> tokens;
    for (std::string::size_type p = text.find(delimiter); p != std::string::npos; p = text.find(delimiter))
    {
        tokens.push_back(text.substr(0, p));
        // The whole delimiter goes, however long it is.
        text.erase(0, p + delimiter.size());
    }
    tokens.push_back(text);
    return tokens;
}
} // namespace il
