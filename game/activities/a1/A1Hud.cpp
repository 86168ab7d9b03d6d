/*
 * Builds the answer bar from tile animations and text surfaces that are registered with the
 * animation engine, created once in the constructor and reused for every question. SetOptions
 * takes a question's answers and fills each option with an animal picture or a text.
 * CaculateSlidePoints then records the shown and hidden positions and leaves the bar hidden, and
 * Show queues the slide in on the shared sequencer. The m_bAnimal and m_bNumber flags mark which
 * options are in use, and they drive visibility, hit tests and highlights. Feedback flashes rely
 * on the sequencer to hide highlights after whatever was queued before them.
 */
#include "game/activities/a1/A1Hud.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "game/activities/a1/A1Answer.h"
#include "game/activities/a1/A1Shared.h"
#include "game/shell/MoveAnimsSeqItem.h"

namespace game
{
namespace
{
const il::Fixed PLATE_DEPTH = 300;
const il::Fixed ICON_DEPTH = 200;
const il::Fixed HIGHLIGHT_DEPTH = 199;
// The bar hides this far above its shown place.
const il::Fixed HIDDEN_RISE = 100;
// Used for both the slide in and the slide out.
const il::u32 HUD_SLIDE_MS = 500;
using a1::EFFECTS;
using a1::PRIORITY;
const char* const FONT = "VTCurry";
const il::u32 FONT_SIZE = 14;
const il::u32 TEXT_SIZE = 64;
const il::u32 TEXT_GLYPHS = 2;
const il::u32 IDLE = il::HashLiteral("Idle");
const il::u32 CURRENT = il::AnimFile::CURRENT_SEQUENCE;

// Reads a named point of the animation's current sequence and drops its depth.
il::Vector2 PointOf(const il::TileAnimation* animation, const std::string& name)
{
    const il::Vector3 point = animation->GetPoint(il::HashString(name), -1, CURRENT);
    return il::Vector2(point.x, point.y);
}

il::Vector2 Position(const il::Animation* animation)
{
    return il::Vector2(animation->GetPosition().x, animation->GetPosition().y);
}

void MoveTo(il::TileAnimation* animation, const il::Vector2& position) { animation->SetPosition(position); }

// Text surfaces keep their own depth; only x and y change.
void MoveTo(il::TextSurface& text, const il::Vector2& position)
{
    text.SetPosition(il::Vector3(position, text.GetPosition().z));
}

il::TextProperties TextStyle()
{
    il::TextProperties style =
        il::TextProperties::Make(il::Vector3(0, 0, il::Fixed::FromRaw(0x6566)), 1, il::Vector3(1, 1, 1), 0.75, 0, 0);
    style.horizontalAlignment = 2;
    style.verticalAlignment = 2;
    style.unused = 0;
    style.shadowOn = 0;
    return style;
}

// Both show the same animal, or both the same text.
bool ShowSame(const A1Answer* a, const A1Answer* b)
{
    // An animal answer never matches a text answer, so tapping an animal never hides a number
    // option.
    if (a->UsesAnimalIcon() && b->UsesAnimalIcon())
        return a->GetAnimal() == b->GetAnimal();
    return a->UsesText() && b->UsesText() && a->GetText() == b->GetText();
}
} // namespace

A1Hud::A1Hud(il::ContextPool* pool, ilfw::Sequencer* sequencer, il::TileAnimation* background)
    : m_pPool(pool), m_pSequencer(sequencer), m_bAnimal(), m_bNumber(), m_pAnswers(), m_pPlates(), m_pIcons(),
      m_pBackground(background), m_pHighlights(), m_pRightHighlight(nullptr), m_pFont(nullptr)
{
    // Plates, icons, texts and highlights are made once here and reused; the texts are members and
    // are registered with the engine by address.
    for (il::TileAnimation*& plate : m_pPlates)
    {
        plate = MakeAnimation("A1_Hud", PLATE_DEPTH);
        plate->Hold(IDLE);
    }
    // Without a font manager the font stays null, and text options then draw nothing.
    if (il::FontManager::sm_pInstance != nullptr)
        m_pFont = il::FontManager::sm_pInstance->GetFont(FONT, FONT_SIZE);
    m_textStyle = TextStyle();
    for (il::u16 i = 0; i < OPTIONS; ++i)
    {
        m_pIcons[i] = MakeAnimation("A1_HudOptions", ICON_DEPTH);
        m_pIcons[i]->SetVisible(false);
        m_texts[i].Initialise(TEXT_SIZE, TEXT_SIZE, TEXT_GLYPHS);
        // The text keeps its own x and y but takes the icons' depth.
        m_texts[i].SetPosition(il::Vector3(m_texts[i].GetPosition().x, m_texts[i].GetPosition().y, ICON_DEPTH));
        Engine()->AddAnimation(&m_texts[i]);
        m_pHighlights[i] = MakeAnimation("A1_HintHighlight", HIGHLIGHT_DEPTH);
        m_pHighlights[i]->SetVisible(false);
    }
}

A1Hud::~A1Hud()
{
    // The HUD owns its options' answers; the texts are only removed from the engine because they
    // are members.
    for (A1Answer* answer : m_pAnswers)
        delete answer;
    for (il::TileAnimation* plate : m_pPlates)
    {
        Engine()->RemoveAnimation(plate);
        delete plate;
    }
    for (il::u16 i = 0; i < OPTIONS; ++i)
    {
        Engine()->RemoveAnimation(m_pIcons[i]);
        delete m_pIcons[i];
        Engine()->RemoveAnimation(&m_texts[i]);
        Engine()->RemoveAnimation(m_pHighlights[i]);
        delete m_pHighlights[i];
    }
    // The font is released only if one was obtained.
    if (m_pFont != nullptr && il::FontManager::sm_pInstance != nullptr)
        il::FontManager::sm_pInstance->ReleaseFont(m_pFont);
}

il::AnimationEngine* A1Hud::Engine() const { return m_pPool->m_pAnimationContext->m_pAnimationEngine; }

// Anchored at "Origin", non-looping and registered with the engine; the caller must remove it from
// the engine before deleting it, as the destructor does.
il::TileAnimation* A1Hud::MakeAnimation(const char* name, il::Fixed depth)
{
    il::TileAnimation* animation =
        new il::TileAnimation(m_pPool->m_pAnimationContext->m_pAnimDataMap->GetAnimData(name));
    animation->SetAnchor(il::HashLiteral("Origin"));
    animation->SetDepth(depth);
    animation->SetLoop(false);
    Engine()->AddAnimation(animation);
    return animation;
}

void A1Hud::SetOptions(il::u16 count, A1Answer** answers)
{
    // One or two answers hold Idle on that many plates; any other count holds all three, e.g.
    // count 2 holds plates 0 and 1.
    const il::u16 plates = count == 1 || count == 2 ? count : OPTIONS;
    for (il::u16 i = 0; i < plates; ++i)
        m_pPlates[i]->Hold(IDLE);
    for (il::u16 i = 0; i < count && i < OPTIONS; ++i)
    {
        SetOptionAnswer(i, answers[i]);
        // The last right answer found sets the highlight that hints and feedback use.
        if (answers[i]->IsRightAnswer())
            m_pRightHighlight = m_pHighlights[i];
    }
    // Runs after the options are filled, so icons and texts are moved to their hidden places as
    // well.
    CaculateSlidePoints();
}

void A1Hud::SetOptionAnswer(il::u16 index, A1Answer* answer)
{
    // Deletion is skipped when the same answer is set again, so it is not freed while still held.
    if (m_pAnswers[index] != answer)
        delete m_pAnswers[index];
    m_pAnswers[index] = answer;
    if (answer->UsesAnimalIcon())
        SetAnimalOption(index, answer->GetAnimal());
    else
        SetTextOption(index, answer->GetText());
    // Icons take plate 1's option points, whichever plate the option sits on.
    MoveTo(m_pIcons[index], PointOf(m_pPlates[1], "Option" + std::to_string(index)));
}

void A1Hud::SetAnimalOption(il::u16 index, A1Animals::Animals animal)
{
    il::TileAnimation* icon = m_pIcons[index];
    // The icon shows the sequence named after the animal, with its flips kept; it stays hidden
    // until ShowAllOptions.
    icon->Hold(il::HashString(A1Animals::GetAnimalString(animal)), 0, icon->GetHFlip(), icon->GetVFlip());
    m_bAnimal[index] = true;
    m_bNumber[index] = false;
    m_texts[index].SetVisible(false);
}

void A1Hud::SetTextOption(il::u16 index, const std::string& text)
{
    m_bNumber[index] = true;
    m_texts[index].Clear();
    if (m_pFont != nullptr)
        m_texts[index].DrawText(text, m_pFont, 0, 0, m_textStyle);
    // The plate becomes visible at once, while the text waits for ShowAllOptions.
    m_pPlates[index]->SetVisible(true);
    m_pIcons[index]->SetVisible(false);
    m_bAnimal[index] = false;
}

void A1Hud::ShowAllOptions()
{
    for (il::u16 i = 0; i < OPTIONS; ++i)
    {
        // Visibility follows the in-use flags, so options dropped by HideOption stay hidden.
        m_pIcons[i]->SetVisible(m_bAnimal[i]);
        m_pPlates[i]->SetVisible(IsInUse(i));
        m_texts[i].SetVisible(m_bNumber[i]);
    }
}

void A1Hud::HideOption(il::u16 index)
{
    // Marking the option unused also keeps it out of hit tests and highlights.
    SetUnusedOption(index);
    m_pIcons[index]->SetVisible(false);
    m_pPlates[index]->SetVisible(false);
    m_texts[index].SetVisible(false);
}

void A1Hud::SetUnusedOption(il::u16 index)
{
    m_bAnimal[index] = false;
    m_bNumber[index] = false;
}

bool A1Hud::IsInUse(il::u16 index) const { return m_bAnimal[index] || m_bNumber[index]; }

void A1Hud::MarkAllOptionAsUnused()
{
    for (il::u16 i = 0; i < OPTIONS; ++i)
    {
        SetUnusedOption(i);
        HideOption(i);
    }
}

void A1Hud::CaculateSlidePoints()
{
    for (il::u16 i = 0; i < OPTIONS; ++i)
    {
        // Plates go to their shown places first, because the option points below are read from
        // plate 1 where it stands.
        MoveTo(m_pPlates[i], PointOf(m_pBackground, "Hud" + std::to_string(i)));
        m_slideOn[m_pPlates[i]] = Position(m_pPlates[i]);
    }
    // The middle plate's option points serve all three options.
    il::Vector2 option[OPTIONS];
    for (il::u16 i = 0; i < OPTIONS; ++i)
    {
        option[i] = PointOf(m_pPlates[1], "Option" + std::to_string(i));
        MoveTo(m_pIcons[i], option[i]);
        MoveTo(m_texts[i], option[i]);
        m_slideOn[m_pIcons[i]] = option[i];
        m_slideOn[&m_texts[i]] = option[i];
        m_slideOn[m_pHighlights[i]] = option[i];
    }
    // Everything is then lifted to its hidden place, e.g. a plate shown at y 150 waits at y 50.
    const il::Vector2 rise(0, HIDDEN_RISE);
    for (il::u16 i = 0; i < OPTIONS; ++i)
    {
        MoveTo(m_pPlates[i], Position(m_pPlates[i]) - rise);
        MoveTo(m_pIcons[i], option[i] - rise);
        MoveTo(m_texts[i], option[i] - rise);
        MoveTo(m_pHighlights[i], option[i] - rise);
    }
    // Hidden positions are read after the lift, so sliding off returns each item to where this
    // left it.
    for (const auto& entry : m_slideOn)
        m_slideOff[entry.first] = Position(entry.first);
}

void A1Hud::Show()
{
    // Highlights left over from the last question are cleared before the bar comes in.
    HideAllHighlights();
    ShowAllOptions();
    SeqSlideOn();
}

void A1Hud::SeqSlideOn()
{
    // Both items go on the question manager's sequencer, so the slide waits for anything queued
    // ahead of it.
    m_pSequencer->AppendItem(new ilfw::PlayStreamingSoundSeqItem("SFX_HudOn", EFFECTS, 0, true, PRIORITY));
    m_pSequencer->AppendItem(new MoveAnimsSeqItem(m_slideOn, HUD_SLIDE_MS, MoveAnimsSeqItem::eEasingOut, 0));
}

void A1Hud::SeqSlideOff()
{
    m_pSequencer->AppendItem(new ilfw::PlayStreamingSoundSeqItem("SFX_HudOff", EFFECTS, 0, true, PRIORITY));
    // Eases in on the way out, where the slide on eases out.
    m_pSequencer->AppendItem(new MoveAnimsSeqItem(m_slideOff, HUD_SLIDE_MS, MoveAnimsSeqItem::eEasingIn, 0));
}

A1Answer* A1Hud::GetAnswer(il::Vector2 point)
{
    for (il::u16 i = 0; i < OPTIONS; ++i)
    {
        if (!IsInUse(i))
            continue;
        // Plate 1 supplies the hotspot rectangle for every option, and the bounds are inclusive on
        // all sides.
        const il::Rectangle rect = m_pPlates[1]->GetRect(il::HashString("Hotspot" + std::to_string(i)), -1, CURRENT);
        if (point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom)
            return m_pAnswers[i];
    }
    return nullptr;
}

void A1Hud::HideWrongAnswer(A1Answer* answer)
{
    if (answer == nullptr)
        return;
    for (il::u16 i = 0; i < OPTIONS; ++i)
        if (IsInUse(i) && m_pAnswers[i] != nullptr && ShowSame(m_pAnswers[i], answer))
            HideOption(i);
}

void A1Hud::HighlightCa()
{
    if (m_pRightHighlight != nullptr)
        m_pRightHighlight->SetVisible(true);
}

void A1Hud::FlashCa()
{
    // Null until a bar with a right answer has been set.
    if (m_pRightHighlight == nullptr)
        return;
    m_pRightHighlight->SetVisible(true);
    m_pSequencer->AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>,
        static_cast<il::Animation*>(m_pRightHighlight), false, 0));
}

void A1Hud::FlashOptions()
{
    ShowAllHighlights();
    // Hidden again by a queued call, so the highlights stay lit through whatever is ahead in the
    // sequencer.
    m_pSequencer->AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A1Hud, &A1Hud::HideAllHighlights>, this, 0));
}

void A1Hud::ShowAllHighlights()
{
    for (il::u16 i = 0; i < OPTIONS; ++i)
        if (IsInUse(i))
            m_pHighlights[i]->SetVisible(true);
}

void A1Hud::HideAllHighlights()
{
    for (il::TileAnimation* highlight : m_pHighlights)
        highlight->SetVisible(false);
}
} // namespace game
