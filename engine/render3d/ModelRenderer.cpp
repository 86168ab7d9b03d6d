/*
 * Draws model instances, an optional sky box and world tiles with OpenGL ES fixed-point calls,
 * grouping their sub-meshes into render batches keyed by material id. Adding an instance or tile
 * registers its materials, creating a batch with a render function for each new id. It then
 * re-sorts the batch list and binds each sub-mesh to its material's batch; removing reverses these
 * steps, and material-change events rebind. Each frame Update moves the sky box, culls against the
 * camera frustum and advances instances, then Draw marks visible bindings, sets GL state, runs the
 * sky-box and main passes and resets state.
 */
#include "engine/render3d/ModelRenderer.h"

#include "engine/core/Debug.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/Frustum.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/World.h"
#include "engine/render3d/WorldTileInstance.h"

#include <GLES/gl.h>

#include "engine/render3d/SpaceConstants.h"
#include <algorithm>
#include <cstring>

namespace il
{
namespace
{
using render3d::RAW_ONE;
const GLfixed LIGHT_MODEL_AMBIENT[4] = {0xE666, 0xE666, 0xE666, RAW_ONE};
const s32 LIGHT_DIFFUSE[4] = {0xFD70, 0xFD70, 0xFD70, RAW_ONE};
const s32 LIGHT_DIRECTION[4] = {static_cast<s32>(0xFFFF8000u), 0xCF1B, 0x4F1B, 0};
// Alpha-tested materials keep what is above 0.01.
const GLfixed ALPHA_REFERENCE = 0x28F;

// The two overloads let DeleteBindingsOf match model bindings by instance and tile bindings by
// tile.
const void* OwnerOf(const ModelSubMeshInstance* binding) { return binding->instance; }
const void* OwnerOf(const TileSubMeshInstance* binding) { return binding->tile; }

// Deletes and unlinks every binding of the owner; erase hands back the following element, so the
// walk neither skips nor revisits one.
template <typename T>
void DeleteBindingsOf(std::list<T*>& bindings, const void* owner)
{
    for (auto it = bindings.begin(); it != bindings.end();)
    {
        if (OwnerOf(*it) == owner)
        {
            delete *it;
            it = bindings.erase(it);
        }
        else
            ++it;
    }
}

// The materials of an instance's model; none for an instance of a model without data.
u32 MaterialCountOf(const ModelInstance* instance)
{
    return instance->GetModel() != nullptr ? instance->GetModel()->GetMaterialCount() : 0;
}

// Zero when the instance has no model, so the mesh loops below do nothing.
u32 MeshCountOf(const ModelInstance* instance)
{
    return instance->GetModel() != nullptr ? instance->GetModel()->GetMeshCount() : 0;
}

// One light shared by every renderer, constructed on the first call; Draw rewrites its diffuse
// colour and direction before each Apply.
DirectionalLight& TheLight()
{
    static DirectionalLight light(0);
    return light;
}
} // namespace

// Lower priority first, then texture name so batches sharing a texture sit next to each other,
// then material id. Example: equal priorities and names with ids 4 and 9 put the id-4 batch first.
bool SortByPriority(const RenderBatch* a, const RenderBatch* b)
{
    if (a->GetPriority() != b->GetPriority())
        return a->GetPriority() < b->GetPriority();
    const Material* ma = a->GetCurrentMaterial();
    const Material* mb = b->GetCurrentMaterial();
    if (ma == nullptr || mb == nullptr)
        return false; // priority 0 both: equal
    const int names = std::strcmp(ma->textureName, mb->textureName);
    if (names != 0)
        return names < 0;
    return ma->id < mb->id;
}

ModelRenderer::ModelRenderer()
    : m_pSkyBox(nullptr), m_pVertexBuffer(new unsigned char[VERTEX_BUFFER_SIZE]), m_pCamera(nullptr),
      m_bDrawAxes(false), m_bDrawBoundingBoxes(false), m_bLighting(true), m_bBackFaceCulling(true), m_bDepthTest(true),
      m_bSmoothShading(true)
{
    // One render function per flag mask below COUNT, so DetermineRenderFunction can index
    // m_functions with any combination of its flags.
    for (u32 mask = 0; mask < RenderFunction::COUNT; ++mask)
        m_functions[mask] = RenderFunction::Create(mask);
}

ModelRenderer::~ModelRenderer()
{
    delete[] m_pVertexBuffer;
    for (RenderBatch* batch : m_batchList)
        delete batch;
    for (RenderFunction* function : m_functions)
        delete function;
}

void ModelRenderer::SortBatches() { m_batchList.sort(SortByPriority); }

void ModelRenderer::RegisterMaterials(ModelInstance* instance)
{
    for (u32 i = 0; i < MaterialCountOf(instance); ++i)
        RegisterMaterial(instance->GetMaterial(i));
}

void ModelRenderer::UnRegisterMaterials(ModelInstance* instance)
{
    for (u32 i = 0; i < MaterialCountOf(instance); ++i)
        UnRegisterMaterial(instance->GetMaterial(i));
}

// Materials are registered before Bind, since Bind skips a sub-mesh whose material has no batch
// yet, and sorting follows because new batches are appended at the end of the list. Listening lets
// OnEventOccurred rebind the instance when a material override changes.
void ModelRenderer::AddModel(ModelInstance* instance)
{
    RegisterMaterials(instance);
    SortBatches();
    instance->AddListener(this);
    m_models.push_back(instance);
    Bind(instance, false);
}

void ModelRenderer::RemoveModel(ModelInstance* instance)
{
    // An instance never added must not take references that others hold.
    if (std::find(m_models.begin(), m_models.end(), instance) == m_models.end())
    {
        AutomationPrintf("ModelRenderer::RemoveModel: instance not added\n");
        return;
    }
    // Bindings go while their batches still exist: UnRegisterMaterial can delete a batch, and
    // UnBind only walks batches left in the list.
    UnBind(instance, false);
    UnRegisterMaterials(instance);
    m_models.remove(instance);
    instance->RemoveListener(this);
}

void ModelRenderer::AddWorldTile(WorldTileInstance* tile)
{
    for (u32 i = 0; i < tile->m_pWorld->GetMaterialCount(); ++i)
        RegisterMaterial(tile->m_pWorld->GetMaterial(i));
    SortBatches();
    tile->AddListener(this);
    m_tiles.push_back(tile);
    Bind(tile);
}

void ModelRenderer::RemoveWorldTile(WorldTileInstance* tile)
{
    if (std::find(m_tiles.begin(), m_tiles.end(), tile) == m_tiles.end())
    {
        AutomationPrintf("ModelRenderer::RemoveWorldTile: tile not added\n");
        return;
    }
    UnBind(tile);
    for (u32 i = 0; i < tile->m_pWorld->GetMaterialCount(); ++i)
        UnRegisterMaterial(tile->m_pWorld->GetMaterial(i));
    m_tiles.remove(tile);
    tile->RemoveListener(this);
}

// The old sky box's bindings and materials go first; null only clears it. The sky box is not put
// in m_models, so Update moves it but neither culls nor animates it unless it was also added with
// AddModel.
void ModelRenderer::SetSkyBox(ModelInstance* instance)
{
    if (m_pSkyBox != nullptr)
    {
        UnBind(m_pSkyBox, true);
        UnRegisterMaterials(m_pSkyBox);
    }
    m_pSkyBox = instance;
    if (instance == nullptr)
        return;
    RegisterMaterials(instance);
    SortBatches();
    Bind(instance, true);
}

// Linear search for a batch whose current material has that name hash; when several match, the
// container's iteration order decides which is returned.
MaterialInstance* ModelRenderer::GetMaterialInstance(unsigned long nameHash)
{
    for (const auto& entry : m_batches)
    {
        const Material* current = entry.second->GetCurrentMaterial();
        if (current != nullptr && current->nameHash == nameHash)
            return entry.second;
    }
    return nullptr;
}

// Materials with the same id share one batch, so two records with id 7 end up in one batch and a
// record with id 8 makes a second. The render function is chosen only when the batch is created,
// from its current material at that moment.
MaterialInstance* ModelRenderer::RegisterMaterial(Material* material)
{
    RenderBatch* batch = GetRenderBatch(material->id);
    if (batch != nullptr)
    {
        batch->AddMaterial(material);
        return batch;
    }
    batch = new RenderBatch();
    batch->AddMaterial(material);
    batch->m_pRenderFunction = DetermineRenderFunction(batch);
    m_batches[material->id] = batch;
    m_batchList.push_back(batch);
    return batch;
}

// The batch is erased from both the map and the list and deleted only when RemoveMaterial returns
// false; an id without a batch is ignored.
void ModelRenderer::UnRegisterMaterial(Material* material)
{
    RenderBatch* batch = GetRenderBatch(material->id);
    if (batch == nullptr || batch->RemoveMaterial(material))
        return;
    m_batches.erase(material->id);
    m_batchList.remove(batch);
    delete batch;
}

RenderBatch* ModelRenderer::GetRenderBatch(unsigned long materialKey)
{
    const auto found = m_batches.find(static_cast<u32>(materialKey));
    return found == m_batches.end() ? nullptr : found->second;
}

// Each material flag sets one bit, transparent and blended both setting BLEND. Example: a
// textured, lit material without the other flags selects m_functions[TEXTURE | NORMALS]; a batch
// without a current material gets mask 0.
RenderFunction* ModelRenderer::DetermineRenderFunction(const MaterialInstance* material)
{
    const Material* m = material->GetCurrentMaterial();
    if (m == nullptr)
        return m_functions[0];
    u32 mask = 0;
    mask |= m->textureName[0] != '\0' ? RenderFunction::TEXTURE : 0;
    mask |= (m->transparent != 0 || m->blended != 0) ? RenderFunction::BLEND : 0;
    mask |= m->decal != 0 ? RenderFunction::DECAL : 0;
    mask |= m->lit != 0 ? RenderFunction::NORMALS : 0;
    mask |= m->vertexColours != 0 ? RenderFunction::COLORS : 0;
    return m_functions[mask];
}

RenderBatch* ModelRenderer::BatchOf(const Material* material)
{
    return material != nullptr ? GetRenderBatch(material->id) : nullptr;
}

// One binding per sub-mesh of each mesh, pointing into the model's own sub-mesh records, so the
// model must outlive its bindings.
void ModelRenderer::Bind(ModelInstance* instance, bool skyBox)
{
    for (u32 m = 0; m < MeshCountOf(instance); ++m)
        for (const ModelSubMesh& subMesh : instance->GetModel()->GetMesh(m)->subMeshes)
        {
            // The instance's material: an override draws with its own batch.
            RenderBatch* batch = BatchOf(instance->GetMaterial(subMesh.materialIndex));
            if (batch == nullptr)
                continue;
            ModelSubMeshInstance* binding = new ModelSubMeshInstance{&subMesh, instance, m, 1};
            (skyBox ? batch->m_skyBoxSubMeshes : batch->m_modelSubMeshes).push_back(binding);
        }
}

// Deletes every binding of the instance from the chosen list of every batch, whichever material it
// was bound under.
void ModelRenderer::UnBind(ModelInstance* instance, bool skyBox)
{
    for (RenderBatch* batch : m_batchList)
        DeleteBindingsOf(skyBox ? batch->m_skyBoxSubMeshes : batch->m_modelSubMeshes, instance);
}

// A tile sub-mesh whose world material has no batch is left unbound.
void ModelRenderer::Bind(WorldTileInstance* tile)
{
    const Tile* record = tile->m_pTile;
    for (u32 i = 0; i < record->subMeshCount; ++i)
    {
        const TileSubMesh& subMesh = record->subMeshes[i];
        RenderBatch* batch = BatchOf(tile->m_pWorld->GetMaterial(subMesh.materialIndex));
        if (batch != nullptr)
            batch->m_tileSubMeshes.push_back(new TileSubMeshInstance{&subMesh, tile, 1});
    }
}

void ModelRenderer::UnBind(WorldTileInstance* tile)
{
    for (RenderBatch* batch : m_batchList)
        DeleteBindingsOf(batch->m_tileSubMeshes, tile);
}

// Every binding of the instance is dropped, the previous material's registration removed and the
// material GetMaterial now returns registered (the override, or the model's own record once the
// override is removed). The instance is then bound again so its sub-meshes land in the right
// batches.
void ModelRenderer::OnEventOccurred(ModelInstance* instance, const EventData* data)
{
    if (data->m_uType != ModelInstance::EVENT_MATERIAL_CHANGED)
        return;
    const ModelEventData* change = static_cast<const ModelEventData*>(data);
    UnBind(instance, false);
    // The batches follow the instance's materials, so the override is what is drawn.
    if (change->previous != nullptr)
        UnRegisterMaterial(change->previous);
    Material* current = instance->GetMaterial(change->materialIndex);
    if (current != nullptr)
        RegisterMaterial(current);
    SortBatches();
    Bind(instance, false);
}

// Tile material changes only rebind; registrations stay as they are.
void ModelRenderer::OnEventOccurred(WorldTileInstance* tile, const EventData* data)
{
    if (data->m_uType != WorldTileInstance::EVENT_MATERIAL_CHANGED)
        return;
    UnBind(tile);
    Bind(tile);
}

// Without a camera nothing is culled. Tiles test their axis-aligned bounds, and instances a sphere
// of their bounding radius around their position.
void ModelRenderer::PerformCulling()
{
    for (WorldTileInstance* tile : m_tiles)
        tile->m_bCulled = m_pCamera != nullptr && !m_pCamera->GetFrustum().ContainsAxisAlignedBox(tile->m_boundsBox);
    for (ModelInstance* instance : m_models)
    {
        const bool inside = m_pCamera == nullptr || m_pCamera->GetFrustum().ContainsSphere(
                                                        instance->GetPosition(), instance->GetBoundingRadius());
        instance->SetCulled(!inside);
    }
}

// The sky box follows the camera before culling and animation, so it stays centred on the viewer.
void ModelRenderer::Update(unsigned long elapsedMs)
{
    if (m_pSkyBox != nullptr && m_pCamera != nullptr)
        m_pSkyBox->SetPosition(m_pCamera->GetPosition());
    PerformCulling();
    for (ModelInstance* instance : m_models)
        instance->Update(static_cast<u32>(elapsedMs));
}

// The playing pair's first key frame must have data for the mesh, and so must its second unless
// that one is unset.
bool ModelRenderer::IsVisible(const ModelSubMeshInstance* binding) const
{
    const ModelInstance* instance = binding->instance;
    if (instance->GetCulled() || !instance->GetVisible() || !instance->IsMeshEnabled(binding->meshIndex))
        return false;
    const FrameTupple& playing = instance->GetPlayingPair();
    return GetMeshRenderData(&playing, true, binding->meshIndex) != nullptr &&
           (playing.second == nullptr || GetMeshRenderData(&playing, false, binding->meshIndex) != nullptr);
}

// Recomputes each model and tile binding's visible flag and marks a batch in use when any of them
// is visible; DrawMainPass skips batches not in use.
void ModelRenderer::CalculateBatchUsage()
{
    for (RenderBatch* batch : m_batchList)
    {
        batch->m_bInUse = false;
        for (ModelSubMeshInstance* binding : batch->m_modelSubMeshes)
        {
            binding->visible = IsVisible(binding) ? 1 : 0;
            batch->m_bInUse = batch->m_bInUse || binding->visible != 0;
        }
        for (TileSubMeshInstance* binding : batch->m_tileSubMeshes)
        {
            binding->visible = (binding->tile->m_bCulled == 0 && binding->tile->m_bVisible != 0) ? 1 : 0;
            batch->m_bInUse = batch->m_bInUse || binding->visible != 0;
        }
    }
}

// Only transparent materials enable the alpha test; a material that is only blended leaves it
// disabled.
void ModelRenderer::SetAlphaTest(const RenderBatch* batch)
{
    const Material* m = batch->GetCurrentMaterial();
    if (m != nullptr && m->transparent != 0)
    {
        glEnable(GL_ALPHA_TEST);
        glAlphaFuncx(GL_GREATER, ALPHA_REFERENCE);
    }
    else
        glDisable(GL_ALPHA_TEST);
}

// Passes both pairs and the cross-fade weight to the render function. Example: outgoing.t of 0
// gives the first outgoing key frame no weight, so a missing a1 keeps the cross-fade, while a
// missing b1 cancels it since b1 is needed unless t's raw value is 0x10000.
void ModelRenderer::DrawModel(RenderFunction* function, const ModelSubMeshInstance* binding)
{
    const ModelInstance* instance = binding->instance;
    const FrameTupple outgoing = instance->GetOutgoingPair();
    const FrameTupple playing = instance->GetPlayingPair();
    Fixed crossFade = instance->GetCrossFadeFactor();
    const u32 mesh = binding->meshIndex;
    const MeshRenderData* a1 = GetMeshRenderData(&outgoing, true, mesh);
    const MeshRenderData* b1 = GetMeshRenderData(&outgoing, false, mesh);
    // An outgoing pair without data for this mesh where its factor needs it: the
    // playing pair is drawn alone.
    const bool needsA1 = outgoing.t.GetRaw() != 0, needsB1 = outgoing.t.GetRaw() != 0x10000;
    if ((needsA1 && a1 == nullptr) || (needsB1 && b1 == nullptr))
        crossFade = Fixed();
    function->Draw(instance, binding->subMesh, a1, b1, outgoing.t, GetMeshRenderData(&playing, true, mesh),
                   GetMeshRenderData(&playing, false, mesh), playing.t, crossFade);
}

// Depth writes are off, so the sky box leaves the depth buffer to the main pass drawn after it.
// CalculateBatchUsage never touches sky-box bindings and m_bInUse is not checked here, so their
// visible flag keeps the value Bind gave them.
void ModelRenderer::DrawSkyBoxPass()
{
    glDepthMask(GL_FALSE);
    for (RenderBatch* batch : m_batchList)
    {
        if (batch->m_skyBoxSubMeshes.empty())
            continue;
        SetAlphaTest(batch);
        batch->m_pRenderFunction->Begin(batch, m_pVertexBuffer, VERTEX_BUFFER_SIZE);
        for (const ModelSubMeshInstance* binding : batch->m_skyBoxSubMeshes)
            if (binding->visible != 0)
                DrawModel(batch->m_pRenderFunction, binding);
        batch->m_pRenderFunction->End();
    }
}

// Batches come in sorted order and blended materials draw without depth writes. Within a batch,
// tiles are drawn before model sub-meshes, and a tile without render data is skipped.
void ModelRenderer::DrawMainPass()
{
    for (RenderBatch* batch : m_batchList)
    {
        if (!batch->m_bInUse)
            continue;
        const Material* m = batch->GetCurrentMaterial();
        glDepthMask((m != nullptr && m->blended != 0) ? GL_FALSE : GL_TRUE);
        SetAlphaTest(batch);
        RenderFunction* function = batch->m_pRenderFunction;
        function->Begin(batch, m_pVertexBuffer, VERTEX_BUFFER_SIZE);
        for (const TileSubMeshInstance* binding : batch->m_tileSubMeshes)
            if (binding->visible != 0 && binding->tile->m_pRenderData != nullptr)
                function->Draw(binding->tile, binding->subMesh,
                               binding->tile->m_pRenderData + binding->subMesh->vertexOffset);
        for (const ModelSubMeshInstance* binding : batch->m_modelSubMeshes)
            if (binding->visible != 0)
                DrawModel(function, binding);
        function->End();
    }
}

// Visibility is computed first so both passes can skip bindings and batches. The light is reloaded
// from the tables and applied only when lighting is on.
void ModelRenderer::Draw()
{
    CalculateBatchUsage();
    m_bLighting ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
    m_bBackFaceCulling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    m_bDepthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glShadeModel(m_bSmoothShading ? GL_SMOOTH : GL_FLAT);
    glLightModelxv(GL_LIGHT_MODEL_AMBIENT, LIGHT_MODEL_AMBIENT);
    glLightModelx(GL_LIGHT_MODEL_TWO_SIDE, 0);
    DirectionalLight& light = TheLight();
    if (m_bLighting)
    {
        for (int i = 0; i < 4; ++i)
        {
            light.m_diffuse[i] = Fixed::FromRaw(LIGHT_DIFFUSE[i]);
            light.m_direction[i] = Fixed::FromRaw(LIGHT_DIRECTION[i]);
        }
        light.Apply();
    }
    // The modelview matrix is saved around both passes, so what the render functions load into it
    // is discarded afterwards.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (m_pSkyBox != nullptr)
        DrawSkyBoxPass();
    DrawMainPass();
    glPopMatrix();
    // Whatever the flags were, GL is left with flat shading, depth writes on, depth test, culling,
    // lighting, alpha test and the vertex array off; the debug overlays draw in that state.
    glShadeModel(GL_FLAT);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glDisableClientState(GL_VERTEX_ARRAY);
    if (m_bDrawAxes)
        RenderAxes();
    if (m_bDrawBoundingBoxes)
        RenderBoundingBoxes();
}

// The caller must have enabled the vertex array. Each pair of the 24 indices draws one line
// between two of the box's corners, which are read as three fixed-point values per corner.
void ModelRenderer::RenderBoundingBox(const Box& box, const Vector3& colour)
{
    static const GLubyte EDGES[24] = {0, 1, 0, 2, 2, 3, 1, 3, 4, 5, 4, 6, 6, 7, 5, 7, 0, 4, 2, 6, 1, 5, 3, 7};
    glVertexPointer(3, GL_FIXED, 0, box.corners);
    glLineWidthx(RAW_ONE);
    glColor4x(colour.x.GetRaw(), colour.y.GetRaw(), colour.z.GetRaw(), RAW_ONE);
    glDrawElements(GL_LINES, 24, GL_UNSIGNED_BYTE, EDGES);
}

// One line from the origin along each of x, y and z, coloured in the red, green and blue channel
// respectively.
void ModelRenderer::RenderAxes()
{
    static const GLubyte LINE[2] = {0, 1};
    static const GLfixed AXES[3][6] = {{0, 0, 0, RAW_ONE, 0, 0}, {0, 0, 0, 0, RAW_ONE, 0}, {0, 0, 0, 0, 0, RAW_ONE}};
    glLineWidthx(2 * RAW_ONE);
    glEnableClientState(GL_VERTEX_ARRAY);
    for (int axis = 0; axis < 3; ++axis)
    {
        glColor4x(axis == 0 ? RAW_ONE : 0, axis == 1 ? RAW_ONE : 0, axis == 2 ? RAW_ONE : 0, RAW_ONE);
        glVertexPointer(3, GL_FIXED, 0, AXES[axis]);
        glDrawElements(GL_LINES, 2, GL_UNSIGNED_BYTE, LINE);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
}

// Tiles are outlined in the red channel and each mesh of each model in green. A mesh's pose box is
// only offset by the instance position, with no rotation or scale applied.
void ModelRenderer::RenderBoundingBoxes()
{
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    for (const WorldTileInstance* tile : m_tiles)
        RenderBoundingBox(tile->m_boundsBox, Vector3(Fixed(1), Fixed(), Fixed()));
    for (const ModelInstance* instance : m_models)
        for (u32 m = 0; m < MeshCountOf(instance); ++m)
        {
            Volume volume;
            instance->GetMeshBoundingVolumeForCurrentPose(static_cast<int>(m), volume);
            const Vector3& at = instance->GetPosition();
            Box box;
            box.Set(Vector3(volume.minX + at.x, volume.minY + at.y, volume.minZ + at.z),
                    Vector3(volume.maxX + at.x, volume.maxY + at.y, volume.maxZ + at.z));
            RenderBoundingBox(box, Vector3(Fixed(), Fixed(1), Fixed()));
        }
    glDisableClientState(GL_VERTEX_ARRAY);
}
} // namespace il
