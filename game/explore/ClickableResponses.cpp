// What a tap on a room object does: the recording that every hit gets, an activity
// door's launch, the gate, the default click cycle and the scripted responses, which
// are queued on the room's sequencer and end with the step that releases the gate.
#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

#include <algorithm>

namespace game
{
// Indexed by activity minus one. OpenDoor checks the activity against this table's size before
// using it.
const char* const DOOR_LINES[DOOR_COUNT] = {"QUQU0090", "QUQU0098", "QUQU0108", "QUQU0113", "QUQU0119"};

namespace
{
// The two rect series that a tap is tested against.
const il::u32 HOTSPOTS[] = {il::HashLiteral("Hotspot0"), il::HashLiteral("Hotspot1")};
const il::u32 CLICK_CATEGORY = 6;
// Record puts id n at bit n % 32 of word n / 32. This mask covers ids 1 to 31 (bit 0 excluded),
// and word 1's bits 0 to 8 cover ids 32 to 40.
const il::u32 EXPLORER_LOW_BITS = 0xFFFFFFFEu;  // ids 1 to 31
const il::u32 EXPLORER_HIGH_BITS = 0x000001FFu; // ids 32 to 40
const il::u32 ALL_OBJECTS_ACHIEVEMENT = 1;
const il::u32 MANY_TAPS_ACHIEVEMENT = 2;
const il::u32 PIANO_BADGE = 11;
const il::u32 SNOWBALL_BADGE = 13;
// Tunes 1 to 7. The play number stops at 7, so the seventh and every later play repeat the last
// tune.
const il::u32 PIANO_PLAYS = 7;
const il::Fixed DOLL_OFFSET = il::Fixed(94);
const il::Fixed DOLL_WALK_OFFSET = il::Fixed(80);

// BoneResponse picks from these with a random index below six, one per entry.
const char* const DogBoneVanishVOs[] = {"QUQU0072", "QUQU0073", "QUQU0074", "QUQU0075", "QUQU0076", "QUQU0077"};

// The heroine's remark on a piano play, by play number (none where null).
const char* const PIANO_REMARKS[PIANO_PLAYS + 1] = {nullptr,    nullptr, nullptr,    "QUQU0105",
                                                    "QUQU0106", nullptr, "QUQU0107", "QUQU0107b"};

// Without a scene manager nothing is awarded and the call is dropped silently.
void Award(bool badge, il::u32 number)
{
    GameSceneManager* scenes = GameSceneManager::Get();
    if (scenes == nullptr)
        return;
    if (badge)
        scenes->AwardBadge(number);
    else
        scenes->AwardAchievement(number);
}

// Only builds the step; the caller hands it to Queue, which deletes it when there is no room.
ilfw::SequencerItem* Visible(il::TileAnimation* animation, bool visible)
{
    return new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>,
        static_cast<il::Animation*>(animation), visible);
}

ilfw::SequencerItem* Loop(il::TileAnimation* animation, bool loop)
{
    return new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::TileAnimation, bool, &il::TileAnimation::SetLoop>, animation, loop);
}

// The simple room is asked first. When neither room exists this returns null and BoneResponse only
// logs.
il::TileAnimation* RoomBoneDisplay()
{
    if (GameSimpleNavScene* room = Clickable::GetSimpleScene())
        return room->boneHud;
    if (GameScrollerNavScene* livingRoom = Clickable::GetScrollerScene())
        return livingRoom->boneHud;
    return nullptr;
}

// Where the snowball flies from: the background's "Quilla" point, else her rest place.
il::Vector2 SnowballPlace()
{
    GameSimpleNavScene* room = Clickable::GetSimpleScene();
    if (room == nullptr || room->background == nullptr)
    {
        il::AutomationPrintf("Clickable: no room background, the snowball starts at the rest place\n");
        return explore::QUILLA_REST;
    }
    // Only the x and y of the background point are kept.
    const il::Vector3 point = room->background->GetPoint(il::HashLiteral("Quilla"), -1, il::AnimFile::CURRENT_SEQUENCE);
    return il::Vector2(point.x, point.y);
}
} // namespace

