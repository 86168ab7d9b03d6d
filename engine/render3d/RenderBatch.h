#pragma once
// One render batch of the model renderer: the shared state of one material id (the
// batch is its material instance), the render function chosen from the first record's
// flags, and the sub-meshes bound to it, which it owns. Made and deleted by
// ModelRenderer as the first record of its id is registered and the last one goes.
#include "engine/core/Types.h"
#include "engine/render3d/MaterialInstance.h"

#include <list>

namespace il
{
class ModelInstance;
class RenderFunction;
class WorldTileInstance;
struct ModelSubMesh;
struct TileSubMesh;

// One model sub-mesh bound to a batch.
struct ModelSubMeshInstance
{
    const ModelSubMesh* subMesh;
    ModelInstance* instance;
    u32 meshIndex;
    u8 visible; // recomputed by every draw
};

// One world-tile sub-mesh bound to a batch.
struct TileSubMeshInstance
{
    const TileSubMesh* subMesh;
    WorldTileInstance* tile;
    u8 visible;
};

class RenderBatch : public MaterialInstance
{
public:
    RenderBatch() : m_pRenderFunction(nullptr), m_bInUse(true) {}
    ~RenderBatch()
    {
        for (ModelSubMeshInstance* binding : m_skyBoxSubMeshes)
            delete binding;
        for (ModelSubMeshInstance* binding : m_modelSubMeshes)
            delete binding;
        for (TileSubMeshInstance* binding : m_tileSubMeshes)
            delete binding;
    }

    RenderFunction* m_pRenderFunction; // one of the renderer's; not owned
    std::list<ModelSubMeshInstance*> m_skyBoxSubMeshes;
    std::list<ModelSubMeshInstance*> m_modelSubMeshes;
    std::list<TileSubMeshInstance*> m_tileSubMeshes;
    bool m_bInUse;
};
} // namespace il
