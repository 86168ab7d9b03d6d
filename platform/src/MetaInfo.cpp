/*
 * Reads a package folder's meta.inf, a text file of key=value lines, into CMetaInfo. The
 * constructor reads the whole file, Parse splits it into lines, and SetField stores the five known
 * keys and ignores any other key. m_bValid is set whenever the file could be read, even if no key
 * matched. Any value that is not valid UTF-8 leaves its field unchanged.
 */
#include "VXN/MetaInfo.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace VXN
{
namespace
{
// A description is a few short lines; anything larger is not one.
const long MAX_META_INFO_SIZE = 65536;

// Fails for a missing or unseekable file, for one larger than MAX_META_INFO_SIZE, and for a short
// read. An empty file succeeds with empty text. No terminator is added, so callers pass the size
// along.
bool ReadWholeFile(const std::string& path, std::vector<char>& text)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    bool ok = fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? ftell(file) : -1;
    ok = size >= 0 && size <= MAX_META_INFO_SIZE && fseek(file, 0, SEEK_SET) == 0;
    if (ok)
    {
        text.resize(static_cast<size_t>(size));
        ok = fread(text.data(), 1, text.size(), file) == text.size();
    }
    fclose(file);
    return ok;
}
// A decimal 32-bit number; anything else gives 0.
uint32_t ParseNumber(const std::string& text)
{
    char* end = nullptr;
    const unsigned long long number = strtoull(text.c_str(), &end, 10);
    // Empty text, trailing characters ("12a") and values above 0xFFFFFFFF all give 0, the same as
    // "0". strtoull skips leading whitespace, so " 5" gives 5.
    if (text.empty() || *end != '\0' || number > 0xFFFFFFFFull)
        return 0;
    return static_cast<uint32_t>(number);
}
} // namespace

CMetaInfo::CMetaInfo(const Glib::ustring& folder)
{
    std::vector<char> text;
    if (!ReadWholeFile(folder.raw() + "/meta.inf", text))
        return;
    Parse(text.data(), text.size());
    m_bValid = true;
}

// Handles both \n and \r\n line endings, and a last line without a newline is still parsed. The
// split is at the first '=', so "Name=a=b" gives the value "a=b". Lines without '=' are skipped,
// and for a repeated key the later line wins.
void CMetaInfo::Parse(const char* text, size_t length)
{
    size_t start = 0;
    while (start < length)
    {
        size_t end = start;
        while (end < length && text[end] != '\n')
            ++end;
        std::string line(text + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            SetField(line.substr(0, equals), line.substr(equals + 1));
        start = end + 1;
    }
}

void CMetaInfo::SetField(const std::string& key, const std::string& value)
{
    const Glib::ustring text(value);
    // The service answers valid UTF-8 only; a damaged value counts as absent.
    if (!text.validate())
        return;
    if (key == "PackageId")
        m_strPackageId = text;
    else if (key == "ShortName")
        m_strShortName = text;
    else if (key == "ProductId")
        m_uProductId = ParseNumber(value);
    else if (key == "PartNumber")
        m_strPartNumber = text;
    else if (key == "PackageVersion")
        m_strPackageVersion = text;
}
} // namespace VXN
