#pragma once
// One fixed-function GL light: GL_LIGHT0 + id with ambient, diffuse and specular
// colours, switched on or off by Apply. The directional kind also sends a direction
// toward the light (w 0), the point kind a position (w 1.0), both in the model-view
// space current when Apply runs. The model renderer keeps one directional light.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

namespace il
{
class Light
{
public:
    explicit Light(unsigned long id);

    u32 GetId() const;
    virtual void Apply();

    Fixed m_ambient[4];
    Fixed m_diffuse[4];
    Fixed m_specular[4];
    Fixed m_unused[4];
    u32 m_uLightName; // GL_LIGHT0 + id
    u8 m_bEnabled;
};

class DirectionalLight : public Light
{
public:
    explicit DirectionalLight(unsigned long id);
    void Apply() override;

    Fixed m_direction[4]; // x, y, z toward the light, w = 0
};

class PointLight : public Light
{
public:
    explicit PointLight(unsigned long id);
    void Apply() override;

    Fixed m_position[4]; // x, y, z, w = 1.0
};
} // namespace il