// A hit is recorded before any refusal, and doors bypass the gate. The click count rises before
// Respond, so responses see tap numbers from 1. A refused response returns false and queues no
// finish step.
bool Clickable::ClickedOn(const il::Vector2& point)
{
    if (!Hits(point))
        return false;
    Record();
    if (m_iActivity > 0)
        return OpenDoor();
    // A running response refuses the tap, although Record has already stored the hit.
    if (bRunning)
        return false;
    // Only non-interruptible objects, Book and Slippers close the gate. Interruptible ones leave
    // it open, so another tap can cut them short in DefaultResponse.
    if (!m_bInterruptible || HoldsGateToTheEnd())
        bRunning = true;
    // The count is 1 on the first tap; the responses below may wrap or overwrite it.
    ++m_uClickCount;
    if (!Respond())
        return false;
    // Every accepted response ends with the SetFinished step that opens the gate.
    QueueFinish();
    return true;
}

// Edges included; an object without hotspots in its current frame is never hit.
bool Clickable::Hits(const il::Vector2& point) const
{
    for (il::u32 series : HOTSPOTS)
        if (anim->HasRect(series, -1, il::AnimFile::CURRENT_SEQUENCE) &&
            anim->GetRect(series, -1, il::AnimFile::CURRENT_SEQUENCE).Contains(point.x, point.y))
            return true;
    return false;
}

// Every hit counts, a refused one too.
void Clickable::Record() const
{
    il::AutomationPrintf("Clicked on %s, with ID %i\n", m_name.c_str(), m_iClickId);
    GameSaveGame* save = explore::SaveOrNull();
    if (save == nullptr)
        return;
    // Ids 0 to 63 fit the two 32-bit words; for example, id 37 sets bit 5 of word 1. Other ids
    // still count as taps but set no bit.
    if (m_iClickId >= 0 && m_iClickId < 64)
    {
        const int word = m_iClickId / 32;
        save->SetData_ClickablesClicked(word, save->GetData_ClickablesClicked(word) | (1u << (m_iClickId % 32)));
    }
    // The all-objects check runs on every hit, not only when a new bit was set.
    if ((save->GetData_ClickablesClicked(0) & EXPLORER_LOW_BITS) == EXPLORER_LOW_BITS &&
        (save->GetData_ClickablesClicked(1) & EXPLORER_HIGH_BITS) == EXPLORER_HIGH_BITS)
        Award(false, ALL_OBJECTS_ACHIEVEMENT);
    const il::u32 taps = save->GetData_ClickableClicks() + 1;
    save->SetData_ClickableClicks(taps);
    // Strictly above 200: the 201st tap is the first to award, and every later tap asks again.
    if (taps > TAPS_FOR_ACHIEVEMENT)
        Award(false, MANY_TAPS_ACHIEVEMENT);
}

// A door is not held by the gate: its tap leaves the room for the activity.
bool Clickable::OpenDoor()
{
    DisableInput();
    // Activities 1 to 5 are known. For example, activity 3 stores story activity 2, raises story
    // counter 3 and says DOOR_LINES[2]. An unknown activity still plays the click and launches,
    // but saves and says nothing.
    const bool known = m_iActivity <= static_cast<int>(sizeof(DOOR_LINES) / sizeof(DOOR_LINES[0]));
    if (explore::SaveOrNull() != nullptr && known)
    {
        // The current activity is copied to the previous one before it is overwritten.
        explore::SaveOrNull()->SetData_PreviousStoryActivity(explore::SaveOrNull()->GetData_StoryActivity());
        explore::SaveOrNull()->SetData_StoryActivity(m_iActivity - 1);
        explore::SaveOrNull()->SetData_StoryCounters(m_iActivity,
                                                     explore::SaveOrNull()->GetData_StoryCounters(m_iActivity) + 1);
        if (m_iActivity == explore::COOKING)
            explore::SaveOrNull()->SetData_CookingFromStory(true);
    }
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play("h_KROM_MenuSelectSfx_6", CLICK_CATEGORY, 100);
    if (known)
        Say(DOOR_LINES[m_iActivity - 1], true, true);
    // The launch is queued, not called, so it runs after the steps already on the room's
    // sequencer. Outside both rooms nothing launches.
    if (GameSimpleNavScene* room = GetSimpleScene())
        Queue(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<GameSimpleNavScene, &GameSimpleNavScene::LaunchActivity>,
                                         room));
    else if (GameScrollerNavScene* livingRoom = GetScrollerScene())
        Queue(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::LaunchActivity>,
                                         livingRoom));
    QueueFinish();
    return true;
}

