#pragma once
// The living room of story mode: the one room two screens wide, a world scene built
// from the level "BG_LivingRoom.fun" (an arena with the spawn points "Pan0", "Pan1",
// "FamilyMember", "CollectibleBoxL" and "CollectibleBoxR", and wall geometry) over the
// tiled background "BG_LivingRoom". Saved locations 2 and 3 are its left and right
// pan; the walking heroine (a StoryWalker in the arena) walks between them while the
// view's camera follows her, and walks off either end into the next room.
//
// The game scene manager builds it for scene 20 at those locations and deletes it. Its
// room objects and input (clickables, picture frame, gift boxes, bones, cat mat, hints,
// inactivity highlight) are in GameScrollerNavSceneObjects.cpp. Characters and
// clickables reach it through the room services and use the public members below.
#include "engine/core/AgentEngine.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "framework/levels/Geometry.h"
#include "framework/levels/WorldScene.h"
#include "framework/scenes/Sequencer.h"
#include "game/explore/GameScrollerNavSceneView.h"

#include <string>
#include <vector>

namespace il
{
class TileAnimation;
}

namespace ilfw
{
class Arena;
}

namespace game
{
class Clickable;
class FamilyMember;
class StoryWalker;

class GameScrollerNavScene : public ilfw::WorldScene, public il::EventSource<GameScrollerNavScene>
{
    IL_DECLARE_RTTI
public:
    // Hulls (and particles) the wall geometry holds; a level with more is refused.
    static const il::u32 WALL_CAPACITY = 100;
    // The sequencer item id of the hint button's steps.
    static const il::u32 HINT_ID = 100;
    static bool s_FirstEntryThisPowerOn;

    GameScrollerNavScene(bool firstVisit, unsigned int startPan, bool leftArrow, bool rightArrow);
    // Only the start pan (0 or 1), as the characters' tests build it.
    explicit GameScrollerNavScene(unsigned int startPan);
    // Both sequencers are emptied before anything their items point at goes, and the
    // heroine leaves physics before the agents are destroyed.
    ~GameScrollerNavScene() override;

    // --- The scene frame ------------------------------------------------------------
    void Update(il::u32 ms) override;
    void Enter() override;
    void Leave() override {}
    void Pause() override;
    void Resume() override;
    il::AgentContext* GetAgentContext() override { return &m_agentContext; }
    il::AnimationContext* GetAnimationContext() override { return &m_worldContext; }
    il::PhysicsContext* GetPhysicsContext() override { return &m_physicsContext; }
    il::u32 GetNumViews() override { return 1; }
    il::Window* GetView(il::u32) override { return &view; }
    void StageComplete() override {}
    void InitializeContextPool() override;
    void UnloadGeometry() override { walls.Unload(); }
    bool FunFileLoaderCallback(il::LevelLoader* loader, il::u32 elementId, std::istringstream& stream) override;
    void RegisterFactories() override;
    void LoadBackgrounds(const std::string& name) override;

    using ilfw::WorldScene::Draw;
    using ilfw::WorldScene::HandleInput;
    void LoadLevel(const std::string& path) override { LoadLevel(path, 0); }
    virtual void Draw(GameScrollerNavSceneView& view);
    virtual void SetupPhysics();
    virtual void LoadLevel(const std::string& path, unsigned long);
    virtual bool HandleInput(GameScrollerNavSceneView& view);

    // The arena the room stands in (its first "Arena", else its "Global"); null
    // without a level.
    ilfw::Arena* RoomArena() const;
    // The position of the arena's spawn point of that name; false when there is none.
    bool FindSpawnPoint(const char* name, il::Vector3& position) const;
    // False after Enter when the level, its arena or a pan's spawn point was missing:
    // the room then ends itself with exit reason 0.
    bool IsBuilt() const { return m_bBuilt; }
    il::u32 GetStartPan() const { return GetLevelStringId(); }

    // --- What the characters and clickables use -------------------------------------
    void EnableInput() { busy = false; }
    void DisableInput() { busy = true; }
    bool IsQuillaStopped() { return !walking; }
    // Turns her towards x and starts the walk there; nothing when x is the target.
    void MoveQuillaTo(il::Fixed x);
    void MoveQuillaToZeroPosition() { MoveQuillaTo(pan1Point.x); }
    // Puts the cat down first when she carries it, drops the steps with id 441 and
    // queues ExitForward.
    void LaunchActivity();
    // Logs the exit and ends the room with exit reason 6 (the door's activity).
    void ExitForward();

    // --- The heroine ------------------------------------------------------------------
    void UpdateQuilla(il::u32 ms);
    void MoveQuilla(il::u32 ms);
    void UpdatePhysics(il::u32 ms);
    void AnnounceTimeOfDay();
    // Places her (both her animations and the walker's own) at level x, y 120.
    void PlaceQuilla(il::Fixed x);

