#pragma once
// Watches one tile animation for named callback markers and hands each one that fires
// to the registered function objects, in registration order. Its owner calls Update
// once per frame after the animation was updated; the animation must outlive it.
#include "engine/core/Types.h"

#include <boost/function.hpp>

#include <vector>

namespace il
{
class TileAnimation;
}

namespace ilfw
{
class AnimationListener
{
public:
    // (animation, callback key, callback value)
    typedef boost::function<void(il::TileAnimation*, il::u32, il::u32)> Listener;

    explicit AnimationListener(il::TileAnimation* animation) : m_pAnimation(animation) {}
    AnimationListener(const AnimationListener&) = delete;
    AnimationListener& operator=(const AnimationListener&) = delete;

    void AddListener(const Listener& listener);
    // The callback types stay.
    void RemoveAllListeners();
    // A key added twice is watched twice.
    void AddCallbackType(il::u32 key);
    // The first occurrence only; an absent key changes nothing.
    void RemoveCallbackType(il::u32 key);

    void Update();
    // A pending marker of the key is consumed before any listener runs, even when
    // there is none.
    void CheckForCallback(il::u32 key);
    void SendCallback(const Listener& listener, il::TileAnimation* animation, il::u32 key, il::u32 value);

private:
    std::vector<Listener> m_listeners;
    std::vector<il::u32> m_callbackTypes;
    il::TileAnimation* m_pAnimation;
};
} // namespace ilfw