// The scripted responses by object name; bones and every other object are told apart below.
const Clickable::NamedResponse Clickable::RESPONSES[] = {
    {"ToyChest", &Clickable::ToyChestResponse}, {"Icicles", &Clickable::IciclesResponse},
    {"Snowball", &Clickable::SnowballResponse}, {"Piano", &Clickable::PianoResponse},
    {"Sofa", &Clickable::SofaResponse},         {"Doll", &Clickable::DollResponse},
};

bool Clickable::Respond()
{
    // An exact name match picks a scripted response. Bones, and every name not listed, fall
    // through to the line below.
    for (const NamedResponse& entry : RESPONSES)
        if (m_name == entry.name)
            return (this->*entry.response)();
    return m_bIsBone ? BoneResponse() : DefaultResponse();
}

// The next click sequence of the cycle; a running default sequence of another object is
// cut short when that object may be interrupted, else this tap is refused.
bool Clickable::DefaultResponse()
{
    // Another object's default sequence is still recorded. If that object may not be cut, this
    // tap's count is undone and the tap refused. Otherwise it is flagged to stop: its next
    // EndResponse holds its last frame but leaves the gate alone, because it is no longer the
    // recorded object.
    if (s_pLastTriggered != nullptr && s_pLastTriggered != this)
    {
        if (!s_pLastTriggered->m_bInterruptible)
        {
            --m_uClickCount;
            return false;
        }
        s_pLastTriggered->m_bStopRequested = true;
        s_pLastTriggered = nullptr;
    }
    // For example, with 3 click sequences the fourth tap gives count 4, which wraps to 1 and plays
    // name_Click1. With none, every tap wraps to 1 and nothing plays.
    if (m_uClickCount > m_uClickSequenceCount)
        m_uClickCount = 1;
    const il::u32 sequence = Numbered("_Click", m_uClickCount);
    if (anim->HasSequence(sequence))
        anim->Play(sequence, 0);
    // Recorded even when the sequence was missing. EndResponse clears it once the animation stands
    // ended or still.
    s_pLastTriggered = this;
    return true;
}

bool Clickable::ToyChestResponse()
{
    static const char* const CLICKS[] = {"ToyChest_Click1", "ToyChest_Click2"};
    static const char* const LINES[] = {"QUQU0096", "QUQU0097"};
    DisableInput();
    il::AutomationPrintf("ToyChest clicked on...\n");
    // A two-step cycle: taps 1, 3 and 5 play Click1 with "QUQU0096", and taps 2 and 4 play Click2
    // with "QUQU0097".
    if (m_uClickCount > 2)
        m_uClickCount = 1;
    il::AutomationPrintf("%s...\n", CLICKS[m_uClickCount - 1]);
    // Input is cut now, and its re-enable is queued after the chest's click.
    QueuePlay(anim, CLICKS[m_uClickCount - 1]);
    Say(LINES[m_uClickCount - 1], true, true);
    EnableInput();
    return true;
}

