#pragma once
// Hand-made models for the drawing tests: one mesh whose one sub-mesh is a 100 x 100
// square (two triangles) in whole model units, posed by two key frames that move it
// 100 units along x and may change its colours and normals; one sequence "Slide"
// through both key frames, 66 ms a key frame.
#include "engine/core/Hash.h"
#include "tools/formats/ModelWriter.h"

#include <cstdint>
#include <string>

namespace rendertest
{
const il::u32 SLIDE = il::HashLiteral("Slide");

// Material flags in the writer's order.
enum eFlag
{
    eWrapU,
    eWrapV,
    eDecal,
    eLit,
    eColours,
    eTransparent,
    eBlended
};

struct QuadPose
{
    int32_t x = 0;      // translation along x, whole units
    uint8_t normal = 5; // table index of every vertex's normal
    uint8_t colour[4] = {255, 255, 255, 255};
    bool ownColours = true; // false: no colour array
};

inline formats::ModelPoseSource MakePose(const QuadPose& q)
{
    formats::ModelPoseSource pose;
    pose.translate[0] = q.x << 16;
    const uint8_t corners[4][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (const auto& c : corners)
    {
        pose.vertices.insert(pose.vertices.end(), {c[0], c[1], 0, q.normal});
        if (q.ownColours)
            pose.colours.insert(pose.colours.end(), {q.colour[0], q.colour[1], q.colour[2], q.colour[3]});
    }
    for (const auto& c : corners)
        pose.texCoords.insert(pose.texCoords.end(), {c[0] == 0 ? 0 : 0x10000, c[1] == 0 ? 0 : 0x10000});
    return pose;
}

inline formats::ModelSource QuadModel(const formats::ModelMaterialSource& material, const QuadPose& first,
                                      const QuadPose& second)
{
    formats::ModelSource model;
    model.materials = {material};
    formats::ModelSubMeshSource square;
    square.triangles = {{{0, 1, 2}, {0, 1, 2}}, {{0, 2, 3}, {0, 2, 3}}};
    model.meshes.resize(1);
    model.meshes[0].subMeshes = {square};
    model.keyFrames.resize(2);
    model.keyFrames[0].meshes = {MakePose(first)};
    model.keyFrames[1].meshes = {MakePose(second)};
    formats::ModelSequenceSource slide;
    slide.id = SLIDE;
    slide.framesPerKeyFrame = 2;
    slide.keyFrames = {0, 1};
    model.sequences = {slide};
    return model;
}

inline formats::ModelMaterialSource MakeMaterial(uint32_t id, const std::string& name, int flag = -1)
{
    formats::ModelMaterialSource material;
    material.id = id;
    material.nameHash = il::HashString(name.c_str());
    if (flag >= 0)
        material.flags[flag] = 1;
    return material;
}
} // namespace rendertest
