#pragma once
// Title manager: the description ("meta.inf") of a title or a downloaded package,
// read once when the object is made.
#include <glibmm/ustring.h>

#include <cstdint>

namespace VXN
{
class CMetaInfo
{
public:
    explicit CMetaInfo(const Glib::ustring& folder);

    // True when the folder's description could be read.
    bool IsValid() const { return m_bValid; }
    Glib::ustring GetPackageId() const { return m_strPackageId; }
    Glib::ustring GetShortName() const { return m_strShortName; }
    uint32_t GetProductId() const { return m_uProductId; }
    Glib::ustring GetPartNumber() const { return m_strPartNumber; }
    Glib::ustring GetPackageVersion() const { return m_strPackageVersion; }

private:
    void Parse(const char* text, size_t length);
    void SetField(const std::string& key, const std::string& value);

    bool m_bValid = false;
    Glib::ustring m_strPackageId;
    Glib::ustring m_strShortName;
    uint32_t m_uProductId = 0;
    Glib::ustring m_strPartNumber;
    Glib::ustring m_strPackageVersion;
};
} // namespace VXN
