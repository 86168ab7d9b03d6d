#pragma once
// The family member or pet that a story-mode room shows for one visit: mum, dad and
// the brother talk (five conversations with the heroine, one played per tap); the cat,
// the dog and the baby brother are one animation each that cycles its idles and
// answers a tap in its own way (the heroine carries the cat off, the dog gets excited
// or eats the bone she offers, the baby babbles). The rooms and the kitchen construct
// it, call Init in their Enter, Update every frame, offer taps to ClickedOn before
// their clickable objects, and delete it when they close.
//
// Everything it queues goes on the room's sequencer, tagged with the member, so that a
// member deleted while the room lives on (mum rebuilt after lunch) leaves nothing
// there that points at it. It reaches the room only through the room services.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "game/explore/ExplorationCharacter.h"

namespace il
{
class AnimationEngine;
}

namespace game
{
class ExplorationQuilla;
class GameScrollerNavScene;
class GameSimpleNavScene;

// The sounds that "SoundFX" markers of the members' animations may name.
extern const char* const SFXs[3];

class FamilyMember : public ExplorationCharacter
{
public:
    // The ids of the dog's excited reaction (a new tap cancels it) and of its bone
    // reaction, barks and wags.
    static constexpr il::u32 EXCITED_ID = 440;
    static constexpr il::u32 DOG_ID = 441;
    static constexpr il::u32 BARK_PERIOD_MS = 6000;
    // The dog's tricks by trick number.
    static const char* const DobboTricks[5];

    // name and firstSequence are not copied: string literals, as the rooms pass.
    FamilyMember(const char* name, const char* firstSequence, il::ContextPool& pool, ilfw::Sequencer& sceneSequencer,
                 unsigned long x);
    // The queued items first, then the own animation (the pets'), then the base.
    ~FamilyMember() override;

    // The talking set-up; nothing for the others. Once, before the first Update.
    using ExplorationCharacter::Init;
    void Init();
    void Update(il::u32 ms);
    // A tap in room coordinates; true when the member took it.
    bool ClickedOn(il::Vector2 point);
    // The heroine stands beside the cat: she picks it up. Nothing for the others.
    void OnReached();

    bool IsExplorationCharacter() const;
    ilfw::Sequencer* GetSceneSequencer() const { return m_pSequencer; }
    const char* GetName() const { return m_pName; }
    il::TileAnimation* GetOwnAnim() const { return m_pOwnAnim; }
    il::u32 GetBarkClock() const { return m_uBarkClock; }

    // The current room, by the type of the scene manager's current scene; null outside.
    static GameSimpleNavScene* GetSimpleScene();
    static GameScrollerNavScene* GetScrollerScene();
    // The heroine of the current room; null outside the rooms or before she exists.
    static ExplorationQuilla* GetQuillaCharacter();
    // Her idle (body) animation; null without her.
    static il::TileAnimation* GetQuilla();

    void NextAnim();
    void SwitchMovementHashesToMoggaCarried();
    void MoveQuillaToZeroPosition();
    // Plays the marker's sound in the effects category; an unknown hash is logged.
    static void OnSoundFXCallback(il::u32 hash);

    void InitMum();
    void InitDad();
    void InitBram();

    // Set while the bone may be fed: by a tap on the dog and by the rooms' bone HUD.
    bool m_bBoneReady = false;

private:
    enum Kind
    {
        eTalking,
        eCat,
        eDog,
        eBaby,
        eOther,
    };
    static Kind KindOf(const char* name);
    // The data of one talking member (FamilyMemberScripts.cpp).
    struct Script;
    void InitTalking(const Script& script);

    bool TakesTap(const il::Vector2& point) const;
    void TapCat();
    void TapDog();
    void FeedBone();
    void Excite();
    void TapBaby();
    void StepBarkClock(il::u32 ms);
    // Queues one item wrapped in a group tagged with this member.
    void QueueTagged(ilfw::SequencerItem* item, il::u32 id = 0);
    // Plays a sequence of the own animation from frame 0 and waits for its end.
    void QueueOwnSequence(const char* sequence, il::u32 id);
    void QueueSound(const char* clip, il::u32 category, il::u32 id, bool fireAndForget);
    // The room's input gate of whichever room was remembered at the cat's tap.
    void SetRoomBusy();

    const char* m_pName;
    Kind m_kind;
    il::AnimationEngine* m_pEngine;
    // Pets: built here and owned; talking members: the base's idle animation after Init.
    il::TileAnimation* m_pOwnAnim = nullptr;
    il::Fixed m_depth;
    il::Vector2 m_position;
    GameSimpleNavScene* m_pSimpleRoom = nullptr;
    GameScrollerNavScene* m_pScrollerRoom = nullptr;
    il::u32 m_uBarkClock = 0;
    il::u32 m_uBarkPeriod = BARK_PERIOD_MS;
};
} // namespace game
