#pragma once
// One numbered area of a painting: its three looks (to paint, painted, highlighted),
// the cue that shows its number (dots, or a numeral or maths fact as text), the spoken
// question as a list of narration clips, and the variable string a maths tutorial gets
// when a hint about this area starts one. The area set builds and owns the areas; the
// question flow judges pots against them, speaks their clips and paints them; taps
// find them through the colour map.
#include "engine/core/Vector2.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a3/A3Dialogue.h"
#include "game/activities/a3/A3DisplayText.h"
#include "game/activities/a3/A3Painting.h"

#include <string>
#include <vector>

namespace il
{
class AnimDataMap;
class AnimationEngine;
class TileAnimation;
} // namespace il

namespace game
{
class A3AreaSet;
class A3PaintPot;

class A3Area
{
public:
    explicit A3Area(A3AreaSet* set);
    virtual ~A3Area();
    A3Area(const A3Area&) = delete;
    A3Area& operator=(const A3Area&) = delete;

    // The looks from the painting's data, the cue and the text at the area's
    // "CurriculumPlacement" point.
    void SetUpAnimation(const std::string& paintingName, il::AnimDataMap& data);
    // The shown question, its clips and the tutorial variables for the current value
    // and visual type; draws from the host's generator for the facts.
    void SetupQuestion();
    // The first clip left, removed from the list; "" when none is left.
    std::string GetNextAudioQuestionBit();

    bool Matches(const A3PaintPot* pot) const;
    bool IsActive() const { return m_bActive; }
    // Paints the area: its unpainted look fades out; the last area of the painting
    // then shows the finished picture.
    void Matched(bool last);
    void Hilight();
    void Show();
    void Hide();
    // Taps find areas through the colour map.
    bool IsPressed(il::Vector2) const { return false; }
    void NoteAttemptedAnswer() { m_bAnswered = true; }
    bool HasBeenAnswered() const { return m_bAnswered; }
    il::Vector2 GetPosition() const;
    void Update(il::u32 ms);
    void AddToAnimationEngine(il::AnimationEngine& engine);
    void RemoveFromAnimationEngine(il::AnimationEngine& engine);

    A3Painting::VisualTypes m_visualType = A3Painting::eDots;
    il::u16 m_uGroup = 0;
    il::u16 m_uValue = 0;
    il::u16 m_uIndex = 0;
    il::u32 m_uColourKey = 0;

    const std::string& GetDisplayText() const { return m_strDisplayText; }
    const std::string& GetTutorialVariables() const { return m_strTutorialVariables; }
    const std::vector<std::string>& GetQuestionClips() const { return m_clips; }
    il::TileAnimation* GetUnfilled() const { return m_pUnfilled; }
    il::TileAnimation* GetFilled() const { return m_pFilled; }
    il::TileAnimation* GetHighlight() const { return m_pHighlight; }
    il::TileAnimation* GetVisualCue() const { return m_pVisualCue; }
    const il::TextSurface& GetTextSurface() const { return m_text.m_surface; }

private:
    // The terms of a fact in reading order, its operators (true: plus) and whether the
    // result is said first.
    struct Fact
    {
        il::u16 terms[3];
        bool plus[2];
        int count;
        bool resultFirst;
    };

    Fact MakeFact() const;
    void AddFact(const Fact& fact);
    // Platform half: whether the device speaks British English.
    static bool IsBritishLocale();

    std::string m_strDisplayText;
    std::string m_strTutorialVariables;
    std::vector<std::string> m_clips;
    A3Dialogue m_dialogue;
    il::TileAnimation* m_pUnfilled;
    il::TileAnimation* m_pFilled;
    il::TileAnimation* m_pHighlight;
    il::TileAnimation* m_pVisualCue;
    A3DisplayText m_text;
    A3AreaSet* m_pAreaSet;
    bool m_bActive;
    bool m_bAnswered;
    ilfw::Sequencer m_sequencer;
};
} // namespace game
