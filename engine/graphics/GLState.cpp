/*
 * Keeps a readable record of fixed-function GL state for diagnostics: an on/off entry per
 * capability named in FLAG_NAMES, the current matrix mode with its name, and per-mode stacks of 4
 * × 4 matrices read back from GL as 16.16 values. PushMatrix reads a mode's current matrix,
 * PopMatrix drops the top of a mode's stack, and Update replaces that top with a fresh read.
 * glGetMatrixMode only records the mode and issues no GL call.
 */
#include "engine/graphics/GLState.h"

#include <GLES/gl.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace il
{
// Index i names m_flags[i]; UpdateFlagString pairs them by position, so both must keep the same
// order and FLAG_COUNT entries.
const char* const GLState::FLAG_NAMES[GLState::FLAG_COUNT] = {"GL_ALPHA_TEST",
                                                              "GL_BLEND",
                                                              "GL_COLOR_LOGIC_OP",
                                                              "GL_CLIP_PLANEi",
                                                              "GL_COLOR_MATERIAL",
                                                              "GL_CULL_FACE",
                                                              "GL_DEPTH_TEST",
                                                              "GL_DITHER",
                                                              "GL_FOG",
                                                              "GL_LIGHT0",
                                                              "GL_LIGHT1",
                                                              "GL_LIGHT2",
                                                              "GL_LIGHT3",
                                                              "GL_LIGHT4",
                                                              "GL_LIGHT5",
                                                              "GL_LIGHT6",
                                                              "GL_LIGHT7",
                                                              "GL_LIGHTING",
                                                              "GL_LINE_SMOOTH",
                                                              "GL_MULTISAMPLE",
                                                              "GL_NORMALIZE",
                                                              "GL_POINT_SMOOTH",
                                                              "GL_POINT_SPRITE_OES",
                                                              "GL_POLYGON_OFFSET_FILL",
                                                              "GL_RESCALE_NORMAL",
                                                              "GL_SAMPLE_ALPHA_TO_COVERAGE",
                                                              "GL_SAMPLE_ALPHA_TO_ONE",
                                                              "GL_SAMPLE_COVERAGE",
                                                              "GL_SCISSOR_TEST",
                                                              "GL_STENCIL_TEST",
                                                              "GL_TEXTURE_2D",
                                                              "GL_COLOR_ARRAY",
                                                              "GL_MATRIX_INDEX_ARRAY_OES",
                                                              "GL_NORMAL_ARRAY",
                                                              "GL_POINT_SIZE_ARRAY_OES",
                                                              "GL_TEXTURE_COORD_ARRAY",
                                                              "GL_VERTEX_ARRAY",
                                                              "GL_WEIGHT_ARRAY_OES"};

namespace
{
// For each matrix mode, this holds the glGet query that reads its matrix and the name shown for
// it.
struct MatrixModeRow
{
    u32 mode;
    u32 matrixQuery;
    const char* name;
};
const MatrixModeRow MATRIX_MODES[] = {
    {GL_MODELVIEW, GL_MODELVIEW_MATRIX, "GL_MODELVIEW"},
    {GL_PROJECTION, GL_PROJECTION_MATRIX, "GL_PROJECTION"},
    {GL_TEXTURE, GL_TEXTURE_MATRIX, "GL_TEXTURE"},
};

// A linear search of the three rows; it returns null for any other mode.
const MatrixModeRow* FindMode(u32 mode)
{
    for (const MatrixModeRow& row : MATRIX_MODES)
        if (row.mode == mode)
            return &row;
    return nullptr;
}
} // namespace

GLState::GLState() : m_uMatrixMode(0)
{
    memset(m_flags, 0, sizeof(m_flags));
    m_matrixModeName[0] = '\0';
    m_flagString[0] = '\0';
    InitStacks();
}

void GLState::InitStacks()
{
    GLfixed depth = 0;
    glGetFixedv(GL_MODELVIEW_STACK_DEPTH, &depth);
    if (depth == 1)
        PushMatrix(m_uMatrixMode);
}

void GLState::glGetMatrixMode(u32 mode)
{
    m_uMatrixMode = mode;
    const MatrixModeRow* row = FindMode(mode);
    // An unknown mode is still recorded and shown as "(Unknown matrix mode)"; the name is cut to
    // fit the buffer.
    snprintf(m_matrixModeName, sizeof(m_matrixModeName), "%s", row != nullptr ? row->name : "(Unknown matrix mode)");
}

// Returns the stack kept for a mode, or null for any mode other than the three.
std::vector<StateMatrix4x4>* GLState::StackOf(u32 mode)
{
    switch (mode)
    {
    case GL_MODELVIEW:
        return &m_modelViewStack;
    case GL_PROJECTION:
        return &m_projectionStack;
    case GL_TEXTURE:
        return &m_textureStack;
    default:
        return nullptr;
    }
}

void GLState::PushMatrix(u32 mode)
{
    const MatrixModeRow* row = FindMode(mode);
    if (row == nullptr)
        return;
    StateMatrix4x4 matrix;
    // Reads sixteen 16.16 values, column by column as GL returns them.
    glGetFixedv(row->matrixQuery, matrix.m_values);
    // glGetError returns and clears a pending error, so an error left by any earlier call also
    // cancels this push.
    if (glGetError() != GL_NO_ERROR)
        return;
    // Only the model-view stack is kept; the others are read and dropped.
    if (m_uMatrixMode == GL_MODELVIEW)
        m_modelViewStack.push_back(matrix);
}

void GLState::PopMatrix(u32 mode)
{
    std::vector<StateMatrix4x4>* stack = StackOf(mode);
    // Popping an empty or unknown stack does nothing.
    if (stack != nullptr && !stack->empty())
        stack->pop_back();
}

void GLState::SetIdentity()
{
    std::vector<StateMatrix4x4>* stack = StackOf(m_uMatrixMode);
    if (stack == nullptr)
        return;
    StateMatrix4x4 identity;
    for (u32 i = 0; i < 16; ++i)
        identity.m_values[i] = (i % 5u == 0) ? 0x10000 : 0;
    // The identity is pushed on top; nothing below it is replaced.
    stack->push_back(identity);
}

void GLState::SetMatrix(std::vector<StateMatrix4x4>&, const StateMatrix4x4&) {}

void GLState::Update()
{
    // Refreshes the top entry of the recorded mode; if the new read fails, the old top is gone and
    // nothing takes its place.
    PopMatrix(m_uMatrixMode);
    PushMatrix(m_uMatrixMode);
}

void GLState::UpdateFlagString()
{
    std::ostringstream text;
    // Each set flag's name is followed by ", ", so blending and texturing give "GL_BLEND,
    // GL_TEXTURE_2D, ", trailing separator included.
    for (u32 i = 0; i < FLAG_COUNT; ++i)
        if (m_flags[i] != 0)
            text << FLAG_NAMES[i] << ", ";
    // snprintf cuts the list to the buffer's size.
    snprintf(m_flagString, sizeof(m_flagString), "%s", text.str().c_str());
}
} // namespace il
