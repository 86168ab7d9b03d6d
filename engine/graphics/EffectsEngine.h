#pragma once
// A container that updates and draws effects in two lists ordered by ascending depth:
// owned effects, which it deletes when they finish or on DestroyEffects, and managed
// effects, which stay with the caller.
#include "engine/graphics/Effect.h"

#include <list>

namespace il
{
class EffectsEngine
{
public:
    typedef std::list<Effect*> EffectList;

    EffectsEngine();
    // Frees the lists only; no effect is deleted.
    virtual ~EffectsEngine();

    // Before the first deeper effect (equal depths keep insertion order).
    void AddEffect(Effect* effect);
    void AddEffectManaged(Effect* effect);
    // Unlink the first entry holding the effect; the effect is not deleted.
    void RemoveEffect(Effect* effect);
    void RemoveEffectManaged(Effect* effect);
    bool CanRemoveEffectManaged(Effect* effect) const;
    // Finished owned effects are deleted, finished managed ones unlinked.
    void Update(u32 ms);
    void Draw();
    void DestroyEffects();

    const EffectList& GetOwnedEffects() const { return m_ownedEffects; }
    const EffectList& GetManagedEffects() const { return m_managedEffects; }

private:
    static void InsertByDepth(EffectList& effects, Effect* effect);
    static void RemoveFirst(EffectList& effects, Effect* effect);
    static void UpdateList(EffectList& effects, u32 ms, bool owned);
    static void DrawList(const EffectList& effects);

    EffectList m_ownedEffects;
    EffectList m_managedEffects;
};
} // namespace il
