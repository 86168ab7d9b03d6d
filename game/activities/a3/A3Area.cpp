/*
 * Builds and runs one numbered area of a painting. SetUpAnimation makes the area's four looks from
 * the anim data and places the cue and text at the area's placement point. SetupQuestion picks
 * what to show for the current value and visual type and appends narration clips, which
 * GetNextAudioQuestionBit hands out front first. For maths types, MakeFact draws random terms that
 * work out to m_uValue, and AddFact turns them into display text, clips and tutorial variables.
 * Matched queues a fade on the area's own sequencer, which advances only through Update; the
 * look-toggling methods do nothing before SetUpAnimation.
 */
#include "game/activities/a3/A3Area.h"

#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/activities/a3/A3AreaSet.h"
#include "game/activities/a3/A3PaintPot.h"
#include "game/activities/a3/A3Shared.h"
#include "game/shell/GameSeqItems.h"
#include "game/shell/GameUtil.h"

namespace game
{
namespace
{
// The three painting looks sit at consecutive depths: highlight 299, unpainted 300, painted 301.
const il::Fixed UNFILLED_DEPTH = 300;
const il::Fixed FILLED_DEPTH = 301;
const il::Fixed HIGHLIGHT_DEPTH = 299;
using a3::CUE_DEPTH;
const il::u32 FILL_FADE_MS = 250;

using a3::Random;

// Each look shares the given data, does not loop, and is owned by the caller.
il::TileAnimation* MakeLook(il::TileAnimData* data, il::Fixed depth)
{
    il::TileAnimation* look = new il::TileAnimation(data);
    look->SetDepth(depth);
    look->SetLoop(false);
    return look;
}
} // namespace

A3Area::A3Area(A3AreaSet* set)
    : m_pUnfilled(nullptr), m_pFilled(nullptr), m_pHighlight(nullptr), m_pVisualCue(nullptr), m_pAreaSet(set),
      m_bActive(true), m_bAnswered(false)
{
    m_text.Initialise();
}

A3Area::~A3Area()
{
    // The fade points at the unpainted look.
    m_sequencer.Empty();
    delete m_pHighlight;
    delete m_pFilled;
    delete m_pUnfilled;
    delete m_pVisualCue;
}

void A3Area::SetUpAnimation(const std::string& paintingName, il::AnimDataMap& data)
{
    // The index is zero-based, so area 0 plays "Area1Unfilled" and "Area1Filled" and holds
    // "Area1HL".
    const std::string number = "Area" + std::to_string(m_uIndex + 1);
    il::TileAnimData* painting = data.GetAnimData(paintingName);
    m_pUnfilled = MakeLook(painting, UNFILLED_DEPTH);
    m_pUnfilled->Play(il::HashString(number + "Unfilled"), 0);
    m_pFilled = MakeLook(painting, FILLED_DEPTH);
    m_pFilled->Play(il::HashString(number + "Filled"), 0);
    m_pHighlight = MakeLook(painting, HIGHLIGHT_DEPTH);
    m_pHighlight->Hold(il::HashString(number + "HL"));
    m_pHighlight->SetVisible(false);

    m_pVisualCue = MakeLook(data.GetAnimData("A3_VisualCues"), CUE_DEPTH);
    m_pVisualCue->SetAnchor(il::HashLiteral("Origin"));
    m_pVisualCue->Play(il::HashLiteral("NoDots"), 0);

    // GetPosition reads the unpainted look, so this must come after it is made; the text keeps its
    // own z.
    const il::Vector2 placement = GetPosition();
    m_pVisualCue->SetPosition(placement);
    m_text.m_surface.SetPosition(il::Vector3(placement, m_text.m_surface.GetPosition().z));
}

A3Area::Fact A3Area::MakeFact() const
{
    const il::u16 n = m_uValue;
    Fact fact = {{0, 0, 0}, {true, true}, 2, false};
    switch (m_visualType)
    {
    case A3Painting::eAddition:
    {
        // 10 is never 10 + 0; a zero term is kept only at a coin of 0.
        const il::u32 range = n == 10 ? 10u : n + 1u;
        il::u16 u = static_cast<il::u16>(Random(range));
        while ((u == 0 || n - u == 0) && Random(2) != 0)
            u = static_cast<il::u16>(Random(range));
        fact.terms[0] = u;
        fact.terms[1] = static_cast<il::u16>(n - u);
        break;
    }
    case A3Painting::eSubtraction:
    {
        // a stays at most 10 for the values 1 to 9; 10 and above read (n + 1) - 1.
        const il::u16 w = static_cast<il::u16>(Random(n < 10 ? 10u - n : 0u));
        fact.terms[0] = static_cast<il::u16>(n + 1 + w);
        fact.terms[1] = static_cast<il::u16>(w + 1);
        fact.plus[0] = false;
        break;
    }
    case A3Painting::eDoubles:
        // For example, n = 8 gives 4 + 4.
        fact.terms[0] = fact.terms[1] = static_cast<il::u16>(n / 2);
        break;
    default:
    {
        // Either way the sum comes out to n: for n = 5 and w = 3, it is 5 + 3 - 3 or 3 + 5 - 3.
        const il::u16 w = static_cast<il::u16>(Random(10));
        const il::u16 first = Random(2) != 0 ? n : w;
        fact.terms[0] = first;
        fact.terms[1] = static_cast<il::u16>(n + w - first);
        fact.terms[2] = w;
        fact.plus[1] = false;
        fact.count = 3;
        break;
    }
    }
    // Picks between the "= a + b" and "a + b =" forms for both text and speech.
    fact.resultFirst = Random(2) == 1;
    return fact;
}

void A3Area::AddFact(const Fact& fact)
{
    const std::string& minus = m_dialogue.m_clips[IsBritishLocale() ? A3Dialogue::eMinusBritish : A3Dialogue::eMinus];
    const std::string& plus = m_dialogue.m_clips[A3Dialogue::ePlus];
    const std::string& equals = m_dialogue.m_clips[A3Dialogue::eEquals];
    std::string text = std::to_string(fact.terms[0]);
    for (int i = 1; i < fact.count; ++i)
        text += (fact.plus[i - 1] ? "+" : "-") + std::to_string(fact.terms[i]);
    // Terms 3 and 4 with a plus read "3+4 =" for addition and "=3+4" when the result comes first;
    // only addition gets the space before "=".
    m_strDisplayText = fact.resultFirst ? "=" + text : text + (m_visualType == A3Painting::eAddition ? " =" : "=");

    if (fact.resultFirst)
    {
        m_clips.push_back(GameUtil::NumberEndInflection(m_uValue));
        m_clips.push_back(equals);
    }
    // Three-term facts leave the tutorial variables unchanged.
    if (fact.count == 3)
    {
        // The three-term fact ends both outer terms.
        m_clips.push_back(GameUtil::NumberEndInflection(fact.terms[0]));
        m_clips.push_back(plus);
        m_clips.push_back(GameUtil::NumberMiddleInflection(fact.terms[1]));
        m_clips.push_back(minus);
        m_clips.push_back(GameUtil::NumberEndInflection(fact.terms[2]));
    }
    else
    {
        m_clips.push_back(GameUtil::NumberMiddleInflection(fact.terms[0]));
        m_clips.push_back(fact.plus[0] ? plus : minus);
        // The second term takes the end form only when it is spoken last, that is, when the result
        // came first.
        m_clips.push_back(fact.resultFirst ? GameUtil::NumberEndInflection(fact.terms[1])
                                           : GameUtil::NumberMiddleInflection(fact.terms[1]));
        // For 3 + 4 this is "&operand1=3&operand2=4&result=7".
        m_strTutorialVariables = "&operand1=" + std::to_string(fact.terms[0]) +
                                 "&operand2=" + std::to_string(fact.terms[1]) + "&result=" + std::to_string(m_uValue);
    }
    if (!fact.resultFirst)
    {
        m_clips.push_back(equals);
        m_clips.push_back(GameUtil::NumberEndInflection(m_uValue));
    }
}

void A3Area::SetupQuestion()
{
    m_strDisplayText.clear();
    const bool dots = m_visualType == A3Painting::eDots;
    if (m_pVisualCue != nullptr)
        m_pVisualCue->SetVisible(dots);
    m_text.m_surface.SetVisible(!dots);
    // The value clip is queued first for every visual type, ahead of any fact clips.
    m_clips.push_back(GameUtil::NumberEndInflection(m_uValue));
    if (dots)
    {
        // For dots the display text is a sequence name such as "Dot6", and the text surface stays
        // hidden.
        m_strDisplayText = "Dot" + std::to_string(m_uValue);
        if (m_pVisualCue != nullptr)
            m_pVisualCue->Hold(il::HashString(m_strDisplayText));
    }
    else if (m_visualType == A3Painting::eNumeral)
    {
        m_strDisplayText = std::to_string(m_uValue);
    }
    else
    {
        AddFact(MakeFact());
    }
    m_text.Show(m_strDisplayText);
}

std::string A3Area::GetNextAudioQuestionBit()
{
    if (m_clips.empty())
        return std::string();
    const std::string clip = m_clips.front();
    m_clips.erase(m_clips.begin());
    return clip;
}

// Areas match by group, not by value; a null pot never matches.
bool A3Area::Matches(const A3PaintPot* pot) const { return pot != nullptr && pot->m_uGroup == m_uGroup; }

void A3Area::Matched(bool last)
{
    // Once inactive, Show keeps the unpainted look hidden.
    m_bActive = false;
    m_sequencer.AppendItem(new FadeOutAnimSeqItem({m_pUnfilled}, FILL_FADE_MS));
    if (last)
        m_sequencer.AppendItem(
            new ilfw::ClassFuncSeqItem(ilfw::ClassFunc<A3AreaSet, &A3AreaSet::ShowCompletedPainting>, m_pAreaSet));
    if (m_pVisualCue != nullptr)
        m_pVisualCue->SetVisible(false);
    m_text.m_surface.SetVisible(false);
}

void A3Area::Hilight()
{
    // All three looks are made together, so checking one covers the others.
    if (m_pUnfilled == nullptr)
        return;
    m_pHighlight->SetVisible(true);
    m_pUnfilled->SetVisible(false);
    m_pFilled->SetVisible(false);
}

void A3Area::Show()
{
    if (m_pUnfilled == nullptr)
        return;
    m_pHighlight->SetVisible(false);
    m_pUnfilled->SetVisible(m_bActive);
    m_pFilled->SetVisible(true);
}

void A3Area::Hide()
{
    if (m_pUnfilled == nullptr)
        return;
    m_pHighlight->SetVisible(false);
    m_pUnfilled->SetVisible(false);
    m_pFilled->SetVisible(false);
}

il::Vector2 A3Area::GetPosition() const
{
    // Before setup the area reports the zero vector.
    if (m_pUnfilled == nullptr)
        return il::Vector2();
    const il::Vector3 point =
        m_pUnfilled->GetPoint(il::HashLiteral("CurriculumPlacement"), -1, il::HashLiteral("CurrentSequence"));
    return il::Vector2(point.x, point.y);
}

void A3Area::Update(il::u32 ms) { m_sequencer.Update(ms); }

void A3Area::AddToAnimationEngine(il::AnimationEngine& engine)
{
    engine.AddAnimation(m_pUnfilled);
    engine.AddAnimation(m_pFilled);
    engine.AddAnimation(m_pHighlight);
    engine.AddAnimation(m_pVisualCue);
    engine.AddAnimation(&m_text.m_surface);
}

void A3Area::RemoveFromAnimationEngine(il::AnimationEngine& engine)
{
    engine.RemoveAnimation(m_pUnfilled);
    engine.RemoveAnimation(m_pFilled);
    engine.RemoveAnimation(m_pHighlight);
    engine.RemoveAnimation(m_pVisualCue);
    engine.RemoveAnimation(&m_text.m_surface);
}
} // namespace game
