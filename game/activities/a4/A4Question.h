#pragma once
// The base of the four cooking stages (counting, chopping, measuring, final). A stage
// is a question manager of its own, nested in the round manager's wait state: the
// round manager makes it, feeds it frames, taps, hints and idle prompts, and deletes
// it once it signals that it is over. The base adds the links to the round and the
// scene, three owned animation slots (hud, placements, Done button), an input lock of
// its own, the one-time end signal, the heroine's and the narrator's lines, and the
// leveling defaults of the stages that level.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "game/shell/GameQuestionManager.h"

#include <map>
#include <string>

namespace il
{
struct ContextPool;
class TileAnimation;
class Window;
} // namespace il

namespace game
{
class A4QuestionManager;
class A4Quilla;
class A4Scene;
class ActAndIdleSeqItem;

class A4Question : public GameQuestionManager
{
public:
    A4Question(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background);
    // Empties the stage's sequencer first, then removes and deletes the hud, the
    // placements and the Done button.
    ~A4Question() override;

    void Update(il::u32 ms) override;
    void Instruction() override {}
    // Only a leveling stage logs and counts its answers and rounds.
    void FeedbackCa() override;
    void FeedbackWa() override;
    void PlayHint() override;
    void RoundComplete() override;
    il::u32 GetAssessmentPeriod() override { return 3; }
    il::u32 GetPercentToLevelUp() override { return 100; }
    il::u32 GetPercentToLevelDown() override;

    // The level data load; first marks the round's first stage.
    virtual void Setup(bool first);
    virtual void PlayInactivity() {}
    virtual void StylusUp(il::Vector2) {}
    virtual void StylusDown(il::Vector2) {}
    virtual void StylusHeld(il::Vector2) {}
    virtual bool IsLeveling() { return false; }

    void LockInput() { m_bInputLocked = true; }
    void UnlockInput() { m_bInputLocked = false; }
    bool IsInputLocked() const { return m_bInputLocked; }
    void SeqLockInput(bool skippable);
    void SeqUnlockInput(bool skippable);

    // The first call tells the round manager; later ones do nothing.
    void SignalQuestionOver();
    void SeqSignalQuestionOver();
    bool IsQuestionOver() const { return m_bQuestionOver; }

    void PlayQuilla(const std::string& clip, bool skippable);
    // The narrator's clip on the voice category, waited for.
    void PlayNarrator(const std::string& clip, bool skippable);
    void NothingWasPressed();

    // The Done button's flash, not queued; null without a Done button.
    ActAndIdleSeqItem* MakeFlashDoneSeqItem(bool skippable);
    void SeqMoveAnims(const std::map<il::TileAnimation*, il::Vector2>& destinations, il::u32 ms);
    bool SeqIsEmpty() { return GetSequencer().IsEmpty(); }
    void SkipSkippableContext();

    A4QuestionManager* GetManager() const { return m_pManager; }
    il::TileAnimation* GetHud() const { return m_pHud; }
    il::TileAnimation* GetDoneButton() const { return m_pDoneButton; }
    il::TileAnimation* GetPlacements() const { return m_pPlacements; }
    A4Quilla* GetQuilla() const { return m_pQuilla; }

protected:
    // The game base's set-up, which the two-argument form shadows.
    using GameQuestionManager::Setup;

    // A new animation on the named data in the scene's engine, anchored on its
    // "Origin" at (0, 0) and the depth; the caller owns it.
    il::TileAnimation* MakeAnimation(const std::string& data, il::Fixed depth);
    // Out of the engine and deleted; the pointer is cleared. Nothing for null.
    void DeleteOwned(il::TileAnimation*& animation);
    // Whether the point lies in the animation's "Hotspot0" of its current frame,
    // edges included.
    static bool InHotspot(const il::TileAnimation* animation, il::Vector2 point);
    // The width of the scene's view (the screen's without a view).
    il::Fixed GetViewWidth() const;

    A4QuestionManager* m_pManager;
    il::ContextPool* m_pPool;
    il::TileAnimation* m_pBackground;
    // Owned: the base removes and deletes them.
    il::TileAnimation* m_pHud;
    il::TileAnimation* m_pDoneButton;
    il::TileAnimation* m_pPlacements;
    il::Window* m_pView;
    A4Quilla* m_pQuilla;
    A4Scene* m_pScene;

private:
    bool m_bQuestionOver;
    bool m_bInputLocked;
};
} // namespace game
