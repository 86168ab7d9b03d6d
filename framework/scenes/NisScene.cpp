/*
 * Runs a cut-scene: the constructor loads the animations, Enter puts the main one in the engine,
 * Play queues a time-line on the sequencer, and each Update advances the sequencer and then the
 * engine. The view routes drawing and input back to the scene, where a skip and the time-line's
 * last item both lead to Complete, which tells the scene manager once.
 */
#include "framework/scenes/NisScene.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/ViewScreen.h"
#include "framework/scenes/WaitSeqItem.h"

#include <GLES/gl.h>

IL_DEFINE_RTTI(ilfw::NisScene, "NisScene", il::Scene)

namespace ilfw
{
namespace
{
namespace EngineButton = il::EngineButton;

// Any of these, newly pressed on controller 0, skips a skippable scene.
const il::u32 SKIP_BUTTONS =
    EngineButton::eA | EngineButton::eB | EngineButton::eLeftShoulder | EngineButton::eRightShoulder;
const il::u32 SOUND_PRIORITY = 100;

// Loads the data and builds its animation at (0, 0, depth), held on frame 0 of the
// sequence if the animation has it.
il::TileAnimation* BuildAnimation(const char* name, il::Fixed depth, il::u32 heldSequence, il::TileAnimData*& data)
{
    // The data goes back through the reference and the animation is returned; the caller deletes
    // both.
    data = new il::TileAnimData(name, false, false);
    il::TileAnimation* animation = data->CreateCellAnimation();
    animation->SetPosition(il::Vector3(il::Fixed(), il::Fixed(), depth));
    if (animation->HasSequence(heldSequence))
        animation->Hold(heldSequence, 0, animation->GetHFlip(), animation->GetVFlip());
    return animation;
}

} // namespace

void NisView::Draw() { m_scene.Draw(*this); }

bool NisView::HandleInput() { return m_scene.HandleInput(*this); }

NisScene::NisScene(const char* animationName, const char* secondAnimationName)
    : m_view(*this), m_bSkippable(true), m_bComplete(false), m_pMainData(nullptr), m_pMainAnim(nullptr),
      m_pSecondData(nullptr), m_pSecondAnim(nullptr)
{
    m_view.SetScreen(il::ScreenManager::Get());
    // The main animation sits at depth 2 and a second one at depth 1, each held on the named
    // sequence.
    m_pMainAnim = BuildAnimation(animationName, il::Fixed(2), il::HashLiteral("Black"), m_pMainData);
    if (secondAnimationName != nullptr)
        m_pSecondAnim = BuildAnimation(secondAnimationName, il::Fixed(1), il::HashLiteral("Idle"), m_pSecondData);
    m_engine.m_bDepthTest = 0;
    m_engine.m_bAlphaTest = 0;
}

NisScene::~NisScene()
{
    // A running item may wait on a sound or an animation deleted below.
    m_sequencer.Empty();
    // Each animation leaves the engine before it is deleted, so the engine keeps no pointer to
    // freed memory.
    m_engine.RemoveAnimation(m_pMainAnim);
    delete m_pMainAnim;
    delete m_pMainData;
    if (m_pSecondAnim != nullptr)
    {
        m_engine.RemoveAnimation(m_pSecondAnim);
        delete m_pSecondAnim;
        delete m_pSecondData;
    }
}

void NisScene::Update(il::u32 ms)
{
    // The sequencer runs first, so a sequence an item starts this frame is already set when the
    // engine advances.
    m_sequencer.Update(ms);
    m_engine.Update(ms);
}

void NisScene::Enter() { m_engine.AddAnimation(m_pMainAnim); }

void NisScene::Play()
{
    // Clearing the queue lets a repeated Play start its time-line from the beginning instead of
    // after the old one.
    if (!m_sequencer.IsEmpty())
        m_sequencer.Empty();
    SeqAnim(m_pMainAnim, il::HashLiteral("Page1"), false);
    SeqWait(2000);
    SeqComplete();
}

void NisScene::Skip() { Complete(); }

void NisScene::Draw(NisView&)
{
    glMatrixMode(GL_MODELVIEW);
    // The push and pop keep any model-view changes the engine makes from reaching later drawing.
    glPushMatrix();
    m_engine.Draw();
    glPopMatrix();
}

bool NisScene::HandleInput(NisView& view)
{
    if (!IsSkippable())
        return true;
    // With no input object there are no triggered buttons, and only the skip buttons are looked
    // at.
    const il::u32 triggered =
        il::Input::s_pInput != nullptr ? il::Input::s_pInput->GetController(0)->GetTriggeredButtons(SKIP_BUTTONS) : 0;
    if (triggered != 0)
    {
        Skip();
        return true;
    }
    const il::Screen* screen = ViewScreen(view);
    // Only the first touch is checked, and only in the frame it goes down, so a held finger skips
    // once.
    if (screen != nullptr && !screen->GetTouchStates().empty() && screen->GetTouchStates().front().m_bJustPressed != 0)
        Skip();
    return true;
}

bool NisScene::IsComplete() { return m_bComplete; }

void NisScene::Complete()
{
    // Skip and the queued completion item can both reach here; the flag lets only the first report
    // to the scene manager.
    if (m_bComplete)
        return;
    m_bComplete = true;
    if (SceneManager::sm_pInstance != nullptr)
        SceneManager::sm_pInstance->DoneScene(ExitReason::eDone);
}

bool NisScene::IsSkippable() const { return m_bSkippable; }

void NisScene::SetSkippable(bool skippable) { m_bSkippable = skippable; }

void NisScene::SeqAnim(il::TileAnimation* animation, il::u32 sequenceHash, bool noWait)
{
    m_sequencer.AppendItem(new PlayAnimSequenceSeqItem(animation, sequenceHash, 0, noWait));
}

void NisScene::SeqWait(int ms) { m_sequencer.AppendItem(new WaitSeqItem(static_cast<il::u32>(ms))); }

void NisScene::SeqComplete()
{
    m_sequencer.AppendItem(new ClassFuncSeqItem(&ClassFunc<NisScene, &NisScene::Complete>, this));
}

void NisScene::SeqStreamingSound(std::string clip, bool fireAndForget, il::u32 category)
{
    // Sound items are queued with id 0 and the shared priority of 100.
    m_sequencer.AppendItem(new PlayStreamingSoundSeqItem(clip.c_str(), category, 0, fireAndForget, SOUND_PRIORITY));
}

void NisScene::SeqMemorySound(std::string name, bool fireAndForget, il::u32 category)
{
    m_sequencer.AppendItem(new PlayMemorySoundSeqItem(name.c_str(), category, fireAndForget, SOUND_PRIORITY));
}
} // namespace ilfw
