/*
 * Builds and drives the counting board beside the bowl. The constructor makes the layout, board
 * and four slot animations, prepares one count text per slot plus the number-to-count text, and
 * adds all of them to the animation engine; the destructor removes each of them again.
 * SetIngredients picks which slots show which ingredient and which layout to hold, and MoveOn
 * reads that, so it must come first. MoveOn and MoveOff only queue slide items on the sequencer
 * they share with the stage. GetPressedIngredient hit-tests the layout's hotspots, and DrawCount
 * and ShowNumberToCount redraw the texts.
 */
#include "game/activities/a4/A4CountHud.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a4/A4Shared.h"
#include "game/shell/MoveAnimsSeqItem.h"

#include <cstdio>

namespace game
{
namespace
{
const il::Fixed TEXT_DEPTH = 99;
using a4::LAYOUT_DEPTH;
const il::Fixed SLOT_DEPTH = 599;
using a4::BOARD_DEPTH;
using a4::SCREEN_H;
const il::Fixed SLIDE_WIDTHS = 1.5;
using a4::SLIDE_MS;
const il::u32 TEXT_W = 128, TEXT_H = 64, TEXT_GLYPHS = 2;
using a4::CURRENT;
using a4::IDLE;
using a4::ORIGIN;
const il::u32 CENTRE = 2;

// Drops z so 3D positions can feed 2D setters and move targets.
il::Vector2 XY(const il::Vector3& v) { return il::Vector2(v.x, v.y); }

// Each text starts hidden with a transparent clear, so only drawn digits show, and only once
// DrawText makes it visible.
void PrepareText(il::TextSurface& text)
{
    text.Initialise(TEXT_W, TEXT_H, TEXT_GLYPHS);
    text.SetClearAlpha(0);
    text.SetClearColor(il::Vector3(0, 0, 0));
    text.SetVisible(false);
}
} // namespace

A4CountHud::A4CountHud(il::ContextPool* pool, ilfw::Sequencer& sequencer)
    : m_sequencer(sequencer), m_pPool(pool), m_pView(nullptr), m_uIngredientCount(0), m_uSlotCounts{}, m_pSlots{},
      m_pBoard(nullptr), m_pLayout(nullptr), m_slotIngredients{},
      m_numberStyle(MakeTextStyle(
          il::Vector3(il::Fixed::FromRaw(26214), il::Fixed::FromRaw(26214), il::Fixed::FromRaw(26214)), CENTRE)),
      m_countStyle(MakeTextStyle(il::Vector3(1, 1, 1), CENTRE)), m_pFont(nullptr)
{
    // With no scene, m_pView stays null and ViewWidth falls back to 320.
    if (il::Scene* scene = pool->GetScene<il::Scene>())
        m_pView = scene->GetView(0);
    il::AnimationEngine& engine = *pool->m_pAnimationContext->m_pAnimationEngine;
    m_pLayout = MakeAnimation("A4_CountHud");
    m_pLayout->SetVisible(false);
    m_pLayout->SetAnchor(ORIGIN);
    m_pLayout->SetDepth(LAYOUT_DEPTH);
    m_pBoard = MakeAnimation("A4_Board");
    m_pBoard->SetDepth(BOARD_DEPTH);
    // The board shows the first frame of IDLE rather than playing it.
    m_pBoard->Hold(IDLE, 0, m_pBoard->GetHFlip(), m_pBoard->GetVFlip());
    m_pBoard->SetAnchor(ORIGIN);
    for (il::TileAnimation*& slot : m_pSlots)
    {
        slot = MakeAnimation("A4_Ingredients");
        slot->SetAnchor(ORIGIN);
        slot->SetDepth(SLOT_DEPTH);
        slot->SetVisible(false);
    }
    if (il::FontManager::sm_pInstance != nullptr)
        m_pFont = il::FontManager::sm_pInstance->GetFont("VTCurry", 17);
    for (il::u16 i = 0; i < SLOT_COUNT; ++i)
    {
        PrepareText(m_countTexts[i]);
        // At this point the slots have not been placed yet; MoveOn moves these texts to the slot
        // positions again.
        const il::Vector3 at = m_pSlots[i]->GetPosition();
        m_countTexts[i].SetPosition(il::Vector3(at.x.ToInt(), at.y.ToInt(), TEXT_DEPTH));
        engine.AddAnimation(&m_countTexts[i]);
    }
    PrepareText(m_numberText);
    // A temporary animation over the placements' layout data is made only to read the
    // NumberToCount point, so the number lines up with that layout; it is never added to the
    // engine and goes when the constructor ends.
    il::TileAnimation places(pool->m_pAnimationContext->m_pAnimDataMap->GetAnimData("A4_CountPlacements"));
    const il::Vector3 number = places.GetPoint(il::HashLiteral("NumberToCount"), -1, CURRENT);
    m_numberText.SetPosition(il::Vector3(number.x, number.y, TEXT_DEPTH));
    engine.AddAnimation(&m_numberText);
}

A4CountHud::~A4CountHud()
{
    il::AnimationEngine& engine = *m_pPool->m_pAnimationContext->m_pAnimationEngine;
    // The six animations were made with new in MakeAnimation, so they are removed and deleted; the
    // text surfaces are members and are only removed from the engine.
    for (il::TileAnimation* animation : {m_pLayout, m_pBoard, m_pSlots[0], m_pSlots[1], m_pSlots[2], m_pSlots[3]})
    {
        engine.RemoveAnimation(animation);
        delete animation;
    }
    for (il::TextSurface& text : m_countTexts)
        engine.RemoveAnimation(&text);
    engine.RemoveAnimation(&m_numberText);
    if (m_pFont != nullptr && il::FontManager::sm_pInstance != nullptr)
        il::FontManager::sm_pInstance->ReleaseFont(m_pFont);
}

il::TileAnimation* A4CountHud::MakeAnimation(const char* name)
{
    il::AnimationContext& context = *m_pPool->m_pAnimationContext;
    il::TileAnimation* animation = new il::TileAnimation(context.m_pAnimDataMap->GetAnimData(name));
    context.m_pAnimationEngine->AddAnimation(animation);
    return animation;
}

il::Vector2 A4CountHud::LayoutPoint(const std::string& name) const
{
    return XY(m_pLayout->GetPoint(il::HashString(name), -1, CURRENT));
}

il::Fixed A4CountHud::ViewWidth() const { return m_pView != nullptr ? m_pView->GetSize().x : il::Fixed(320); }

void A4CountHud::SetIngredients(il::u16 count, const Recipes::eIngredient* ingredients)
{
    m_uIngredientCount = count;
    // Counts above SLOT_COUNT are cut to the four slots.
    for (il::u16 i = 0; i < count && i < SLOT_COUNT; ++i)
    {
        m_slotIngredients[i] = ingredients[i];
        m_slotOfIngredient[ingredients[i]] = i;
        m_pSlots[i]->Hold(il::HashString(A4Recipe::GetIngredientString(ingredients[i])), 0, m_pSlots[i]->GetHFlip(),
                          m_pSlots[i]->GetVFlip());
    }
    // Exactly two ingredients selects "TwoIngredients"; any other count selects "OneIngredients".
    const il::u32 layout = il::HashLiteral(count == 2 ? "TwoIngredients" : "OneIngredients");
    m_pLayout->Hold(layout, 0, m_pLayout->GetHFlip(), m_pLayout->GetVFlip());
}

void A4CountHud::MoveOn()
{
    // Targets are read with the layout at the origin; the layout is then shifted left and read
    // again, so the slots start off screen at the same offset and slide to these targets.
    m_pLayout->SetPosition(il::Vector2(0, 0));
    il::Vector2 targets[SLOT_COUNT];
    for (il::u16 i = 0; i < SLOT_COUNT; ++i)
    {
        targets[i] = LayoutPoint("Ingredient" + std::to_string(i));
        // Depth falls slightly with y, so a slot lower on the screen gets a smaller depth; a slot
        // at y equal to half of SCREEN_H gets SLOT_DEPTH minus 0.5.
        m_pSlots[i]->SetDepth(SLOT_DEPTH - targets[i].y / SCREEN_H);
    }
    const il::Vector2 boardPlace = LayoutPoint("RightEdge");
    // With the fallback width of 320 the layout moves 480 to the left.
    m_pLayout->SetPosition(il::Vector2(-(SLIDE_WIDTHS * ViewWidth()), 0));
    std::map<il::Animation*, il::Vector2> moves;
    for (il::u16 i = 0; i < SLOT_COUNT; ++i)
    {
        m_pSlots[i]->SetPosition(LayoutPoint("Ingredient" + std::to_string(i)));
        const il::Vector3 at = m_pSlots[i]->GetPosition();
        m_countTexts[i].SetPosition(il::Vector3(at.x, at.y, TEXT_DEPTH));
        // Unused slots are still moved, but stay hidden.
        m_pSlots[i]->SetVisible(i < m_uIngredientCount);
        moves[m_pSlots[i]] = targets[i];
        moves[&m_countTexts[i]] = targets[i];
    }
    // The board is put straight at the layout's RightEdge point and does not slide.
    m_pBoard->SetPosition(boardPlace);
    m_pLayout->SetPosition(il::Vector2(0, 0));
    m_sequencer.AppendItem(new MoveAnimsSeqItem(moves, SLIDE_MS, MoveAnimsSeqItem::eEasingInOut, 0));
}

void A4CountHud::MoveOff()
{
    // Everything moves left from where it is now by 1.5 view widths, 480 for a 320 wide view; the
    // layout itself is not moved.
    const il::Vector2 shift(SLIDE_WIDTHS * ViewWidth(), 0);
    std::map<il::Animation*, il::Vector2> moves;
    for (il::u16 i = 0; i < SLOT_COUNT; ++i)
    {
        moves[m_pSlots[i]] = XY(m_pSlots[i]->GetPosition()) - shift;
        moves[&m_countTexts[i]] = XY(m_countTexts[i].GetPosition()) - shift;
    }
    moves[m_pBoard] = XY(m_pBoard->GetPosition()) - shift;
    m_sequencer.AppendItem(new MoveAnimsSeqItem(moves, SLIDE_MS, MoveAnimsSeqItem::eEasingInOut, 0));
}

Recipes::eIngredient A4CountHud::GetPressedIngredient(il::Vector2 point, bool highlight)
{
    for (il::u16 i = 0; i < SLOT_COUNT; ++i)
    {
        const il::Rectangle hotspot = m_pLayout->GetRect(il::HashString("Hotspot" + std::to_string(i)), -1, CURRENT);
        const bool inside =
            hotspot.left <= point.x && point.x <= hotspot.right && hotspot.top <= point.y && point.y <= hotspot.bottom;
        // Hidden slots are skipped before any animation change, so they can never be hit or
        // highlighted.
        if (!m_pSlots[i]->IsVisible())
            continue;
        const std::string name = A4Recipe::GetIngredientString(m_slotIngredients[i]);
        // On a plain test each visible slot checked so far is reset to its plain sequence, which
        // clears a highlight left from a held stylus; the loop stops at the first hit, so later
        // slots keep theirs.
        if (!highlight)
            m_pSlots[i]->Play(il::HashString(name), 0);
        if (!inside)
            continue;
        if (highlight)
            m_pSlots[i]->Play(il::HashString(name + "Highlight"), 0);
        // Returns the first visible slot whose hotspot holds the point, edges included.
        return m_slotIngredients[i];
    }
    return Recipes::eNoIngredient;
}

void A4CountHud::DrawText(il::TextSurface& surface, const std::string& text, const il::TextProperties& style)
{
    surface.SetVisible(true);
    // Clearing first stops old digits from showing through; with no font the surface is shown but
    // empty.
    surface.Clear();
    if (m_pFont != nullptr)
        surface.DrawText(text, m_pFont, 0, 0, style);
}

void A4CountHud::ShowNumberToCount(il::u16 number)
{
    // The layout is made visible together with the number.
    m_pLayout->SetVisible(true);
    DrawText(m_numberText, std::to_string(number), m_numberStyle);
}

void A4CountHud::DrawCount(Recipes::eIngredient ingredient, il::u16 count)
{
    // An ingredient not on the board takes slot 0, as the board always did.
    const il::u16 slot = m_slotOfIngredient.emplace(ingredient, 0).first->second;
    m_uSlotCounts[slot] = count;
    DrawText(m_countTexts[slot], FormatCount(count), m_countStyle);
}

il::TextProperties A4CountHud::MakeTextStyle(const il::Vector3& colour, il::u32 horizontalAlignment)
{
    const il::Vector3 white(1, 1, 1);
    il::TextProperties style = il::TextProperties::Make(colour, 1, white, 0.75, 0, 0);
    style.horizontalAlignment = horizontalAlignment;
    style.verticalAlignment = 2;
    return style;
}

std::string A4CountHud::FormatCount(il::u16 count)
{
    const size_t MAX_CHARS = 3;
    char text[8];
    // The buffer holds any u16, and cutting at index 3 keeps at most three characters: 65535 is
    // drawn as "655".
    std::snprintf(text, sizeof text, "%d", static_cast<int>(count));
    text[MAX_CHARS] = '\0';
    return text;
}

void A4CountHud::HideCountText()
{
    // Only the per-slot counts are hidden; the number to count stays.
    for (il::TextSurface& text : m_countTexts)
        text.SetVisible(false);
}
} // namespace game
