#pragma once
// A small hand-made model for the model tests: two materials, two meshes and three key
// frames (mesh 1 has no data in key frame 1), with the sequences "Spin" (key frames 0,
// 1, 2, looping), "Back" (2, 0, looping) and "Hold" (1 alone), all at 30 frames per
// second and two frames per key frame ("Hold" one).
#include "engine/core/Hash.h"
#include "tools/formats/ModelWriter.h"

#include "tests/support/TempFolder.h"

#include <string>

namespace modeltest
{
const il::u32 SPIN = il::HashLiteral("Spin");
const il::u32 BACK = il::HashLiteral("Back");
const il::u32 HOLD = il::HashLiteral("Hold");

inline formats::ModelPoseSource Pose(int k, bool square)
{
    formats::ModelPoseSource pose;
    pose.scale[0] = 0x100; // 1/256 per vertex byte
    pose.translate[1] = k << 16;
    pose.boxMinimum[0] = -((k + 1) << 16);
    pose.boxMinimum[1] = -(1 << 16);
    pose.boxMaximum[0] = (k + 1) << 16;
    pose.boxMaximum[1] = (2 * k) << 16;
    pose.boxMaximum[2] = 0x8000;
    const int vertices = square ? 4 : 3;
    for (int v = 0; v < vertices; ++v)
        pose.vertices.insert(pose.vertices.end(), {uint8_t(10 * v + k), uint8_t(20 * v), uint8_t(k), uint8_t(5 + v)});
    if (square)
    {
        for (int v = 0; v < vertices; ++v)
            pose.colours.insert(pose.colours.end(), {uint8_t(255), uint8_t(50 * k), uint8_t(v), uint8_t(255)});
        for (int t = 0; t < 4; ++t)
            pose.texCoords.insert(pose.texCoords.end(), {(t & 1) << 16, (t >> 1) << 16});
    }
    else
        pose.texCoords = {0x8000, 0x4000};
    return pose;
}

inline formats::ModelSource ThreeKeyFrameModel()
{
    formats::ModelSource model;
    model.materials.resize(2);
    model.materials[0].id = 7;
    model.materials[0].nameHash = il::HashLiteral("ScreenCapture");
    model.materials[0].texture = "Capture";
    model.materials[0].diffuse[3] = 0x8000;
    model.materials[0].flags[4] = 1; // vertex colours
    model.materials[1].id = 9;
    model.materials[1].nameHash = il::HashLiteral("Plain");
    model.materials[1].flags[6] = 1; // blended

    model.meshes.resize(2);
    formats::ModelSubMeshSource square;
    square.material = 0;
    square.triangles = {{{0, 1, 2}, {0, 1, 2}}, {{0, 2, 3}, {0, 2, 3}}};
    model.meshes[0].subMeshes = {square};
    formats::ModelSubMeshSource triangle;
    triangle.material = 1;
    triangle.triangles = {{{0, 1, 2}, {0, 0, 0}}};
    model.meshes[1].subMeshes = {triangle};

    for (int k = 0; k < 3; ++k)
    {
        formats::ModelKeyFrameSource keyFrame;
        keyFrame.meshes = {Pose(k, true), Pose(k, false)};
        keyFrame.meshes[1].present = k != 1;
        model.keyFrames.push_back(keyFrame);
    }
    formats::ModelSequenceSource spin;
    spin.id = SPIN;
    spin.framesPerKeyFrame = 2;
    spin.keyFrames = {0, 1, 2};
    spin.looping = 1;
    formats::ModelSequenceSource back = spin;
    back.id = BACK;
    back.keyFrames = {2, 0};
    formats::ModelSequenceSource hold = spin;
    hold.id = HOLD;
    hold.framesPerKeyFrame = 1;
    hold.keyFrames = {1};
    hold.looping = 0;
    model.sequences = {spin, back, hold};
    return model;
}
} // namespace modeltest