bool Clickable::IciclesResponse()
{
    static const char* const CLICKS[] = {"Icicles_Click1", "Icicles_Click2", "Icicles_Click3", "Icicles_Click4"};
    // Taps 1 to 3 only queue their click and leave input on; every fourth tap runs the scripted
    // bite.
    if (m_uClickCount > 4)
        m_uClickCount = 1;
    if (m_uClickCount < 4)
    {
        QueuePlay(anim, CLICKS[m_uClickCount - 1]);
        return true;
    }
    // The fourth tap: she bites an icicle, talking on her winter lip-flap meanwhile.
    DisableInput();
    // Null when there is no heroine; the visibility steps for her are then left out.
    il::TileAnimation* body = GetQuilla();
    if (body != nullptr)
        body->SetVisible(false);
    const il::u32 talk = il::HashLiteral("Front_Idle16Talk");
    m_pWinterLipFlap->SetVisible(true);
    // Held on the talk sequence now, so the lip-flap shows it before the voice step runs.
    m_pWinterLipFlap->Hold(talk);
    Queue(new ilfw::PlayStreamingSoundSeqItem("QUQU0117", explore::VOICE_CATEGORY, 0, true, explore::SOUND_PRIORITY));
    Queue(new ilfw::SyncAnimSeqItem(m_pWinterLipFlap, {talk}));
    QueuePlay(anim, CLICKS[3]);
    QueueVisible(body, true);
    // The lip-flap is hidden again only after the fourth icicle click has played.
    QueueVisible(m_pWinterLipFlap, false);
    EnableInput();
    return true;
}

bool Clickable::SnowballResponse()
{
    DisableInput();
    QuietHeroine();
    // The badge is requested on every snowball tap.
    Award(true, SNOWBALL_BADGE);
    // Fixed at 1, so HighlightOn and HighlightOff see one tap however often the snowball is hit.
    m_uClickCount = 1;
    // A new response animation on every tap, placed at the point SnowballPlace finds.
    ReplaceResponseAnim("Backyard_Anims", il::Fixed(20), SnowballPlace());
    il::TileAnimation* body = GetQuilla();
    if (body != nullptr)
        body->SetVisible(false);
    m_pWinterLipFlap->Hold(il::HashLiteral("Front_Idle24"));
    m_pResponseAnim->Hold(il::HashLiteral("Snowball_Click1"));
    QueuePlay(m_pResponseAnim, "Snowball_Click1");
    // After the throw plays, the lip-flap replaces the response animation. Then her body is shown
    // and the lip-flap hidden; with no body, only the hiding happens.
    Queue(explore::Call<&Clickable::SwapQuillaAnimWithLipSync>(this));
    Queue(new ilfw::ClassFuncSeqItemWithParam<il::TileAnimation*>(
        &ilfw::ClassFuncWithParam<Clickable, il::TileAnimation*, &Clickable::SwapLipSyncWithAnim>, this, body));
    EnableInput();
    return true;
}

