/*
 * Implements a draggable icon whose drag state is held in two flags, so it can be picked up only
 * when it is neither dragged nor gliding home. A drop elsewhere queues a sound, a glide and a
 * final reset on the scene's sequencer. A drop on the heroine dresses her and resets the icon on
 * the spot.
 */
#include "game/activities/a2/A2Item.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "game/activities/a2/A2Quilla.h"
#include "game/activities/a2/A2Shared.h"
#include "game/shell/MoveAnimsSeqItem.h"

#include <map>

namespace game
{
const il::Fixed A2Item::DRAG_ALPHA = il::Fixed::FromRaw(0x8000);

namespace
{
using a2::SFX_CATEGORY;
using a2::SFX_PRIORITY;
const il::Fixed ICON_DEPTH = il::Fixed(300);
} // namespace

A2Item::A2Item(ilfw::Sequencer& sceneSequencer, il::AnimDataMap& map)
    : il::TileAnimation(map.GetAnimData("A2_ItemIcons")), m_sceneSequencer(sceneSequencer), m_origin(0, 0),
      m_bDragging(false), m_bMovingBack(false), m_bReleasedOnQuilla(false), m_type(DRESS_UP_NO_ITEM)
{
    SetAnchor(il::HashLiteral("Origin"));
    SetDepth(ICON_DEPTH);
}

il::u32 A2Item::SequenceName(const char* suffix) const
{
    // The hashed name is the icon base plus the suffix; item 4 with "_Idle" gives
    // "Bathing_Suit_Idle".
    return il::HashString(A2DressUpItems::GetItemSequenceString(m_type) + suffix);
}

void A2Item::SetType(eDressUpItems type)
{
    m_type = type;
    Hold(SequenceName("_Idle"));
}

void A2Item::SetOrigin(const il::Vector2& origin)
{
    m_origin = origin;
    SetPosition(origin);
}

void A2Item::StartDragging()
{
    m_bDragging = true;
    m_bReleasedOnQuilla = false;
    SetAlpha(DRAG_ALPHA);
    Hold(SequenceName("_Idle"));
}

void A2Item::Drag(const il::Vector2& point)
{
    // The first Drag of a gesture starts the drag, which lowers the alpha and clears the
    // drop-on-heroine flag.
    if (!IsBeingDragged())
        StartDragging();
    SetPosition(point);
}

void A2Item::Release()
{
    m_bDragging = false;
    StartMovingBack();
}

void A2Item::ReleaseOnQuilla(A2Quilla* heroine)
{
    // This flag stays set until the next StartDragging, so a StartMovingBack before then glides in
    // 0 ms.
    m_bReleasedOnQuilla = true;
    switch (A2DressUpItems::GetItemCategory(m_type))
    {
    case A2DressUpItems::CATEGORY_HAT:
        heroine->SetHat(m_type);
        break;
    case A2DressUpItems::CATEGORY_OUTFIT:
        heroine->SetOutfit(m_type);
        break;
    case A2DressUpItems::CATEGORY_ACCESSORY:
        heroine->SetAccessory(m_type);
        break;
    default:
        break;
    }
    // The icon jumps home and resets at once, with no glide or snap-back sound.
    SetPosition(m_origin);
    BackAtOrigin();
}

void A2Item::StartMovingBack()
{
    m_bMovingBack = true;
    m_sceneSequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(m_sounds.snapBackSound.c_str(), SFX_CATEGORY, 0, true, SFX_PRIORITY));
    // The glide starts from where the icon is now, the drop point.
    std::map<il::TileAnimation*, MoveAnimsSeqItem::DestinationData> move;
    move[this] = {m_origin, il::Fixed(0)};
    // The glide lasts 100 ms unless the icon was last dropped on the heroine.
    const il::u32 duration = m_bReleasedOnQuilla ? 0 : SNAP_BACK_TIME;
    m_sceneSequencer.AppendItem(new MoveAnimsSeqItem(move, duration, MoveAnimsSeqItem::eEasingOut, 0));
    // Queued after the glide, so the icon stays undraggable until it has arrived; since the
    // scene's queue is shared, all three items wait behind anything already queued there.
    m_sceneSequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A2Item, &A2Item::BackAtOrigin>, this, 0));
}

void A2Item::BackAtOrigin()
{
    m_bMovingBack = false;
    m_bDragging = false;
    SetAlpha(il::Fixed(1));
}
} // namespace game
