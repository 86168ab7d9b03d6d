#pragma once
// A sound rule hooks into the sound manager's play order at one of four points
// (its kind) for newcomers of one sound type, in the category it is installed in,
// and acts on a target category: it may stop sounds, refuse the newcomer or duck
// sounds. The framework's rules are built on this interface.
#include "engine/core/Types.h"

namespace il
{
class Sound;
class SoundCategoryData;

// What a rule reports back; zeroed by the manager before every Apply.
struct SoundRuleResult
{
    u32 m_uUnused;
    u32 m_uStopped; // sounds the rule stopped
    u8 m_uReject;   // the newcomer is refused
};

struct SoundRuleKind
{
    enum eSoundRuleKind
    {
        ePreSlotCheck = 0,     // every play, before the slot test; any reject refuses
        eReplacementCheck = 1, // the category is full and stopping by priority did not help
        ePrePlay = 2,          // both limit tests passed, before the newcomer starts
        ePostPlay = 3          // a sound left the category (stopped, failed or finished)
    };
};

class SoundRule
{
public:
    // Sound type, category or target: every one.
    static const u32 ANY = 0xFFFFFFFFu;

    SoundRule(u32 soundType, u32 category, u32 targetCategory, u32 kind)
        : m_uSoundType(soundType), m_uCategory(category), m_uTargetCategory(targetCategory), m_uKind(kind)
    {
    }
    // Virtual: the sound manager deletes the rules still installed when it goes.
    virtual ~SoundRule() = default;

    // own: the category played into (or left); target: the category acted on. The
    // manager reads only result.
    virtual int Apply(Sound* newcomer, SoundCategoryData* own, SoundCategoryData* target, SoundRuleResult& result) = 0;

    bool Matches(u32 kind, u32 soundType) const
    {
        return m_uKind == kind && (m_uSoundType == ANY || m_uSoundType == soundType);
    }
    u32 GetSoundType() const { return m_uSoundType; }
    u32 GetCategory() const { return m_uCategory; }
    u32 GetTargetCategory() const { return m_uTargetCategory; }
    u32 GetKind() const { return m_uKind; }

protected:
    u32 m_uSoundType;
    u32 m_uCategory;
    u32 m_uTargetCategory;
    u32 m_uKind;
};
} // namespace il