// The tune follows the plays of the day; the music plays at half volume meanwhile and
// comes back to exactly its earlier volume.
bool Clickable::PianoResponse()
{
    DisableInput();
    // The byte comes from the save file: capped before it names a tune.
    const il::u32 saved = explore::SaveOrNull() != nullptr ? explore::SaveOrNull()->GetData_PianoToday() : 0;
    // For example, 2 saved gives play 3 and "SFX_Piano_Click03". Both 7 and the byte's maximum 255
    // give play 7, so the +1 never passes the table.
    const il::u32 play = std::min<il::u32>(saved + 1, PIANO_PLAYS);
    m_uClickCount = play;
    if (explore::SaveOrNull() != nullptr)
        explore::SaveOrNull()->SetData_PianoToday(static_cast<il::u8>(play));
    // The badge is requested on every play that reaches seven.
    if (play == PIANO_PLAYS)
        Award(true, PIANO_BADGE);
    ReplaceResponseAnim("Livingroom_Piano_Clickable", il::Fixed(23), explore::SCREEN_CENTRE);
    // Created hidden; the queued steps show it and hide her body together.
    m_pResponseAnim->SetVisible(false);
    m_pResponseAnim->Hold(il::HashLiteral("Jump_Up"));
    QuietHeroine();
    // When she carries the cat, PlaceMogga runs now, her walk left is queued, and the piano steps
    // wait until she stands.
    if (explore::CarriesCat())
    {
        PlaceMogga(false);
        Queue(explore::Call<&Clickable::SendQuillaLeft>(this));
        QueueWaitUntilStands();
    }
    const std::string tune = "SFX_Piano_Click0" + std::to_string(play);
    il::StreamingSound* music =
        il::SoundManager::sm_pInstance != nullptr ? il::SoundManager::sm_pInstance->GetBackgroundMusic() : nullptr;
    // The volume is halved now, so 80 becomes 40. The queued step restores 80 only after the
    // tune's wait. Without music both steps are skipped.
    const il::u32 volume = music != nullptr ? music->GetVolume() : 0;
    if (music != nullptr)
        music->SetVolume(volume / 2);
    il::TileAnimation* body = GetQuilla();
    QueueVisible(m_pResponseAnim, true);
    QueueVisible(body, false);
    QueuePlay(m_pResponseAnim, "Jump_Up");
    QueuePlay(m_pResponseAnim, "Start");
    Queue(new ilfw::WaitOnAnimSeqItem(m_pResponseAnim));
    Queue(Loop(m_pResponseAnim, true));
    // Queued with noWait while looping, so the tune step follows it directly, and the wait on the
    // sound decides when looping stops.
    QueuePlay(m_pResponseAnim, "Play", true);
    Queue(new ilfw::PlayMyStreamingSoundSeqItem(&m_pianoSound, explore::EFFECT_CATEGORY, tune, true));
    Queue(new ilfw::WaitOnMyStreamingSoundSeqItem(&m_pianoSound));
    if (music != nullptr)
        Queue(new ilfw::ClassFuncSeqItemWithParam<il::u32>(
            &ilfw::ClassFuncWithParam<il::Sound, il::u32, &il::Sound::SetVolume>, static_cast<il::Sound*>(music),
            volume));
    // Looping is switched off before Finish and Jump_Down play.
    Queue(Loop(m_pResponseAnim, false));
    QueuePlay(m_pResponseAnim, "Finish");
    QueuePlay(m_pResponseAnim, "Jump_Down");
    QueueVisible(body, true);
    QueueVisible(m_pResponseAnim, false);
    // Plays 3, 4, 6 and 7 give a remark: play 4 says "QUQU0106" and play 5 says nothing.
    if (PIANO_REMARKS[play] != nullptr)
        Say(PIANO_REMARKS[play], true, false);
    EnableInput();
    return true;
}

// Odd taps jump on the sofa; even ones take the default click cycle.
bool Clickable::SofaResponse()
{
    // Taps 1, 3 and 5 jump. Taps 2 and 4 go to DefaultResponse with count 2, which plays the
    // second click sequence, or the first when the object has fewer than two.
    if (m_uClickCount > 2)
        m_uClickCount = 1;
    if (m_uClickCount == 2)
        return DefaultResponse();
    DisableInput();
    il::TileAnimation* body = GetQuilla();
    // Placed where her body stands now, or at the rest place when there is no heroine.
    const il::Vector3 at = body != nullptr ? body->GetPosition() : il::Vector3(explore::QUILLA_REST, il::Fixed());
    QuietHeroine();
    if (explore::CarriesCat())
        PlaceMogga(false);
    ReplaceResponseAnim("Livingroom_Sofa_Clickable", il::Fixed(23), il::Vector2(at.x, at.y));
    m_pResponseAnim->SetVisible(false);
    m_pResponseAnim->Hold(il::HashLiteral("Click1"));
    QueueVisible(m_pResponseAnim, true);
    QueueVisible(body, false);
    QueuePlay(m_pResponseAnim, "Click1");
    // Her body comes back only after the jump animation has ended.
    Queue(new ilfw::WaitOnAnimSeqItem(m_pResponseAnim));
    QueueVisible(body, true);
    QueueVisible(m_pResponseAnim, false);
    EnableInput();
    return true;
}

