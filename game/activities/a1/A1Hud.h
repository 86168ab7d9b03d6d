#pragma once
// The surfing activity's answer bar: up to three options, each an animal picture or a
// number on a plate, with a hint highlight each. It slides down into view once a
// question has been asked, answers which option a stylus point hits, drops options
// answered wrongly, highlights the right one for hints and feedback and slides out
// after a right answer. The plates stand on the background's "Hud0" to "Hud2"
// points; the middle plate's "Option" points and "Hotspot" rectangles serve all three
// options. Slides and flashes queue on the question manager's sequencer. The surfing
// context owns the HUD; it owns its options' answers.
#include "engine/graphics/TextSurface.h"
#include "game/activities/a1/A1Animals.h"

#include <map>
#include <string>

namespace il
{
class Animation;
class AnimationEngine;
struct ContextPool;
class Font;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Sequencer;
}

namespace game
{
class A1Answer;

class A1Hud
{
public:
    static constexpr il::u16 OPTIONS = 3;

    A1Hud(il::ContextPool* pool, ilfw::Sequencer* sequencer, il::TileAnimation* background);
    virtual ~A1Hud();
    A1Hud(const A1Hud&) = delete;
    A1Hud& operator=(const A1Hud&) = delete;

    // The question's answers, owned from now on; places the bar out of sight.
    void SetOptions(il::u16 count, A1Answer** answers);
    void SetOptionAnswer(il::u16 index, A1Answer* answer);
    void SetAnimalOption(il::u16 index, A1Animals::Animals animal);
    void SetTextOption(il::u16 index, const std::string& text);
    void ShowAllOptions();
    void HideOption(il::u16 index);
    void SetUnusedOption(il::u16 index);
    bool IsInUse(il::u16 index) const;
    void MarkAllOptionAsUnused();
    void CaculateSlidePoints();
    // Highlights off, the options in use visible, the slide-in queued.
    void Show();
    void Hide() { SeqSlideOff(); }
    void SeqSlideOn();
    void SeqSlideOff();
    // The answer of the first option in use whose hotspot holds the point, or null.
    A1Answer* GetAnswer(il::Vector2 point);
    // Every option in use that shows what the answer shows.
    void HideWrongAnswer(A1Answer* answer);
    void HighlightCa();
    // The right option's highlight until everything queued before has played.
    void FlashCa();
    void FlashOptions();
    void ShowAllHighlights();
    void HideAllHighlights();

    il::TileAnimation* GetPlate(il::u16 i) const { return m_pPlates[i]; }
    il::TileAnimation* GetIcon(il::u16 i) const { return m_pIcons[i]; }
    il::TileAnimation* GetHighlight(il::u16 i) const { return m_pHighlights[i]; }
    il::TileAnimation* GetRightHighlight() const { return m_pRightHighlight; }
    const il::TextSurface& GetText(il::u16 i) const { return m_texts[i]; }
    A1Answer* GetOptionAnswer(il::u16 i) const { return m_pAnswers[i]; }
    bool IsAnimalOption(il::u16 i) const { return m_bAnimal[i]; }
    bool IsNumberOption(il::u16 i) const { return m_bNumber[i]; }
    const std::map<il::Animation*, il::Vector2>& GetSlideOnPoints() const { return m_slideOn; }
    const std::map<il::Animation*, il::Vector2>& GetSlideOffPoints() const { return m_slideOff; }

private:
    il::TileAnimation* MakeAnimation(const char* name, il::Fixed depth);
    il::AnimationEngine* Engine() const;

    il::ContextPool* m_pPool;
    ilfw::Sequencer* m_pSequencer;
    bool m_bAnimal[OPTIONS];
    bool m_bNumber[OPTIONS];
    A1Answer* m_pAnswers[OPTIONS];
    il::TileAnimation* m_pPlates[OPTIONS];
    il::TileAnimation* m_pIcons[OPTIONS];
    il::TileAnimation* m_pBackground;
    il::TileAnimation* m_pHighlights[OPTIONS];
    il::TileAnimation* m_pRightHighlight;
    il::TextProperties m_textStyle;
    il::Font* m_pFont;
    il::TextSurface m_texts[OPTIONS];
    std::map<il::Animation*, il::Vector2> m_slideOff;
    std::map<il::Animation*, il::Vector2> m_slideOn;
};
} // namespace game
