/*
 * Sends one fixed-function GL light's colours to GL and switches it on or off. The derived kinds
 * first send their four-value vector as GL_POSITION, then call the base Apply. The base Apply
 * loads the three colours and enables the light, or only disables it when the flag is zero.
 */
#include "engine/render3d/Light.h"

#include "engine/render3d/SpaceConstants.h"
#include <GLES/gl.h>

namespace il
{
namespace
{
using render3d::RAW_ONE;

void SetColour(Fixed* target, s32 r, s32 g, s32 b, s32 a)
{
    const s32 values[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i)
        target[i] = Fixed::FromRaw(values[i]);
}

// Hands the four Fixed values to the GL calls as raw GLfixed words.
const GLfixed* Raw(const Fixed* values) { return reinterpret_cast<const GLfixed*>(values); }
} // namespace

// The id is an offset from GL_LIGHT0, which GetId subtracts again; a new light starts enabled.
Light::Light(unsigned long id) : m_uLightName(GL_LIGHT0 + static_cast<u32>(id)), m_bEnabled(1)
{
    SetColour(m_ambient, 0x1999, 0x1999, 0x1999, RAW_ONE);
    SetColour(m_diffuse, RAW_ONE, RAW_ONE, RAW_ONE, RAW_ONE);
    SetColour(m_specular, 0, 0, 0, 0);
    SetColour(m_unused, 0, 0, 0, 0);
}

u32 Light::GetId() const { return m_uLightName - GL_LIGHT0; }

void Light::Apply()
{
    if (m_bEnabled == 0)
    {
        glDisable(m_uLightName);
        return;
    }
    glLightxv(m_uLightName, GL_AMBIENT, Raw(m_ambient));
    glLightxv(m_uLightName, GL_DIFFUSE, Raw(m_diffuse));
    glLightxv(m_uLightName, GL_SPECULAR, Raw(m_specular));
    glEnable(m_uLightName);
}

DirectionalLight::DirectionalLight(unsigned long id) : Light(id) { SetColour(m_direction, 0, 0, 0, 0); }

void DirectionalLight::Apply()
{
    // Skipped when disabled, because the base Apply then only turns the light off and the position
    // would go unused.
    if (m_bEnabled != 0)
        glLightxv(m_uLightName, GL_POSITION, Raw(m_direction));
    Light::Apply();
}

PointLight::PointLight(unsigned long id) : Light(id) { SetColour(m_position, 0, 0, 0, RAW_ONE); }

void PointLight::Apply()
{
    if (m_bEnabled != 0)
        glLightxv(m_uLightName, GL_POSITION, Raw(m_position));
    Light::Apply();
}
} // namespace il
