/*
 * Builds the button's animation from the data, registers it with the engine, and on destruction
 * takes it out again and deletes it. A state name is hashed to choose the sequence, so a state
 * only shows something if the data has a sequence with that name. Position, depth and visibility
 * go straight to the animation.
 */
#include "framework/ui/Button.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"

namespace ilfw
{
namespace
{
// These hashes are worked out once, and HitTest and Prompt compare against them.
const il::u32 HOTSPOT = il::HashLiteral("Hotspot0");
const il::u32 PROMPT = il::HashLiteral("Prompt");
} // namespace

// A new button is neither enabled nor locked, and its state is empty until its owner sets one.
Button::Button(il::TileAnimData* data, il::AnimationEngine& engine, const il::Vector3& position)
    : m_uId(0), m_engine(engine), m_pAnimation(data->CreateCellAnimation()), m_bEnabled(0), m_bLocked(0)
{
    m_engine.AddAnimation(m_pAnimation);
    m_pAnimation->SetPosition(position);
    m_pAnimation->SetAnchor(il::HashLiteral("Origin"));
}

Button::~Button()
{
    // The animation leaves the engine before it is deleted, so the engine never keeps a freed
    // animation.
    m_engine.RemoveAnimation(m_pAnimation);
    delete m_pAnimation;
}

void Button::Enable()
{
    m_bEnabled = 1;
    SetState("Active");
}

void Button::Disable()
{
    m_bEnabled = 0;
    SetState("Inactive");
}

void Button::Prompt()
{
    // Which branch runs depends on the last sequence played. If the prompt is showing, the stored
    // state's sequence starts again; otherwise the prompt starts from frame 0.
    if (m_pAnimation->GetLastSequenceHash() == PROMPT)
        SetState(m_strState);
    else
        m_pAnimation->Play(PROMPT, 0);
}

// Only the stored name is compared, so a button set to "Active" still reports active while its
// prompt is playing.
bool Button::IsActive() { return m_strState == "Active"; }

bool Button::IsTriggered() { return m_strState == "Trigger"; }

bool Button::IsEnabled() { return m_bEnabled != 0; }

void Button::SetLocked(bool locked) { m_bLocked = locked ? 1 : 0; }

bool Button::IsLocked() const { return m_bLocked != 0; }

void Button::SetState(const std::string& state)
{
    // A copy first: Prompt passes the stored name itself.
    const std::string name = state;
    m_strState = name;
    m_pAnimation->Play(il::HashString(name), 0);
}

void Button::SetState(const char* state) { SetState(std::string(state)); }

bool Button::HitTest(const il::Vector2& point, bool checkVisible, bool checkLocked)
{
    if (checkVisible && !IsVisible())
        return false;
    if (checkLocked && IsLocked())
        return false;
    // The rectangle comes from the sequence that is playing now, so the hit area follows whichever
    // state or prompt is shown.
    const il::Rectangle rect = m_pAnimation->GetRect(HOTSPOT, -1, il::AnimFile::CURRENT_SEQUENCE);
    // For example, a rectangle from 10 to 50 across accepts both x = 10 and x = 50.
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

void Button::SetPosition(const il::Vector3& position) { m_pAnimation->SetPosition(position); }

void Button::SetPosition(const il::Vector2& position) { m_pAnimation->SetPosition(position); }

void Button::SetPosition(il::Fixed x, il::Fixed y) { m_pAnimation->SetPosition(x, y); }

il::Vector3 Button::GetPosition() const { return m_pAnimation->GetPosition(); }

void Button::SetDepth(il::Fixed depth) { m_pAnimation->SetDepth(depth); }

void Button::SetVisible(bool visible) { m_pAnimation->SetVisible(visible); }

bool Button::IsVisible() const { return m_pAnimation->IsVisible(); }
} // namespace ilfw
