#pragma once
// The cut-scene: one full-screen tile animation (and optionally a second), an engine
// that draws them and a sequencer that plays a scripted time-line of sequences, sounds
// and waits and finally completes the scene, which ends it once with exit reason 2. A
// skippable cut-scene completes early on A, B, a shoulder or a new touch. The scene
// manager creates, plays and deletes it; the game's cut-scenes derive from it and
// queue their own time-lines in Play.
#include "engine/core/Scene.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/Sequencer.h"

#include <string>

namespace il
{
class TileAnimData;
class TileAnimation;
} // namespace il

namespace ilfw
{
class NisScene;

// The cut-scene's only window: it hands drawing and input to its scene.
class NisView : public il::Window
{
public:
    explicit NisView(NisScene& scene) : m_scene(scene) {}
    ~NisView() override = default;

    void Draw() override;
    bool HandleInput() override;

private:
    NisScene& m_scene;
};

class NisScene : public il::Scene
{
    IL_DECLARE_RTTI

public:
    // The second name may be null. The main animation shows frame 0 of "Black" (if it
    // has it) until the time-line starts.
    NisScene(const char* animationName, const char* secondAnimationName);
    ~NisScene() override;

    void Update(il::u32 ms) override;
    // Adds the main animation to the engine; a second one is the subclass's to add.
    void Enter() override;
    void Leave() override {}
    // "Page1" to its end, 2000 ms more, then complete.
    void Play() override;
    il::u32 GetNumViews() override { return 1; }
    il::Window* GetView(il::u32) override { return &m_view; }

    virtual void Skip();
    virtual void Draw(NisView& view);
    // Takes all input, skippable or not.
    virtual bool HandleInput(NisView& view);
    virtual bool IsComplete();
    // Ends the scene the first time only.
    virtual void Complete();
    virtual bool IsSkippable() const;
    virtual void SetSkippable(bool skippable);

    // Queueing: each appends one item with id 0.
    void SeqAnim(il::TileAnimation* animation, il::u32 sequenceHash, bool noWait);
    void SeqWait(int ms);
    void SeqComplete();
    void SeqStreamingSound(std::string clip, bool fireAndForget, il::u32 category);
    void SeqMemorySound(std::string name, bool fireAndForget, il::u32 category);

    il::TileAnimation* GetMainAnimation() const { return m_pMainAnim; }
    il::TileAnimation* GetSecondAnimation() const { return m_pSecondAnim; }
    il::AnimationEngine& GetEngine() { return m_engine; }
    Sequencer& GetSequencer() { return m_sequencer; }

private:
    NisView m_view;
    il::AnimationEngine m_engine;
    bool m_bSkippable;
    bool m_bComplete;
    il::TileAnimData* m_pMainData;
    il::TileAnimation* m_pMainAnim;
    il::TileAnimData* m_pSecondData;
    il::TileAnimation* m_pSecondAnim;
    Sequencer m_sequencer;
};
} // namespace ilfw
