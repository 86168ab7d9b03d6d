#pragma once
// A one-screen test room for the room objects: the room base with the heroine on a
// sequencer of her own, a background with its "Quilla" point, a bone display and the
// objects it is given, run frame by frame as a room runs them (clock, sounds, engine,
// both sequencers, then CheckAnim). Her walks arrive in the next frame.
//
// The library "Test_Clickables" places every object in a 16 x 16 cell of its own
// (animation space is screen space: "Origin" stands at the screen centre), with
// "_Idle", click sequences (with a gap for "Gappy"), plain and numbered highlights,
// a door, two bones, the scripted objects, one object without hotspots and one whose
// sequences have no frames; a few sequences carry "SoundFX" markers. The response
// libraries, the arrows, the winter lip-flap and short clips of distinct lengths are
// written too. A scene manager (the game's) and 30 badges exist.
#include "CharacterFixture.h"
#include "framework/ui/BadgeManager.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/WalkingSet.h"
#include "game/shell/GameSceneManager.h"

#include <map>

namespace clicktest
{
using exploretest::H;
using exploretest::SceneAccess;
using il::u32;

// An object's cell: its hotspot in screen pixels.
struct Cell
{
    int16_t x, y;
    il::Vector2 Centre() const { return il::Vector2(il::Fixed(x + 8), il::Fixed(y + 8)); }
    formats::AnimRect Rect() const { return {x, y, static_cast<int16_t>(x + 15), static_cast<int16_t>(y + 15)}; }
};

// Sequence suffix (after the object's name) and frame count; a marker names a clip or
// sound of the frame given, or a raw hash.
struct SequenceSpec
{
    const char* suffix;
    uint32_t frames;
    const char* marker = nullptr;
    uint32_t markerFrame = 1;
};

struct ObjectSpec
{
    const char* name;
    Cell cell;
    std::vector<SequenceSpec> sequences;
    bool hotspots = true;
};

// The second hotspot of "Rug", away from its first.
const Cell RUG_HOTSPOT1 = {200, 200};
// The background's "Quilla" point.
const il::Vector2 BACKGROUND_QUILLA(il::Fixed(100), il::Fixed(150));

inline const std::vector<ObjectSpec>& Objects()
{
    static const std::vector<ObjectSpec> objects = {
        {"Rug", {0, 0}, {{"_Idle", 3}, {"_Click1", 2}, {"_Click2", 2}, {"_Click3", 2}}},
        {"ToyChest",
         {20, 0},
         {{"_Idle", 1}, {"_Click1", 3, "SFX_ToyChest01"}, {"_Click2", 2}, {"_Highlight1", 1}, {"_Highlight2", 1}}},
        {"Lamp", {40, 0}, {{"_Idle", 1}, {"_Click1", 2}, {"_Click2", 2}, {"_Highlight", 1}, {"_Highlight1", 1}}},
        {"Blocks", {60, 0}, {{"_Idle", 1}, {"_Click1", 2}, {"_Click2", 2}, {"_Highlight1", 1}, {"_Highlight2", 1}}},
        {"Poster", {80, 0}, {{"_Idle", 1}, {"_Click1", 3}, {"_Click2", 3}}},
        {"Bed", {100, 0}, {{"_Idle", 1}, {"", 2}, {"_Click1", 2}, {"_Click2", 2}}},
        {"Gappy", {120, 0}, {{"_Idle", 1}, {"_Click1", 2}, {"_Click2", 2}, {"_Click4", 2}}},
        {"Plain", {140, 0}, {{"_Idle", 1}}},
        {"Sink", {160, 0}, {{"_Idle", 1}, {"_Click1", 4}}},
        {"Towel", {180, 0}, {{"_Idle", 1}, {"_Click1", 4}}},
        {"Mirror", {200, 0}, {{"_Idle", 1}, {"_Click1", 2}}},
        {"Book", {220, 0}, {{"_Idle", 1}, {"_Click1", 3}}},
        {"Slippers", {240, 0}, {{"_Idle", 1}, {"_Click1", 3}}},
        {"Pot", {0, 40}, {{"_Idle", 2}, {"_Sparkle", 2}}},
        {"Bone1", {20, 40}, {{"", 1}}},
        {"Bone2", {40, 40}, {{"", 1}}},
        {"Icicles",
         {60, 40},
         {{"_Idle", 1}, {"_Click1", 2}, {"_Click2", 2}, {"_Click3", 2}, {"_Click4", 2, "SFX_QuillaBitesIcicle"}}},
        {"Snowball", {80, 40}, {{"_Idle", 1}}},
        {"Piano", {100, 40}, {{"_Idle", 1}, {"_Highlight1", 1}, {"_Highlight2", 1}}},
        {"Sofa", {120, 40}, {{"_Idle", 1}, {"_Click1", 2}, {"_Click2", 2}}},
        {"Doll", {140, 40}, {{"_Idle", 1}}},
        {"Markers",
         {160, 40},
         {{"_Idle", 1}, {"_Click1", 3, "QUQU0096", 1}, {"_Click2", 3, "Unknown", 1}, {"_Click3", 3, "QUQU0088", 2}}},
        {"Ghost", {180, 40}, {{"_Idle", 1}, {"_Click1", 2}}, false},
        {"Hollow", {200, 40}, {{"_Idle", 0}, {"_Click1", 0}, {"_Highlight1", 0}}},
    };
    return objects;
}

inline const ObjectSpec& Spec(const std::string& name)
{
    for (const ObjectSpec& spec : Objects())
        if (name == spec.name)
            return spec;
    static const ObjectSpec none = {"", {0, 0}, {}};
    return none;
}

// A marker value: the hash of the name, or one no name has for "Unknown".
inline u32 MarkerValue(const char* name) { return std::string(name) == "Unknown" ? 0x1234567u : H(name); }

inline formats::AnimSequence ObjectSequence(const ObjectSpec& object, const SequenceSpec& spec)
{
    formats::AnimSequence sequence =
        testsupport::TileSequence(H((std::string(object.name) + spec.suffix).c_str()), spec.frames);
    sequence.points = {{H("Origin"), std::vector<formats::AnimPoint>(spec.frames, {160, 120})}};
    if (object.hotspots && spec.frames > 0)
    {
        sequence.rects = {{H("Hotspot0"), std::vector<formats::AnimRect>(spec.frames, object.cell.Rect())}};
        if (std::string(object.name) == "Rug")
            sequence.rects.push_back({H("Hotspot1"), std::vector<formats::AnimRect>(spec.frames, RUG_HOTSPOT1.Rect())});
    }
    if (spec.marker != nullptr)
    {
        std::vector<uint32_t> values(spec.frames, 0);
        values[spec.markerFrame] = MarkerValue(spec.marker);
        sequence.callbacks = {{H("SoundFX"), values}};
    }
    return sequence;
}

inline formats::AnimSequence Named(const char* name, uint32_t frames, const char* marker = nullptr)
{
    return ObjectSequence({"", {0, 0}, {}, false}, {name, frames, marker});
}

class TestRoom : public game::GameSimpleNavScene
{
public:
    // The fixture builds the background and the bone display in its own engine.
    explicit TestRoom(il::ContextPool& pool) : game::GameSimpleNavScene(true, "Test_BG", false, false), m_pPool(&pool)
    {
        DeleteAnim(background);
        DeleteAnim(boneHud);
    }

