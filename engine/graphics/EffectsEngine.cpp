/*
 * Keeps owned and managed effects in two lists sorted by ascending depth and runs them each frame.
 * Update updates every effect and unlinks each one that then reports finished, deleting only owned
 * ones. Draw walks the owned list and then the managed list. Within a list lower depths draw
 * first, but every managed effect draws after all owned ones.
 */
#include "engine/graphics/EffectsEngine.h"

#include <algorithm>

namespace il
{
EffectsEngine::EffectsEngine() = default;
EffectsEngine::~EffectsEngine() = default;

void EffectsEngine::InsertByDepth(EffectList& effects, Effect* effect)
{
    // Depths [1, 3, 3, 5] plus a new 3 give [1, 3, 3, new 3, 5]. Adding the same pointer twice
    // lists it twice.
    const EffectList::iterator it = std::find_if(effects.begin(), effects.end(),
                                                 [effect](const Effect* e) { return e->m_iDepth > effect->m_iDepth; });
    effects.insert(it, effect);
}

void EffectsEngine::RemoveFirst(EffectList& effects, Effect* effect)
{
    // Only the first match is unlinked, and an absent effect is ignored.
    const EffectList::iterator it = std::find(effects.begin(), effects.end(), effect);
    if (it != effects.end())
        effects.erase(it);
}

void EffectsEngine::AddEffect(Effect* effect) { InsertByDepth(m_ownedEffects, effect); }
void EffectsEngine::AddEffectManaged(Effect* effect) { InsertByDepth(m_managedEffects, effect); }
void EffectsEngine::RemoveEffect(Effect* effect) { RemoveFirst(m_ownedEffects, effect); }
void EffectsEngine::RemoveEffectManaged(Effect* effect) { RemoveFirst(m_managedEffects, effect); }

bool EffectsEngine::CanRemoveEffectManaged(Effect* effect) const
{
    // Only checks membership; the effect is not touched.
    return std::find(m_managedEffects.begin(), m_managedEffects.end(), effect) != m_managedEffects.end();
}

void EffectsEngine::UpdateList(EffectList& effects, u32 ms, bool owned)
{
    for (EffectList::iterator it = effects.begin(); it != effects.end();)
    {
        Effect* effect = *it;
        effect->Update(ms);
        // Finished is asked right after the effect's own update, so an effect that finishes this
        // frame is not drawn.
        if (!effect->IsFinished())
        {
            ++it;
            continue;
        }
        // The iterator is taken from erase before any delete, so the walk continues at the next
        // entry.
        it = effects.erase(it);
        if (owned)
            delete effect;
    }
}

void EffectsEngine::Update(u32 ms)
{
    UpdateList(m_ownedEffects, ms, true);
    UpdateList(m_managedEffects, ms, false);
}

void EffectsEngine::DrawList(const EffectList& effects)
{
    for (Effect* effect : effects)
    {
        // Draw takes the pass by reference, hence the named local.
        const u32 pass = 0;
        effect->Draw(pass);
    }
}

void EffectsEngine::Draw()
{
    DrawList(m_ownedEffects);
    DrawList(m_managedEffects);
}

void EffectsEngine::DestroyEffects()
{
    for (Effect* effect : m_ownedEffects)
        delete effect;
    m_ownedEffects.clear();
    // Managed effects are only unlinked; their owners still hold them.
    m_managedEffects.clear();
}
} // namespace il