    // --- Objects and input (GameScrollerNavSceneObjects.cpp) --------------------------
    void StylusDown(il::Vector2 point);
    void PlayHint();
    void FirstEntrySequence();
    void QueryMogga();
    // She puts the carried cat down on its mat; input returns afterwards when asked.
    void PlaceMogga(bool enableAfter);
    void CreateMogga();
    void CatLoverBadge();
    void ClickHandled();
    void GiftBoxClickedL();
    void GiftBoxClickedR();
    void MakeDressUpItemVanishL();
    void MakeDressUpItemVanishR();
    void SetHighlightClickables(bool on);
    void ResetInactiveTimer();
    void HighlightRandomClickable();
    void FlashLeftArrow(bool on);
    void FlashRightArrow(bool on);
    void DoFlashLeftArrow(il::u32 ms);
    void DoFlashRightArrow(il::u32 ms);
    // Kept for the interface; nothing draws these names.
    std::string GetHUDAnimName(unsigned long index) const;

    // --- Members (the characters' first) ----------------------------------------------
    // Owned by the arena that holds it.
    StoryWalker* quilla = nullptr;
    ilfw::Sequencer sequencer;
    // The room's input gate (not the heroine's busy flag).
    bool busy = false;
    bool walking = true;
    il::Fixed targetX;
    // The level's spawn points "Pan0" (the left pan) and "Pan1".
    il::Vector3 pan0Point;
    il::Vector3 pan1Point;
    bool moggaQueried = false;
    il::TileAnimation* boneHud = nullptr;
    bool boneOffered = false;

    bool firstVisit;
    bool hasLeftArrow;
    bool hasRightArrow;
    bool flashLeft = false;
    bool flashRight = false;
    il::AgentEngine agents;
    il::AnimationEngine worldEngine;
    il::AnimDataMap animDataMap;
    il::AnimationEngine screenEngine;
    il::PhysicsEngine physics;
    il::CollisionPoolMap collisionPools;
    ilfw::Geometry walls;
    GameScrollerNavSceneView view;
    ilfw::Sequencer highlightSequencer;
    FamilyMember* familyMember = nullptr;
    il::Vector3 familyMemberPoint;
    bool hasFamilyMemberPoint = false;
    il::Fixed panLeft;
    il::Fixed panRight;
    il::Fixed quillaX;
    il::s32 walkDirection = 0;
    bool enableOnArrival = false;
    il::TileAnimation* ambience1 = nullptr;
    il::TileAnimation* ambience2 = nullptr;
    il::u32 ambienceTime1 = 0;
    il::u32 ambienceTime2 = 0;
    il::TileAnimation* lipFlapLibrary = nullptr;

    il::Vector2 giftBoxPointL;
    il::Vector2 giftBoxPointR;
    il::TileAnimation* giftBoxL = nullptr;
    il::TileAnimation* giftBoxR = nullptr;
    il::TileAnimation* giftFrameL = nullptr;
    il::TileAnimation* giftFrameR = nullptr;
    il::u32 giftBoxSlotL = 0;
    il::u32 giftBoxSlotR = 0;
    il::u32 giftBoxItemL = 0;
    il::u32 giftBoxItemR = 0;
    Clickable* leftArrow = nullptr;
    Clickable* rightArrow = nullptr;
    Clickable* book = nullptr;
    Clickable* pictureFrame = nullptr;
    Clickable* blocks = nullptr;
    Clickable* sofa = nullptr;
    Clickable* lamp = nullptr;
    Clickable* piano = nullptr;
    Clickable* boneA = nullptr;
    Clickable* boneB = nullptr;
    std::vector<Clickable*> clickables;
    std::vector<il::TileAnimation*> pictureSlots;
    il::TileAnimation* catMat = nullptr;
    il::u32 hintStep = 0;
    il::u32 inactiveTime = 20000;
    il::u32 inactiveLimit = 30000;
    il::s32 highlightedIndex = -1;

private:
    void SetUpView();
    // Enter's steps.
    bool FindLevelPath(std::string& path) const;
    bool CheckLevel();
    void CreateQuilla();
    void ChoosePan();
    void DrawFamilyMember();
    void StartWalkOrStand();
    void PlayGreeting();
    void CreateAmbience();
    void CountRoomsVisited();
    bool ReadWalls(std::istringstream& stream);
    il::TileAnimation* NewAnim(const char* library, il::AnimationEngine& engine, il::Fixed depth,
                               const il::Vector2& position);
    void DeleteAnim(il::TileAnimation*& animation, il::AnimationEngine& engine);
    // Enter's objects (GameScrollerNavSceneObjects.cpp).
    void CreateObjects();
    void CreateGiftBox(bool left);
    void CreateArrow(bool left);
    void CreatePictureSlots();
    void CreateBones();
    void CreateCatMat();
    void DeleteObjects();
    bool TapArrows(const il::Vector2& screenPoint);
    bool TapBoneHud(const il::Vector2& screenPoint);
    void OpenGiftBox(bool left);
    void DoFlashArrow(Clickable* arrow, bool& hilighted, il::u32& elapsed, il::u32 ms);

    il::AgentContext m_agentContext;
    il::AnimationContext m_worldContext;
    il::AnimationContext m_screenContext;
    il::PhysicsContext m_physicsContext;
    bool m_bBuilt = false;
    bool m_bEnded = false;
};
} // namespace game