    // The room rule: the sequencers go first, then what their items point at.
    ~TestRoom() override
    {
        sequencer.Empty();
        voices.Empty();
        for (game::Clickable* object : objects)
            delete object;
        delete quilla;
        quilla = nullptr;
        DestroyAnim(background);
        DestroyAnim(boneHud);
    }

    il::TileAnimation* BuildAnim(const char* library)
    {
        il::TileAnimation* animation =
            new il::TileAnimation(m_pPool->m_pAnimationContext->m_pAnimDataMap->GetAnimData(library));
        m_pPool->m_pAnimationContext->m_pAnimationEngine->AddAnimation(animation);
        animation->SetAnchor(H("Origin"));
        animation->SetPosition(il::Vector2(il::Fixed(160), il::Fixed(120)));
        return animation;
    }

    void DestroyAnim(il::TileAnimation*& animation)
    {
        if (animation == nullptr)
            return;
        m_pPool->m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(animation);
        delete animation;
        animation = nullptr;
    }

    void LockInput() override { ++locks; }
    void UnlockInput() override { ++unlocks; }

    // Her walk ends in the frame after it started.
    void Walk()
    {
        if (!walking || quilla == nullptr)
            return;
        const il::Vector3 at = quilla->GetIdleAnim()->GetPosition();
        quilla->SetPosition(il::Vector2(targetX, at.y));
        walking = false;
    }

