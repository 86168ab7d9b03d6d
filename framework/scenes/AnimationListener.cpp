/*
 * Polls the animation's info for each watched key on every Update and hands any nonzero callback
 * value to a copy of the listener list.
 */
#include "framework/scenes/AnimationListener.h"

#include "engine/graphics/TileAnimation.h"

#include <algorithm>

namespace ilfw
{
void AnimationListener::AddListener(const Listener& listener) { m_listeners.push_back(listener); }

void AnimationListener::RemoveAllListeners() { m_listeners.clear(); }

void AnimationListener::AddCallbackType(il::u32 key) { m_callbackTypes.push_back(key); }

void AnimationListener::RemoveCallbackType(il::u32 key)
{
    // Only the first match is erased, so a key added twice stays watched once after one removal.
    const std::vector<il::u32>::iterator found = std::find(m_callbackTypes.begin(), m_callbackTypes.end(), key);
    if (found != m_callbackTypes.end())
        m_callbackTypes.erase(found);
}

void AnimationListener::Update()
{
    // By index: a listener may add callback types while it runs.
    for (size_t i = 0; i < m_callbackTypes.size(); ++i)
        CheckForCallback(m_callbackTypes[i]);
}

void AnimationListener::CheckForCallback(il::u32 key)
{
    il::AnimInfo* info = m_pAnimation->GetAnimInfo();
    const il::u32 value = info->GetCallback(key);
    // Zero means no marker of this key is pending this frame.
    if (value == 0)
        return;
    // Cleared before the listeners run, so a listener that checks the key again does not get the
    // same marker a second time.
    info->ClearPendingCallback(key);
    // Copies: a listener may register or remove listeners while it runs.
    const std::vector<Listener> listeners = m_listeners;
    for (const Listener& listener : listeners)
        SendCallback(listener, m_pAnimation, key, value);
}

void AnimationListener::SendCallback(const Listener& listener, il::TileAnimation* animation, il::u32 key, il::u32 value)
{
    Listener copy = listener;
    // Calling an empty function object throws boost::bad_function_call.
    copy(animation, key, value);
}
} // namespace ilfw
