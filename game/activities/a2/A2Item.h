#pragma once
// An item icon in a dress-up item window: dragged with the stylus, dropped on the
// heroine to dress her (and back home at once), or gliding back home with a snap-back
// sound when dropped elsewhere. The glide runs on the dress-up scene's time-line,
// which the scene hands in; the owning window adds the icon to the animation engine,
// removes it and deletes it.
#include "engine/core/Vector2.h"
#include "engine/graphics/TileAnimation.h"
#include "game/activities/a2/A2DressUpItems.h"
#include "game/activities/a2/A2Sfx.h"

namespace il
{
class AnimDataMap;
}
namespace ilfw
{
class Sequencer;
}

namespace game
{
class A2Quilla;

class A2Item : public il::TileAnimation
{
public:
    static const il::Fixed DRAG_ALPHA;
    static const il::u32 SNAP_BACK_TIME = 100;

    A2Item(ilfw::Sequencer& sceneSequencer, il::AnimDataMap& map);
    ~A2Item() override = default;

    void SetType(eDressUpItems type);
    eDressUpItems GetType() const { return m_type; }
    void SetOrigin(const il::Vector2& origin);
    const il::Vector2& GetOrigin() const { return m_origin; }

    void StartDragging();
    void Drag(const il::Vector2& point);
    void Release();
    void ReleaseOnQuilla(A2Quilla* heroine);
    void StartMovingBack();
    void BackAtOrigin();
    bool CanBeDragged() const { return !m_bDragging && !m_bMovingBack; }
    bool IsBeingDragged() const { return m_bDragging; }

    // The icon's picture name for a suffix such as "_Idle" or "_Highlighted".
    il::u32 SequenceName(const char* suffix) const;

private:
    ilfw::Sequencer& m_sceneSequencer;
    il::Vector2 m_origin;
    bool m_bDragging;
    bool m_bMovingBack;
    bool m_bReleasedOnQuilla;
    eDressUpItems m_type;
    A2Sfx m_sounds;
};
} // namespace game