    ilfw::Sequencer voices;
    std::vector<game::Clickable*> objects;
    int locks = 0;
    int unlocks = 0;

private:
    il::ContextPool* m_pPool;
};

class ClickableFixture : public exploretest::CharacterFixture
{
protected:
    std::vector<std::pair<std::string, u32>> Clips() const override
    {
        std::vector<std::pair<std::string, u32>> clips;
        u32 ms = 200;
        for (const char* clip : {"QUQU0088",
                                 "QUQU0090",
                                 "QUQU0098",
                                 "QUQU0108",
                                 "QUQU0119",
                                 "QUQU0094",
                                 "QUQU0096",
                                 "QUQU0097",
                                 "QUQU0101",
                                 "QUQU0105",
                                 "QUQU0106",
                                 "QUQU0107",
                                 "QUQU0107b",
                                 "QUQU0113",
                                 "QUQU0117",
                                 "QUQU0118",
                                 "QUQU0072",
                                 "QUQU0073",
                                 "QUQU0074",
                                 "QUQU0075",
                                 "QUQU0076",
                                 "QUQU0077",
                                 "QUNA0099",
                                 "SFX_DogBone",
                                 "SFX_DadWaves",
                                 "SFX_ToyChest01",
                                 "SFX_QuillaBitesIcicle",
                                 "SFX_SnowballHit",
                                 "h_KROM_MenuSelectSfx_6",
                                 "MUS_Test"})
            clips.push_back({clip, ms += 20});
        for (int play = 1; play <= 7; ++play)
            clips.push_back({"SFX_Piano_Click0" + std::to_string(play), 600 + 40 * play});
        return clips;
    }

    void SaveLibraries(const testsupport::AnimFolder& folder) override
    {
        using testsupport::TileResource;
        std::vector<formats::AnimSequence> objects;
        for (const ObjectSpec& object : Objects())
            for (const SequenceSpec& sequence : object.sequences)
                objects.push_back(ObjectSequence(object, sequence));
        folder.Save("Test_Clickables", TileResource(objects));
        folder.Save("ArrowRight", TileResource({Named("Active", 1), Named("Select", 1)}));
        folder.Save("Backyard_Anims", TileResource({Named("Snowball_Click1", 3, "SFX_SnowballHit")}));
        folder.Save("Livingroom_Piano_Clickable",
                    TileResource({Named("Jump_Up", 2), Named("Start", 2), Named("Play", 2), Named("Finish", 2),
                                  Named("Jump_Down", 2)}));
        folder.Save("Livingroom_Sofa_Clickable", TileResource({Named("Click1", 3)}));
        folder.Save("BedRoom_Anims", TileResource({Named("doll_click1", 3)}));
        folder.Save("BoneCollectHud", TileResource({Named("BoneHud0", 1), Named("BoneHud1", 1)}));
        formats::AnimSequence background = Named("Idle", 1);
        background.points.push_back({H("Quilla"), {{100, 150}}});
        folder.Save("Test_BG", TileResource({background}));
        std::vector<formats::AnimSequence> movement;
        for (const char* name : {game::WalkingSet::DRESS.frontHold, game::WalkingSet::DRESS.frontToLeft,
                                 game::WalkingSet::DRESS.frontToRight})
            movement.push_back(Named(name, 2));
        folder.Save("Quilla_Movement_Dress", TileResource(movement));
        folder.Save("Quilla_LipFlap_Library", TileResource({Named("Front_Idle1", 2), Named("Front_BothArms", 2)}));
        folder.Save("Quilla_LipFlap_Winter", TileResource({Named("Front_Idle16Talk", 3), Named("Front_Idle24", 2)}));
    }

