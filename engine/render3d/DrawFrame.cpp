/*
 * Turns a mesh key frame into a DrawFrame. It finds the instance model's mesh holding the
 * sub-mesh, has the model resolve the frame's arrays, and checks what the draw needs. It then
 * copies scale and translation as raw 16.16 words. A failure of the arrays or checks is reported
 * to the model and gives false.
 */
#include "engine/render3d/DrawFrame.h"

#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/NormalTable.h"

namespace il
{
namespace
{
bool NormalsInTable(const MeshArrays& arrays)
{
    for (u32 v = 0; v < arrays.vertexCount; ++v)
        if (arrays.vertices[4 * v + 3] >= NORMAL_COUNT)
            return false;
    return true;
}

const char* CheckArrays(const MeshArrays& arrays, const FrameNeeds& needs)
{
    // A null array is a fault only when something would be read from it; with no texture
    // coordinates or no vertices, nothing is.
    if (needs.texCoords && arrays.texCoords == nullptr && arrays.texCoordCount != 0)
        return "texture coordinates missing";
    if (needs.colours && arrays.colours == nullptr && arrays.vertexCount != 0)
        return "vertex colours missing";
    if (needs.normals && !NormalsInTable(arrays))
        return "normal index outside the table";
    return nullptr;
}
} // namespace

bool ResolveDrawFrame(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* frame,
                      const FrameNeeds& needs, DrawFrame& out)
{
    if (frame == nullptr || instance == nullptr || subMesh == nullptr)
        return false;
    const ModelFile* model = instance->GetModel();
    const ModelMesh* mesh = model != nullptr ? model->FindMeshOf(subMesh) : nullptr;
    if (mesh == nullptr)
        return false;
    const char* fault = nullptr;
    if (!model->ResolveMeshArrays(*frame, *mesh, out.arrays))
        fault = "key-frame data not resident";
    else
        fault = CheckArrays(out.arrays, needs);
    if (fault != nullptr)
    {
        model->ReportDrawFault(fault);
        return false;
    }
    const Vector3& scale = frame->scale;
    const Vector3& translate = frame->translate;
    const s32 scales[3] = {scale.x.GetRaw(), scale.y.GetRaw(), scale.z.GetRaw()};
    const s32 translates[3] = {translate.x.GetRaw(), translate.y.GetRaw(), translate.z.GetRaw()};
    for (int axis = 0; axis < 3; ++axis)
    {
        out.scale[axis] = scales[axis];
        out.translate[axis] = translates[axis];
    }
    return true;
}
} // namespace il
