#pragma once
// Decides whether, where and at whose expense a sound plays. Sounds play in
// numbered categories (slots, priority, rules); on top of them a global limit per
// sound class holds. A full category or class stops an older, lower-ranked or
// quieter sound or refuses the newcomer, in a fixed order into which the rules
// hook. The manager also drives one background-music sound outside the categories
// and steps every playing sound's ducking once per frame. A singleton: the game
// derives its own manager, the framework title updates it every frame and
// destroys it when the title is left.
#include "engine/core/Types.h"
#include "engine/sound/SoundCategoryData.h"
#include "engine/sound/SoundRule.h"

#include <map>
#include <string>
#include <vector>

namespace il
{
class Sound;
class StreamingSound;

class SoundManager
{
public:
    static SoundManager* sm_pInstance;
    // Creates and initialises the manager unless one exists.
    static void Create(u32 count, const u32* ids, const u32* slots);
    static void Destroy();

    SoundManager();
    virtual ~SoundManager();

    // One category per id with its slot count and priority 50.
    void Initialise(u32 count, const u32* ids, const u32* slots);
    // Sets the priority and re-sorts the categories by it (stable).
    void SetCategoryPriority(u32 id, u32 priority);
    // Installs the rule in the category its own field names (every category for ANY).
    void AddRule(SoundRule* rule);
    // Uninstalls the rule everywhere; does not delete it.
    void RemoveRule(SoundRule* rule);
    SoundCategoryData* GetCategory(u32 id);

    // Plays the sound (or, with copy, a copy the manager owns) in the category;
    // true when it plays.
    bool Play(Sound* sound, u32 categoryId, bool copy);
    // A loaded group's memory sound of that name, else a streaming clip, played as a copy.
    bool Play(const std::string& name, u32 categoryId, u32 volume);
    // A loaded group's memory sound only.
    bool PlayFromGroup(const std::string& name, u32 categoryId, u32 volume);
    bool PlayFromGroup(const char* name, u32 categoryId, u32 volume);

    void Stop(u32 id);
    void Pause(u32 id);
    void Resume(u32 id);
    bool IsPlaying(u32 id);
    // The oldest sound of the category.
    Sound* GetSound(u32 id);
    void StopAll();

    // The music object is not owned.
    void SetBackgroundMusic(StreamingSound* music);
    StreamingSound* GetBackgroundMusic() const { return m_pBackgroundMusic; }
    void PlayBackgroundMusic(const std::string& name, bool restart);
    void StopBackgroundMusic();

    // Recounts the playing sounds and steps their ducking.
    void Update(u32 ms);

    // The sounds of a class the manager counts as playing.
    u32 GetClassCount(u32 soundClass) const { return m_uClassCounts[soundClass]; }

    // The hooks of the play order.
    bool ExecutePreSlotCheckRules(Sound* sound, SoundCategoryData* category);
    bool ExecuteReplacementCheckRules(Sound* sound, SoundCategoryData* category);
    bool ExecuteGlobalLimitReplacement(Sound* sound, SoundCategoryData* category);
    void ExecutePrePlayRules(Sound* sound, SoundCategoryData* category);
    void ExecutePostPlayRules(Sound* sound, SoundCategoryData* category);

protected:
    std::map<u32, SoundCategoryData*> m_categories;
    StreamingSound* m_pBackgroundMusic;
    u32 m_uGlobalLimits[2]; // by sound class; 0 = no limit
    u32 m_uClassCounts[2];
    std::vector<SoundCategoryData*> m_priorityOrder; // ascending category priority

private:
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Runs the category's rules of one kind at their targets; false when one rejected.
    bool RunRules(u32 kind, Sound* sound, SoundCategoryData* category);
    bool ApplyRule(SoundRule* rule, Sound* sound, SoundCategoryData* own, SoundCategoryData* target);
    // Stops a listed sound; an entry whose stop fired no event is taken out all the same.
    void StopListed(Sound* sound, SoundCategoryData* category);
    void CountStop(const Sound* sound);
};
} // namespace il
