#pragma once
// Interface of the model renderer's mesh drawers, one per combination of material flags
// (GpuRenderFunction). Between Begin and End a drawer holds one batch's GL state and
// the renderer's shared vertex buffer; the renderer calls the four-frame Draw for every
// visible model sub-mesh and the tile Draw for every visible tile sub-mesh, and the
// four-frame Draw reduces itself to the two- and one-frame draws where its factors are
// exact.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

#include <string>

namespace il
{
class MaterialInstance;
class ModelInstance;
class WorldTileInstance;
struct ModelSubMesh;
struct MeshRenderData;
struct TileSubMesh;

// Which draw bodies ran, and the sub-meshes skipped for unusable data: a debugging
// count that tests read to see the selection at work.
struct RenderFunctionCounts
{
    u32 oneFrame;
    u32 twoFrameVertices;
    u32 twoFrameColours;
    u32 fourFrameVertices;
    u32 fourFrameColours;
    u32 skipped;
};

class RenderFunction
{
public:
    // Material flag bits of the mask that indexes the renderer's table.
    static constexpr u32 TEXTURE = 1;
    static constexpr u32 BLEND = 2;
    static constexpr u32 DECAL = 4;
    static constexpr u32 NORMALS = 8;
    static constexpr u32 COLORS = 16;
    static constexpr u32 COUNT = 32;

    virtual ~RenderFunction() = default;

    virtual void Begin(MaterialInstance* material, unsigned char* buffer, unsigned long size) = 0;
    virtual void End() = 0;
    virtual void Draw(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* a) = 0;
    // t is the weight of a.
    virtual void Draw(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* a,
                      const MeshRenderData* b, Fixed t) = 0;
    // t3 is the weight of the pair (a, b) against (c, d).
    virtual void Draw(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* a,
                      const MeshRenderData* b, Fixed t1, const MeshRenderData* c, const MeshRenderData* d, Fixed t2,
                      Fixed t3) = 0;
    virtual void Draw(const WorldTileInstance* tile, const TileSubMesh* subMesh, const unsigned char* vertices) = 0;
    virtual std::string GetDescription() const = 0;
    virtual u32 GetMask() const = 0;

    // The member of that mask (0 to 31), new; null past 31.
    static RenderFunction* Create(u32 mask);

    static RenderFunctionCounts sm_counts;
};
} // namespace il
