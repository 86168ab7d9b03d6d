#pragma once
// The skating activity, scene 16: the ice picture painted into the skate-line canvas,
// the rink mask that tells where the ice is, the collision pools of the heroine and
// the roses, the heroine and the question manager. It runs their frame in a fixed
// order, steps the physics itself, draws the canvas under everything else, routes
// the stylus and buttons, and answers where the nearest ice is. The game scene
// manager creates it from the picker or story mode.
#include "game/activities/a5/A5Dialogue.h"
#include "game/shell/GameActivityScene.h"

#include "engine/core/RTTI.h"
#include "engine/graphics/TextureFile.h"
#include "framework/ui/Canvas.h"

namespace il
{
class TileAnimation;
}

namespace game
{
class A5QuestionManager;
class A5Quilla;

class A5Scene : public GameActivityScene
{
    IL_DECLARE_RTTI

public:
    static constexpr il::u32 SCENE_ID = 16;
    // The screen centre, where every walk toward the ice ends at the latest.
    static const il::Fixed CENTRE_X;
    static const il::Fixed CENTRE_Y;

    explicit A5Scene(bool firstTime);
    ~A5Scene() override;

    void Update(il::u32 ms) override;
    void Enter() override;
    void Play() override;
    void Draw(ilfw::ActivityView& view) override;
    // With the debug setting "Can Skip To Next Content": the activity starts afresh.
    void PressedA() override;
    void StylusDown(il::Vector2 p) override;
    void StylusUp(il::Vector2 p) override;
    void StylusHeld(il::Vector2 p) override;
    void PressedHint() override;
    bool IdleTimerIsActive() override;
    void PlayIdle() override;

    // The rink point nearest to p on the straight line toward the screen centre; p
    // itself without a usable mask.
    il::Vector2 GetSkatingRinkPoint(il::Vector2 p) const;
    void DrawSkatingCanvas(ilfw::ActivityView& view);
    A5QuestionManager* GetQMan() const { return m_pQMan; }
    ilfw::Canvas* GetCanvas() { return &m_canvas; }
    A5Quilla* GetQuilla() const { return m_pQuilla; }
    const il::TextureFile& GetRinkMask() const { return m_rinkMask; }
    bool HasRinkMask() const { return m_bMaskUsable; }
    // Loads the mask from a path; a missing, damaged, empty or unknown-format file
    // leaves none, and no pixels held, with a log line.
    void LoadRinkMask(const std::string& path);

private:
    // Whether the mask marks the texel under p as ice; outside the mask is not ice.
    bool IsIce(il::Vector2 p) const;
    void MakeActors();
    void DeleteActors();
    void DrawTraceZone();

    il::TileAnimation* m_pBackground;
    A5Quilla* m_pQuilla;
    il::TextureFile m_rinkMask;
    bool m_bMaskUsable;
    ilfw::Canvas m_canvas;
    A5QuestionManager* m_pQMan;
    A5Dialogue m_dialogue;
    A5Sfx m_sfx;
};
} // namespace game