    void SetUp() override
    {
        CharacterFixture::SetUp();
        game::GameSceneManager::Create();
        CreateBadges();
        m_scenes = game::GameSceneManager::Get();
        BuildRoom();
    }

    // A fresh room as the current scene (the old one goes first), with the heroine
    // standing at her rest place, the background and the bone display.
    void BuildRoom()
    {
        SetCurrentScene(nullptr);
        m_room.reset();
        m_room.reset(new TestRoom(m_pool));
        m_room->quilla = new game::ExplorationQuilla(m_pool, &m_room->voices, false);
        m_room->quilla->SetPosition(il::Vector2(il::Fixed(225), il::Fixed(120)));
        m_room->quilla->SetDepth(il::Fixed(20));
        m_room->walking = false;
        m_room->background = m_room->BuildAnim("Test_BG");
        m_room->background->Hold(H("Idle"));
        m_room->boneHud = m_room->BuildAnim("BoneCollectHud");
        m_room->boneHud->Hold(H("BoneHud0"));
        SetCurrentScene(m_room.get());
    }

    void TearDown() override
    {
        // The manager would delete its current scene: the room is the test's.
        SetCurrentScene(nullptr);
        m_room.reset();
        ilfw::BadgeManager::Destroy();
        game::GameSceneManager::Destroy();
        CharacterFixture::TearDown();
    }

    // Builds an object of the test library into the room.
    game::Clickable* Add(const char* name, bool interruptible = true, int activity = 0, int clickId = 1)
    {
        m_room->objects.push_back(
            new game::Clickable(name, "Test_Clickables", m_data, m_engine, interruptible, activity, clickId));
        return m_room->objects.back();
    }

    // The room's tap search: the first object that takes it.
    bool Tap(const il::Vector2& point)
    {
        for (game::Clickable* object : m_room->objects)
            if (object->ClickedOn(point))
                return true;
        return false;
    }
    bool Tap(const char* name) { return Tap(Spec(name).cell.Centre()); }

    // One frame of the room.
    void Frame(u32 ms = 40)
    {
        SoundFixture::Frame(ms);
        il::GameHost::s_pGameHost->Update();
        il::SoundManager::sm_pInstance->Update(ms);
        m_engine.Update(ms);
        m_room->Walk();
        m_room->sequencer.Update(ms);
        m_room->voices.Update(ms);
        for (game::Clickable* object : m_room->objects)
            object->CheckAnim();
    }

    void Frames(int n, u32 ms = 40)
    {
        for (int i = 0; i < n; ++i)
            Frame(ms);
    }

    // Frames until both sequencers are empty.
    int Settle(int limit = 400)
    {
        int frames = 0;
        while ((!m_room->sequencer.IsEmpty() || !m_room->voices.IsEmpty()) && frames < limit)
        {
            Frame();
            ++frames;
        }
        return frames;
    }

    // The name of the (oldest) sound playing in the category, or "".
    static std::string Playing(u32 category)
    {
        il::Sound* sound = il::SoundManager::sm_pInstance->GetSound(category);
        return sound != nullptr && sound->IsPlaying() ? sound->GetName() : std::string();
    }

    void SetCurrentScene(il::Scene* scene) { SceneAccess::Set(*m_scenes, scene); }

    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }

    il::TileAnimation* Her() { return m_room->quilla->GetIdleAnim(); }

    std::unique_ptr<TestRoom> m_room;
    game::GameSceneManager* m_scenes = nullptr;
};
} // namespace clicktest
