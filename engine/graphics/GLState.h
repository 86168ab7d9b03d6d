#pragma once
// A debugging shadow of GL's enable flags and matrix stacks: nothing in the system
// builds one; a developer can construct it around a draw to see the state as text.
#include "engine/core/FixedPoint.h"

#include <vector>

namespace il
{
// A 4x4 matrix of 16.16 values in GL's column order.
struct StateMatrix4x4
{
    s32 m_values[16];
};

class GLState
{
public:
    static const u32 FLAG_COUNT = 38;

    GLState();

    void InitStacks();
    // Records the mode and its printable name.
    void glGetMatrixMode(u32 mode);
    void PushMatrix(u32 mode);
    void PopMatrix(u32 mode);
    void SetIdentity();
    void SetMatrix(std::vector<StateMatrix4x4>& stack, const StateMatrix4x4& matrix);
    void Update();
    void UpdateFlagString();

    // One flag per capability or client array, in the order of FLAG_NAMES.
    u8 m_flags[FLAG_COUNT];
    char m_matrixModeName[32];
    char m_flagString[512];
    u32 m_uMatrixMode;
    std::vector<StateMatrix4x4> m_modelViewStack;
    std::vector<StateMatrix4x4> m_projectionStack;
    std::vector<StateMatrix4x4> m_textureStack;

    static const char* const FLAG_NAMES[FLAG_COUNT];

private:
    std::vector<StateMatrix4x4>* StackOf(u32 mode);
};
} // namespace il
