/*
 * Keeps the GL state shared by a list of counted material records. AddMaterial and RemoveMaterial
 * keep the counts. The first record added to an empty list becomes current and supplies the
 * texture; when the current record goes, another takes its place without a reload. Apply sends the
 * current record's colours, and GetPriority turns its flags into a draw-order key.
 */
#include "engine/render3d/MaterialInstance.h"

#include "engine/core/PathRegistry.h"
#include "engine/graphics/TextureFile.h"

#include <GLES/gl.h>

#include <string>

namespace il
{
namespace
{
// The records hold no shininess of their own.
const GLfixed SHININESS = 0x80000;
} // namespace

MaterialInstance::MaterialInstance() : m_texture(TextureFormat::eRGBA), m_pCurrent(nullptr) {}

MaterialInstance::~MaterialInstance() { m_texture.Free(); }

std::list<MaterialEntry>::iterator MaterialInstance::Find(const Material* material)
{
    for (auto it = m_materials.begin(); it != m_materials.end(); ++it)
        if (it->material == material)
            return it;
    return m_materials.end();
}

void MaterialInstance::AddMaterial(Material* material)
{
    // Only a record added to an empty list becomes current and loads a texture; an empty texture
    // name loads nothing.
    if (m_materials.empty())
    {
        m_pCurrent = material;
        if (material->textureName[0] != '\0')
            LoadTexture(material->textureName);
    }
    // A record added again only raises its count, so it needs as many removes before it leaves the
    // list.
    const auto found = Find(material);
    if (found != m_materials.end())
        ++found->referenceCount;
    else
        m_materials.push_back(MaterialEntry{material, 1});
}

bool MaterialInstance::RemoveMaterial(Material* material)
{
    const auto found = Find(material);
    if (found == m_materials.end())
        return !m_materials.empty(); // never added: the batch still serves the others
    if (--found->referenceCount != 0)
        return true;
    m_materials.erase(found);
    if (material != m_pCurrent)
        return true;
    // The last use of the last record frees the texture, so a later AddMaterial starts over as if
    // the instance were new.
    if (m_materials.empty())
    {
        m_texture.Free();
        m_pCurrent = nullptr;
        return false;
    }
    m_pCurrent = m_materials.front().material; // the texture stays; it is not reloaded
    return true;
}

void MaterialInstance::LoadTexture(const char* name)
{
    const PathRegistry* registry = PathRegistry::sm_pInstance;
    std::string path;
    // Without a registry or a matching file this returns and leaves the current texture as it was.
    if (registry == nullptr || !registry->FindDataFile(registry->m_vTexturesPaths, std::string(name) + ".tex", path))
        return;
    // The texture loader inflates packed pixels and checks every size.
    TextureFile file;
    file.Load(path);
    if (file.GetPixels() != nullptr)
        file.UpdateTexture(m_texture);
}

void MaterialInstance::Apply() const
{
    if (m_pCurrent == nullptr)
        return;
    const Material& m = *m_pCurrent;
    // The diffuse colour is also set as the current GL colour, alongside the material values
    // below.
    glColor4x(m.diffuse[0].GetRaw(), m.diffuse[1].GetRaw(), m.diffuse[2].GetRaw(), m.diffuse[3].GetRaw());
    glMaterialxv(GL_FRONT_AND_BACK, GL_AMBIENT, reinterpret_cast<const GLfixed*>(m.ambient));
    glMaterialxv(GL_FRONT_AND_BACK, GL_DIFFUSE, reinterpret_cast<const GLfixed*>(m.diffuse));
    glMaterialxv(GL_FRONT_AND_BACK, GL_SPECULAR, reinterpret_cast<const GLfixed*>(m.specular));
    glMaterialxv(GL_FRONT_AND_BACK, GL_EMISSION, reinterpret_cast<const GLfixed*>(m.emission));
    // The same shininess goes out for every record.
    glMaterialx(GL_FRONT_AND_BACK, GL_SHININESS, SHININESS);
}

u32 MaterialInstance::GetPriority() const
{
    if (m_pCurrent == nullptr)
        return 0;
    // Decal 1, other 3; transparent adds 4, blended sets bit 8. A transparent blended non-decal
    // gives 3 + 4 = 7, then 7 | 8 = 15; an opaque decal stays 1.
    u32 priority = m_pCurrent->decal != 0 ? 1 : 3;
    if (m_pCurrent->transparent != 0)
        priority += 4;
    if (m_pCurrent->blended != 0)
        priority |= 8;
    return priority;
}
} // namespace il
