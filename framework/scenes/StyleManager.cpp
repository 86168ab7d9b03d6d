/*
 * Keeps a map from style id to entries in the caller's arrays, filled by Load and read by
 * GetStyle.
 */
#include "framework/scenes/StyleManager.h"

namespace ilfw
{
StyleManager* StyleManager::sm_pInstance = nullptr;

void StyleManager::Create()
{
    if (sm_pInstance == nullptr)
        sm_pInstance = new StyleManager();
}

void StyleManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

void StyleManager::Load(const il::AgentStyle* styles, unsigned long count)
{
    for (unsigned long i = 0; i < count; ++i)
        m_styles[styles[i].m_uStyleId] = &styles[i];
}

const il::AgentStyle* StyleManager::GetStyle(unsigned long id) const
{
    // Id 0 is refused before the lookup, even if a loaded style carries it.
    if (id == 0)
        return nullptr;
    const auto it = m_styles.find(id);
    return it == m_styles.end() ? nullptr : it->second;
}
} // namespace ilfw
