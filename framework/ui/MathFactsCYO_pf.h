#pragma once
// The device half of the maths-facts curriculum: the player's maths-facts list (the
// platform's curriculum list of type 2) and its entry statuses mapped to the three
// the framework knows.
#include "engine/core/Types.h"

#include "VXN/Cyo.h"

namespace ilfw
{
namespace CYOStatus
{
enum eCYOStatus : il::u32
{
    eNotMastered = 0,
    eMastered = 1,
    eOther = 2, // any other platform value
};
} // namespace CYOStatus

class MathFactsCYO_pf
{
public:
    static constexpr int MATHS_FACTS_LIST = 2;

    MathFactsCYO_pf();
    virtual ~MathFactsCYO_pf() = default;
    MathFactsCYO_pf(const MathFactsCYO_pf&) = delete;
    MathFactsCYO_pf& operator=(const MathFactsCYO_pf&) = delete;

    CYOStatus::eCYOStatus GetStatus(il::u32 index) const;
    // Only eNotMastered and eMastered reach the platform.
    void SetStatus(il::u32 index, CYOStatus::eCYOStatus status);

protected:
    VXN::CCyo m_platformList;
    il::u32 m_uCompletion; // read, not used further
    bool m_bListAvailable;
    il::u32 m_uEntryCount;
};
} // namespace ilfw