// She walks up to the doll, plays with it in front of everything and walks back.
bool Clickable::DollResponse()
{
    GameSimpleNavScene* room = GetSimpleScene();
    ExplorationQuilla* quilla = room != nullptr ? room->quilla : nullptr;
    // Works only with a one-screen room's heroine. Elsewhere the tap is still taken, and only the
    // finish step follows.
    if (quilla == nullptr)
    {
        il::AutomationPrintf("Clickable: the doll needs a one-screen room with the heroine\n");
        return true;
    }
    if (explore::CarriesCat())
        room->PlaceMogga(true);
    m_uClickCount = 1;
    il::TileAnimation* body = quilla->GetIdleAnim();
    // For example, a body at x 200 puts the doll scene at x 106, and she walks to x 120.
    const il::Vector3 at = body->GetPosition();
    ReplaceResponseAnim("BedRoom_Anims", il::Fixed(), il::Vector2(at.x - DOLL_OFFSET, at.y));
    m_pResponseAnim->Hold(il::HashLiteral("doll_click1"));
    // Her depth is saved and set to zero for the scene, and a queued step restores it at the end.
    const il::Fixed depth = at.z;
    quilla->SetDepth(il::Fixed());
    body->SetVisible(true);
    m_pResponseAnim->SetVisible(false);
    anim->SetVisible(true);
    // Locked now and unlocked by the last queued step, after she has walked back and stands.
    room->LockInput();
    Queue(new ilfw::ClassFuncSeqItemWithParam<il::Fixed>(
        &ilfw::ClassFuncWithParam<GameSimpleNavScene, il::Fixed, &GameSimpleNavScene::MoveQuillaTo>, room,
        at.x - DOLL_WALK_OFFSET));
    QueueWaitUntilStands();
    QueueVisible(m_pResponseAnim, true);
    QueueVisible(body, false);
    QueueVisible(anim, false);
    QueuePlay(m_pResponseAnim, "doll_click1");
    QueueVisible(anim, true);
    QueueVisible(body, true);
    QueueVisible(m_pResponseAnim, false);
    quilla->PlayVo("QUQU0094", false, false);
    Queue(new ilfw::ClassFuncSeqItem(
        &ilfw::ClassFunc<GameSimpleNavScene, &GameSimpleNavScene::MoveQuillaToZeroPosition>, room));
    QueueWaitUntilStands();
    Queue(new ilfw::ClassFuncSeqItemWithParam<il::Fixed>(
        &ilfw::ClassFuncWithParam<ExplorationCharacter, il::Fixed, &ExplorationCharacter::SetDepth>,
        static_cast<ExplorationCharacter*>(quilla), depth));
    Queue(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<ilfw::ActivityScene, &ilfw::ActivityScene::UnlockInput>,
                                     static_cast<ilfw::ActivityScene*>(room)));
    return true;
}

