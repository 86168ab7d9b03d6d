#pragma once
// Draws model instances (and optionally a sky box and world tiles) with fixed-function
// GL, grouped by material: one render batch per material id, drawn in priority order
// (opaque first, blended last) with one Begin, one draw per visible sub-mesh and one End
// each, through one shared 4096-byte vertex buffer. Each frame the owner calls
// Update(ms) and Draw() under its own projection. The screen transitions each own one:
// they add their instance, fetch the "ScreenCapture" material instance to put the
// captured screen into it, and remove the instance before deleting the renderer.
#include "engine/core/Event.h"
#include "engine/core/Types.h"
#include "engine/render3d/RenderBatch.h"
#include "engine/render3d/RenderFunction.h"

#include <list>
#include <map>

namespace il
{
class Camera3D;
struct Box;
class Vector3;

// True when batch a draws before b: lower priority, then texture name (strcmp), then
// material id.
bool SortByPriority(const RenderBatch* a, const RenderBatch* b);

class ModelRenderer : public EventListener<ModelInstance>, public EventListener<WorldTileInstance>
{
public:
    static constexpr unsigned long VERTEX_BUFFER_SIZE = 4096;

    ModelRenderer();
    // Leaves instances and tiles alone: owners remove theirs first.
    ~ModelRenderer() override;
    ModelRenderer(const ModelRenderer&) = delete;
    ModelRenderer& operator=(const ModelRenderer&) = delete;

    void AddModel(ModelInstance* instance);
    void RemoveModel(ModelInstance* instance);
    void AddWorldTile(WorldTileInstance* tile);
    void RemoveWorldTile(WorldTileInstance* tile);
    // Null removes the sky box; the box follows the camera and is drawn first without
    // depth writes.
    void SetSkyBox(ModelInstance* instance);

    // The first batch, by ascending material id, whose current record has that name hash.
    MaterialInstance* GetMaterialInstance(unsigned long nameHash);
    MaterialInstance* RegisterMaterial(Material* material);
    void UnRegisterMaterial(Material* material);
    RenderBatch* GetRenderBatch(unsigned long materialKey);
    RenderFunction* DetermineRenderFunction(const MaterialInstance* material);

    void Bind(ModelInstance* instance, bool skyBox);
    void UnBind(ModelInstance* instance, bool skyBox);
    void Bind(WorldTileInstance* tile);
    void UnBind(WorldTileInstance* tile);

    void OnEventOccurred(ModelInstance* instance, const EventData* data) override;
    void OnEventOccurred(WorldTileInstance* tile, const EventData* data) override;

    void Update(unsigned long elapsedMs);
    void Draw();
    void PerformCulling();
    void CalculateBatchUsage();

    void RenderAxes();
    void RenderBoundingBox(const Box& box, const Vector3& colour);
    void RenderBoundingBoxes();

    void SetCamera(Camera3D* camera) { m_pCamera = camera; }
    void SetLighting(bool on) { m_bLighting = on; }
    void SetBackFaceCulling(bool on) { m_bBackFaceCulling = on; }
    void SetDepthTest(bool on) { m_bDepthTest = on; }
    void SetSmoothShading(bool on) { m_bSmoothShading = on; }
    void SetDrawAxes(bool on) { m_bDrawAxes = on; }
    void SetDrawBoundingBoxes(bool on) { m_bDrawBoundingBoxes = on; }
    const std::list<RenderBatch*>& GetBatches() const { return m_batchList; }
    RenderFunction* GetRenderFunction(u32 mask) const
    {
        return mask < RenderFunction::COUNT ? m_functions[mask] : nullptr;
    }

private:
    void RegisterMaterials(ModelInstance* instance);
    void UnRegisterMaterials(ModelInstance* instance);
    void SortBatches();
    RenderBatch* BatchOf(const Material* material);
    void SetAlphaTest(const RenderBatch* batch);
    void DrawSkyBoxPass();
    void DrawMainPass();
    void DrawModel(RenderFunction* function, const ModelSubMeshInstance* binding);
    bool IsVisible(const ModelSubMeshInstance* binding) const;

    RenderFunction* m_functions[RenderFunction::COUNT];
    ModelInstance* m_pSkyBox;
    std::list<ModelInstance*> m_models;
    std::list<WorldTileInstance*> m_tiles;
    std::map<u32, RenderBatch*> m_batches;
    std::list<RenderBatch*> m_batchList;
    unsigned char* m_pVertexBuffer;
    Camera3D* m_pCamera;
    bool m_bDrawAxes;
    bool m_bDrawBoundingBoxes;
    bool m_bLighting;
    bool m_bBackFaceCulling;
    bool m_bDepthTest;
    bool m_bSmoothShading;
};
} // namespace il
