/*
 * Keeps animations in a list ordered by depth and reuses the nodes of removed entries for later
 * additions. It sets GL depth and alpha state around a back-to-front draw that shares one batch.
 * Update and FindAnimation sort again first, because depths may change after insertion.
 */
#include "engine/graphics/AnimationEngine.h"

#include "engine/graphics/GLTexture.h"
#include "engine/graphics/PixelSnap.h"

#include <GLES/gl.h>

#include <algorithm>

namespace il
{
namespace
{
// 0.01 in 16.16: texels at or below it leave no colour and no depth.
const GLfixed ALPHA_REFERENCE = 655;
} // namespace

AnimationEngine::AnimationEngine()
    : m_bDepthTest(1), m_bAlphaTest(1), m_onScreenRect(Fixed(-1000), Fixed(-1000), Fixed(32000), Fixed(32000)),
      m_animations()
{
}

void AnimationEngine::AddAnimation(Animation* animation)
{
    // Only the search key is snapped. For example, a new depth of 2.5 searches as 2, so in the
    // list [1, 2.3, 3] it goes before 2.3 until the next Sort puts it in order.
    const Fixed depth = SnapToPixel(animation->GetDepth());
    auto it = std::find_if(m_animations.begin(), m_animations.end(),
                           [depth](const Animation* listed) { return listed->GetDepth() > depth; });
    if (m_spareNodes.empty())
    {
        m_animations.insert(it, animation);
        return;
    }
    // Overwrites a spare node's value and splices that node in, so no list node is allocated.
    m_spareNodes.front() = animation;
    m_animations.splice(it, m_spareNodes, m_spareNodes.begin());
}

void AnimationEngine::RemoveAnimation(Animation* animation)
{
    auto it = std::find(m_animations.begin(), m_animations.end(), animation);
    // Only the first match is moved, and its node is kept for reuse instead of being freed.
    if (it != m_animations.end())
        m_spareNodes.splice(m_spareNodes.end(), m_animations, it);
}

bool AnimationEngine::HasAnimation(Animation* animation) const
{
    return std::find(m_animations.begin(), m_animations.end(), animation) != m_animations.end();
}

// std::list::sort is a stable merge sort: equal depths keep their order.
void AnimationEngine::Sort() { m_animations.sort(AnimationComparer()); }

void AnimationEngine::Update(u32 ms)
{
    Sort();
    for (Animation* animation : m_animations)
        animation->Update(ms);
}

void AnimationEngine::Draw()
{
    if (m_bDepthTest)
    {
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_DEPTH_TEST);
    }
    else
    {
        glDisable(GL_DEPTH_TEST);
    }
    if (m_bAlphaTest)
    {
        glEnable(GL_ALPHA_TEST);
        glAlphaFuncx(GL_GREATER, ALPHA_REFERENCE);
    }
    else
    {
        glDisable(GL_ALPHA_TEST);
    }
    glColor4x(0x10000, 0x10000, 0x10000, 0x10000);
    glDisable(GL_CULL_FACE);

    // Back to front, without sorting: the deepest animation is drawn first.
    for (auto it = m_animations.end(); it != m_animations.begin();)
    {
        // The decrement comes before the read, because the loop starts at end(); the first pass
        // reads the last (deepest) animation.
        Animation* animation = *--it;
        if (!animation->IsVisible())
            continue;
        // A visible animation off screen may release resources instead of drawing; a hidden
        // animation does neither.
        if (animation->IsOnScreen(m_onScreenRect))
            animation->DrawBuffered(m_batch);
        else
            animation->UnloadOffscreenResources();
    }

    // Draws whatever the last animations batched, then turns texture, depth and alpha testing off
    // for the drawing that follows.
    m_batch.Flush();
    GLTexture::UnBind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
}

Animation* AnimationEngine::FindAnimation(const Vector2& point, bool useBounds)
{
    Sort();
    // Nearest first, so the front-most animation that answers wins.
    for (Animation* animation : m_animations)
        if (useBounds ? animation->HitTestBounds(point) : animation->HitTest(point))
            return animation;
    return nullptr;
}
} // namespace il
