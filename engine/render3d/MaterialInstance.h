#pragma once
// The shared GL state of one material id: every material record with that id (from any
// model or world) is drawn in one render batch, whose first part is this object. It
// counts the records that use it, holds the texture the first record names, and sends
// that record's colours to GL. The model renderer creates one per batch; the render
// functions bind its texture and apply it in Begin; the screen transitions replace its
// texture and change its current record's texture transform and alpha.
#include "engine/core/Types.h"
#include "engine/graphics/GLTexture.h"
#include "engine/render3d/ModelRecords.h"

#include <list>

namespace il
{
struct MaterialEntry
{
    Material* material; // not owned
    u32 referenceCount;
};

class MaterialInstance
{
public:
    MaterialInstance();
    ~MaterialInstance();
    MaterialInstance(const MaterialInstance&) = delete;
    MaterialInstance& operator=(const MaterialInstance&) = delete;

    // The first record added decides the texture and the applied state; later ones count.
    void AddMaterial(Material* material);
    // True while the instance is still in use: the record's count drops, and when it
    // was the last use of the last record the texture goes and false is returned. A
    // record that was never added changes nothing (true while other records remain).
    bool RemoveMaterial(Material* material);
    // name + ".tex" from the texture folders; a missing or damaged file leaves the
    // texture empty.
    void LoadTexture(const char* name);
    // The current record's colours as the GL colour and material; nothing without one.
    void Apply() const;
    // Draw-order key: smaller first (opaque, then alpha-tested, then blended).
    u32 GetPriority() const;

    GLTexture& GetTexture() { return m_texture; }
    const GLTexture& GetTexture() const { return m_texture; }
    Material* GetCurrentMaterial() const { return m_pCurrent; }
    const std::list<MaterialEntry>& GetMaterials() const { return m_materials; }

private:
    std::list<MaterialEntry>::iterator Find(const Material* material);

    std::list<MaterialEntry> m_materials;
    GLTexture m_texture;
    Material* m_pCurrent;
};
} // namespace il
