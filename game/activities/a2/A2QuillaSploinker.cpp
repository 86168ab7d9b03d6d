/*
 * Scales the heroine's pictures by how the sploink driver's Hotspot0 compares with its size when
 * this item was built. Initialize starts the driver's sploink sequence. Each Update steps the
 * driver, applies the width and height ratios to every non-null target, and keeps the item alive
 * until the driver's sequence ends. Terminate puts every target back to scale 1.
 */
#include "game/activities/a2/A2QuillaSploinker.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimation.h"
#include "game/activities/a2/A2Quilla.h"
#include "game/activities/a2/A2Shared.h"

namespace game
{
namespace
{
const il::u32 SPLOINK = il::HashLiteral("Quilla_Sploink");
using a2::HOTSPOT;

il::Rectangle DriverRect(const il::TileAnimation* driver)
{
    return driver->GetRect(HOTSPOT, -1, il::AnimFile::CURRENT_SEQUENCE);
}

// size / reference in 16.16 with a 64-bit intermediate. A driver without "Hotspot0"
// reads a zero reference: the picture then keeps its natural size.
il::Fixed ScaleOf(il::Fixed size, il::Fixed reference)
{
    if (reference.GetRaw() == 0)
        return il::Fixed(1);
    // For example, size 30 against reference 20: the raw value of 30 is shifted up 16 bits and
    // divided by the raw value of 20, giving the raw 16.16 value of 1.5.
    const il::s64 scaled = (static_cast<il::s64>(size.GetRaw()) << 16) / reference.GetRaw();
    return il::Fixed::FromRaw(static_cast<il::Fixed::Raw>(scaled));
}
} // namespace

A2QuillaSploinker::A2QuillaSploinker(A2Quilla* heroine)
    : m_pDriver(heroine->GetSploinkDriver()), m_pTargets{heroine->GetBody(), heroine->GetLipFlap(),
                                                         heroine->GetLayer(0), heroine->GetLayer(1),
                                                         heroine->GetLayer(2)}
{
    // Measured once, when the item is queued; later sizes are read against this reference.
    const il::Rectangle rect = DriverRect(m_pDriver);
    m_referenceWidth = rect.right - rect.left;
    m_referenceHeight = rect.bottom - rect.top;
}

void A2QuillaSploinker::Initialize() { m_pDriver->Play(SPLOINK, 0); }

bool A2QuillaSploinker::Update(il::u32 ms)
{
    // The driver is in no animation engine: this item steps it.
    m_pDriver->Update(ms);
    const il::Rectangle rect = DriverRect(m_pDriver);
    ScaleTargets(ScaleOf(rect.right - rect.left, m_referenceWidth), ScaleOf(rect.bottom - rect.top, m_referenceHeight));
    // Keeps the item running until the driver's sploink sequence reports its end.
    return !m_pDriver->IsAnimEnded();
}

// Resets both axes, including when ResetAnim empties the queue partway through a sploink.
void A2QuillaSploinker::Terminate()
{
    for (il::TileAnimation* target : m_pTargets)
        if (target)
            target->SetScale(il::Fixed(1));
}

void A2QuillaSploinker::ScaleTargets(il::Fixed hScale, il::Fixed vScale)
{
    for (il::TileAnimation* target : m_pTargets)
        if (target)
        {
            target->SetHScale(hScale);
            target->SetVScale(vScale);
        }
}
} // namespace game
