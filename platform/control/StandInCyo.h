#pragma once
// Control interface of the stand-in's curriculum lists (VXN::CCyo): the current
// player's list of each type, absent until a test sets one, and every status a title
// set, in order. Reset removes the lists and the record.
#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
struct CyoEntry
{
    std::string value;
    std::string audio;
    int32_t status = 0;
};

struct CyoList
{
    std::string id;
    uint32_t completion = 0;
    std::vector<CyoEntry> entries;
};

// Gives the player a list of that type (0 words, 2 maths facts), replacing one.
void SetCyoList(int32_t listType, const CyoList& list);
void RemoveCyoList(int32_t listType);
// The list as it stands now, statuses set by titles included; an empty list when absent.
CyoList GetCyoList(int32_t listType);

// One SetStatus call on an entry that exists.
struct CyoStatusChange
{
    int32_t listType;
    uint32_t index;
    int32_t status;
    bool operator==(const CyoStatusChange& o) const
    {
        return listType == o.listType && index == o.index && status == o.status;
    }
};
std::vector<CyoStatusChange> CyoStatusChanges();
void ClearCyoStatusChanges();
} // namespace standin
