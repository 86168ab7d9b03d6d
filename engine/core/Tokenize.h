#pragma once
// Splits a string at every occurrence of a delimiter string.
#include <string>
#include <vector>

namespace il
{
// Every piece between delimiters, in order; the text after the last delimiter is
// the last token, also when it is empty. The delimiter must not be empty.
std::vector<std::string> Tokenize(std::string text, std::string delimiter);
} // namespace il