// She picks the bone up unless she carries one already; the dog takes it later.
bool Clickable::BoneResponse()
{
    GameSaveGame* save = explore::SaveOrNull();
    // One bone is carried at a time. A bone tapped while one is carried stays visible and gets
    // only the recording and the finish step.
    if (save == nullptr || save->GetData_BoneCarried())
        return true;
    save->SetData_BoneCarried(true);
    anim->SetVisible(false);
    if (il::TileAnimation* display = RoomBoneDisplay())
        display->Play(il::HashLiteral("BoneHud1"), 0);
    else
        il::AutomationPrintf("Clickable: no bone display in this room\n");
    Queue(new ilfw::PlayStreamingSoundSeqItem("SFX_DogBone", explore::EFFECT_CATEGORY, 0, false,
                                              explore::SOUND_PRIORITY));
    // An index from 0 to 5 into the six lines; without a game host the first line is used.
    const il::u32 pick = il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetRandomU32(6) : 0;
    Say(DogBoneVanishVOs[pick], true, true);
    // The first bone of a save also sets the scene manager's hint flag and queues an extra line,
    // and only once.
    if (!save->GetData_FirstBoneFound())
    {
        save->SetData_FirstBoneFound(true);
        if (GameSceneManager::Get() != nullptr)
            GameSceneManager::Get()->firstBoneHint = true;
        Queue(new ilfw::PlayStreamingSoundSeqItem("QUNA0099", explore::VOICE_CATEGORY, 0, false,
                                                  explore::SOUND_PRIORITY));
    }
    // The bone counter rises as a queued step, after the sounds.
    Queue(explore::Call<&Clickable::CheckForTenBones>(this));
    return true;
}

void Clickable::Queue(ilfw::SequencerItem* item) const
{
    // Without a room the item is deleted here, so a caller must not keep using it.
    ilfw::Sequencer* sequencer = GetSequencer();
    if (sequencer == nullptr)
    {
        il::AutomationPrintf("Clickable %s: no room sequencer, step skipped\n", m_name.c_str());
        delete item;
        return;
    }
    sequencer->AppendItem(item);
}

void Clickable::QueuePlay(il::TileAnimation* animation, const char* sequence, bool noWait) const
{
    // Always plays from frame 0.
    Queue(new ilfw::PlayAnimSequenceSeqItem(animation, il::HashString(sequence), 0, noWait));
}

// Steps on an absent heroine are left out.
void Clickable::QueueVisible(il::TileAnimation* animation, bool visible) const
{
    if (animation != nullptr)
        Queue(Visible(animation, visible));
}

void Clickable::QueueWaitUntilStands() const
{
    // Queues a step that checks IsQuillaStopped against true. Outside both rooms nothing is
    // queued.
    if (GameSimpleNavScene* room = GetSimpleScene())
        Queue(new ilfw::ClassCheckBoolFuncSeqItem(
            &ilfw::ClassReturnFunc<GameSimpleNavScene, &GameSimpleNavScene::IsQuillaStopped>, room, true));
    else if (GameScrollerNavScene* livingRoom = GetScrollerScene())
        Queue(new ilfw::ClassCheckBoolFuncSeqItem(
            &ilfw::ClassReturnFunc<GameScrollerNavScene, &GameScrollerNavScene::IsQuillaStopped>, livingRoom, true));
}

// The last step of every tap taken; without a room the gate opens at once.
void Clickable::QueueFinish()
{
    if (GetSequencer() == nullptr)
    {
        il::AutomationPrintf("Clickable %s: no room sequencer, the gate opens now\n", m_name.c_str());
        // Even here SetFinished keeps the gate closed for Book and Slippers.
        SetFinished();
        return;
    }
    Queue(explore::Call<&Clickable::SetFinished>(this));
}

void Clickable::PlaceMogga(bool enableInputAfter)
{
    if (GameSimpleNavScene* room = GetSimpleScene())
        room->PlaceMogga(enableInputAfter);
    else if (GameScrollerNavScene* livingRoom = GetScrollerScene())
        livingRoom->PlaceMogga(enableInputAfter);
}

void Clickable::Say(const char* clip, bool speech, bool catVariant)
{
    ExplorationQuilla* quilla = GetQuillaCharacter();
    if (quilla == nullptr)
    {
        il::AutomationPrintf("Clickable: no heroine here, %s skipped\n", clip);
        return;
    }
    quilla->PlayVo(clip, speech, catVariant);
}

// Her idle cycle stops for the scripted scene and her speech ends.
void Clickable::QuietHeroine()
{
    ExplorationQuilla* quilla = GetQuillaCharacter();
    if (quilla == nullptr)
        return;
    quilla->busy = true;
    quilla->CancelVo(true);
}
} // namespace game
