#pragma once
// The device half of a word list's stored progress: whether a child profile is
// active, so that "CYOData.bin" may be read and written at all.
namespace ilfw
{
class CYOData_pf
{
public:
    virtual ~CYOData_pf() = default;

protected:
    CYOData_pf() = default;

    // The player ids -1 and 3 mean that no child profile is active.
    static bool HasPlayerProfile();
};
} // namespace ilfw
