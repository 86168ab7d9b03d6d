#pragma once
// Registry of the shared attribute sets that level-placed agents name by style id. The
// styles are neither copied nor owned: whoever loads them keeps them alive while the
// manager may hand them out. The game title creates it at start-up and destroys it at
// shut-down; a lookup of an id nobody registered finds nothing.
#include "engine/core/AttributeList.h"
#include "engine/core/Types.h"

#include <map>

namespace ilfw
{
class StyleManager
{
public:
    static StyleManager* sm_pInstance;

    // A second Create keeps the first instance; Destroy without one does nothing.
    static void Create();
    static void Destroy();

    // A later style with an id already registered replaces the earlier one.
    void Load(const il::AgentStyle* styles, unsigned long count);
    // Null for id 0 and for an id not registered.
    const il::AgentStyle* GetStyle(unsigned long id) const;

private:
    StyleManager() = default;
    StyleManager(const StyleManager&) = delete;
    StyleManager& operator=(const StyleManager&) = delete;

    std::map<unsigned long, const il::AgentStyle*> m_styles;
};
} // namespace ilfw
