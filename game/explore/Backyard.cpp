/*
 * Builds and runs the backyard room. The constructor makes the pond, the eight table objects, a
 * bone when none is carried, two ambience animations and the snow effect. Update advances the
 * greeting and the idle catch only while the heroine is not walking; it then checks every object's
 * animation, the ambience timers, physics and snow. Taps go first to the base scene and then to
 * every object, and a tap on the snowball or the icicles restarts the idle wait. Each hint press
 * plays one step of a three-step cycle.
 */
#include "game/explore/Backyard.h"

#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Ambient.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/WalkingSet.h"
#include "game/shell/GameSaveGame.h"

#include <string>

namespace game
{
// Not const and declared extern, so code outside this file can change the wait.
il::u32 SNOWFLAKE_IDLE_DELAY = 25000;
bool Backyard::s_FirstEntryThisPowerOn = false;

namespace
{
const char* const BACKYARD_LIBRARY = "Backyard_Clickables";
const il::Fixed SNOW_DEPTH = il::Fixed(11);

// The objects after the pond, in table order: name, flag, click id.
struct BackyardObject
{
    const char* name;
    bool interruptible;
    int clickId;
};

// The constructor's indexes depend on this order: the snowball is first and the icicles are at
// index 6.
const BackyardObject BACKYARD_OBJECTS[] = {{"Snowball", false, 23}, {"Snowman", true, 24}, {"Window1", true, 38},
                                           {"Window2", true, 38},   {"Window3", true, 38}, {"Trash_Can", true, 36},
                                           {"Icicles", false, 11},  {"Squirrel", true, 27}};

typedef ilfw::ClassFuncSeqItemWithParam<bool> BoolCall;
} // namespace

Backyard::Backyard(bool firstVisit, const char* backgroundName, bool hasLeftArrow, bool hasRightArrow)
    : GameSimpleNavScene(firstVisit, backgroundName, hasLeftArrow, hasRightArrow),
      m_snow(*GetContextPool(), GetAnimDataMap().GetAnimData("SnowFlakes"), SNOW_FLAKES)
{
    // The pond is created directly rather than through AddClickable, so it is in neither list;
    // Update, StylusDownR and the destructor handle it separately.
    m_pPond = new Clickable("Pond", BACKYARD_LIBRARY, GetAnimDataMap(), GetWorldEngine(), false, 5, 41);
    for (const BackyardObject& object : BACKYARD_OBJECTS)
        AddClickable(object.name, object.interruptible, 0, object.clickId);
    m_pSnowball = m_objects.front();
    m_pIcicles = m_objects[6];
    // When a bone is already carried, m_pBone stays null, and every use checks for that.
    if (!explore::Save().GetData_BoneCarried())
    {
        const std::string bone = "Bone" + std::to_string(1 + explore::RandomBelow(3));
        m_pBone = new Clickable(bone.c_str(), BACKYARD_LIBRARY, GetAnimDataMap(), GetWorldEngine(), false, 0, 6);
    }
    // Both ambiences use the same library and differ only in their sequences, Idle and Idle2. Each
    // is held on frame 0 until its timer plays it.
    m_pAmbience1 = NewAnim("BG_Backyard_Ambient", il::Fixed(23), explore::SCREEN_CENTRE);
    m_pAmbience1->Hold(il::HashLiteral("Idle"), 0, false, false);
    m_pAmbience2 = NewAnim("BG_Backyard_Ambient", il::Fixed(23), explore::SCREEN_CENTRE);
    m_pAmbience2->Hold(il::HashLiteral("Idle2"), 0, false, false);
    SetUpSnow();
    SetMovementHashes(WalkingSet::WINTER);
}

Backyard::~Backyard()
{
    EmptySequencers();
    delete m_pPond;
    for (Clickable* object : m_objects)
        delete object;
    delete m_pBone;
    DeleteAnim(m_pAmbience1);
    DeleteAnim(m_pAmbience2);
}

Clickable* Backyard::AddClickable(const char* name, bool interruptible, int activity, int clickId)
{
    Clickable* object =
        new Clickable(name, BACKYARD_LIBRARY, GetAnimDataMap(), GetWorldEngine(), interruptible, activity, clickId);
    clickables.push_back(object);
    m_objects.push_back(object);
    return object;
}

void Backyard::SetUpSnow()
{
    // The parameters are set before the first SpawnSnow call below. That call passes 240 where
    // Update's call each frame passes 20.
    m_snow.m_uSpawnPerCall = 16;
    m_snow.m_fSpeedMin = il::Fixed(1);
    m_snow.m_fSpeedMax = il::Fixed(1.5);
    m_snow.m_uLifetimeMin = 8000;
    m_snow.m_uLifetimeMax = 12000;
    m_snow.m_fAlphaStart = il::Fixed(1);
    m_snow.m_fAlphaEnd = il::Fixed(0.8);
    m_snow.GetPools().SetSequences(il::HashLiteral("Snow"), 0, 4);
    m_snow.SpawnSnow(il::Vector3(il::Fixed(), il::Fixed(), SNOW_DEPTH), 240);
}

std::vector<il::u32> Backyard::GetQuillaIdleSequences() { return {il::HashLiteral("Front_Winter_Clothes")}; }

void Backyard::Enter() { GameSimpleNavScene::Enter(); }

void Backyard::Leave() { GameSimpleNavScene::Leave(); }

void Backyard::Pause() { GameSimpleNavScene::Pause(); }

void Backyard::Resume() { GameSimpleNavScene::Resume(); }

void Backyard::Update(il::u32 ms)
{
    // While she walks, neither the greeting nor the idle timer advances. The timer resumes from
    // where it stopped.
    if (!walking)
    {
        FirstEntrySequence();
        StepSnowIdle(ms);
    }
    m_pPond->CheckAnim();
    for (Clickable* object : m_objects)
        object->CheckAnim();
    StepAmbience(ms);
    // Physics steps by a fixed 1 each frame, whatever ms is.
    GetPhysicsEngine().step(1);
    m_snow.Update(ms);
    m_snow.SpawnSnow(il::Vector3(il::Fixed(), il::Fixed(-20), SNOW_DEPTH), 20);
    GameSimpleNavScene::Update(ms);
}

// The catch waits the full delay every time, the first one of a run included.
void Backyard::StepSnowIdle(il::u32 ms)
{
    m_uSnowIdleTime += ms;
    if (m_uSnowIdleTime <= SNOWFLAKE_IDLE_DELAY)
        return;
    m_uSnowIdleTime = 0;
    // The timer goes back to 0 before the catch, so the next catch again waits until the total
    // passes SNOWFLAKE_IDLE_DELAY.
    PlayQuilla(il::HashLiteral("Catch_Snowflake"));
}

void Backyard::StepAmbience(il::u32 ms)
{
    // Timer 1 starts at 25000 of its 30000 period, so the first Idle plays just over 5 s after the
    // scene is made. Timer 2 starts at 0 and waits just over 4 s.
    if (PeriodPassed(m_uAmbienceTimer1, ms, AMBIENCE1_PERIOD_MS))
        m_pAmbience1->Play(il::HashLiteral("Idle"), 0);
    if (PeriodPassed(m_uAmbienceTimer2, ms, AMBIENCE2_PERIOD_MS))
        m_pAmbience2->Play(il::HashLiteral("Idle2"), 0);
}

void Backyard::FirstEntrySequence()
{
    if (s_FirstEntryThisPowerOn)
        return;
    // The static is set before anything is queued, so later frames and later visits in the same
    // run return at once.
    s_FirstEntryThisPowerOn = true;
    if (quilla != nullptr)
    {
        quilla->PlayVo("QUQU0114", true);
        quilla->PlayVo("QUQU0115", true);
    }
    const BoolCall::Function highlight = &ilfw::ClassFuncWithParam<Backyard, bool, &Backyard::SetHighlightClickables>;
    // Four blinks, each an on item and an off item with a BLINK_MS wait after each; the two voice
    // lines above are requested directly.
    for (int blink = 0; blink < 4; ++blink)
    {
        sequencer.AppendItem(new BoolCall(highlight, this, true));
        sequencer.AppendItem(new ilfw::WaitSeqItem(explore::BLINK_MS));
        sequencer.AppendItem(new BoolCall(highlight, this, false));
        sequencer.AppendItem(new ilfw::WaitSeqItem(explore::BLINK_MS));
    }
}

void Backyard::SetHighlightClickables(bool on)
{
    for (Clickable* object : m_objects)
        object->Highlight(on);
}

bool Backyard::StylusDownR(il::Vector2 point)
{
    if (GameSimpleNavScene::StylusDownR(point))
        return true;
    // Every object is tested even after a hit. Each ClickedOn runs before its result is or-ed in,
    // so none is skipped.
    bool used = m_pPond->ClickedOn(point);
    for (Clickable* object : m_objects)
    {
        const bool hit = object->ClickedOn(point);
        if (hit && (object == m_pSnowball || object == m_pIcicles))
            m_uSnowIdleTime = 0;
        used = hit || used;
    }
    if (m_pBone != nullptr)
        used = m_pBone->ClickedOn(point) || used;
    return FinishObjectTap(used);
}

void Backyard::PressedHint()
{
    // While she walks or is busy the press is ignored and the hint step does not advance.
    if (walking || busy)
        return;
    if (m_uHintStep == 0)
        HintStep0();
    else if (m_uHintStep == 1)
        HintStep1();
    else
        PlayNamed(explore::Save().GetData_BoneCarried() ? "QUNA0108" : "QUNA0107", explore::VOICE_CATEGORY);
    // The steps cycle 0, 1, 2, 0, and so on.
    m_uHintStep = (m_uHintStep + 1) % 3;
    GameSimpleNavScene::PressedHint();
}

void Backyard::HintStep0()
{
    // A random draw chooses between highlighting every object and flashing the arrows.
    if (explore::RandomBelow(2) == 1)
    {
        const BoolCall::Function highlight =
            &ilfw::ClassFuncWithParam<Backyard, bool, &Backyard::SetHighlightClickables>;
        PlayNamed("QUNA0104", explore::VOICE_CATEGORY);
        sequencer.AppendItem(new BoolCall(highlight, this, true));
        sequencer.AppendItem(new ilfw::WaitSeqItem(explore::HIGHLIGHT_MS));
        sequencer.AppendItem(new BoolCall(highlight, this, false));
        return;
    }
    PlayNamed("QUNA0105", explore::VOICE_CATEGORY);
    FlashArrowsFor(explore::HIGHLIGHT_MS, 0);
}

void Backyard::HintStep1()
{
    // The pond's current sequence is read before the blinks are queued, so it is played again
    // afterwards and the pond ends up as it was.
    const il::u32 remembered = m_pPond->anim->GetLastSequenceHash();
    PlayNamed("QUNA0112", explore::VOICE_CATEGORY);
    QueueBlinks(m_pPond, 4, 0);
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pPond->anim, remembered, 0, false));
}
} // namespace game
