/*
 * Keeps a node's position and axes in step with its local-to-world and world-to-local matrices.
 * Setting the position or the axes rebuilds both matrices, while moves and turns multiply both
 * matrices and read the position and axes back. Each change to one matrix is paired with the
 * opposite change to the other.
 */
#include "engine/render3d/Transformable.h"

#include "engine/render3d/SpaceConstants.h"
#include <GLES/gl.h>

namespace il
{
namespace
{
using render3d::ONE;
using render3d::TWO;

void DrawPair(const GLfixed* vertices, const GLfixed* colour, GLenum mode, GLsizei count)
{
    glColor4x(colour[0], colour[1], colour[2], colour[3]);
    // A stride of 12 is three GLfixed per vertex; Store writes the raw 16.16 values that GL_FIXED
    // takes directly.
    glVertexPointer(3, GL_FIXED, 12, vertices);
    glDrawArrays(mode, 0, count);
}

void Store(GLfixed* out, const Vector3& v)
{
    out[0] = v.x.GetRaw();
    out[1] = v.y.GetRaw();
    out[2] = v.z.GetRaw();
}
} // namespace

Transformable::Transformable()
    : m_xAxis(ONE, Fixed(), Fixed()), m_yAxis(Fixed(), ONE, Fixed()), m_zAxis(Fixed(), Fixed(), ONE)
{
    m_inverse.SetIdentity();
    m_transformation.SetIdentity();
}

Matrix4 Transformable::Translation(const Vector3& v)
{
    Matrix4 m;
    m.CreateTranslation(v);
    return m;
}

Matrix4 Transformable::RotationOf(const Quaternion& q)
{
    Matrix4 m;
    q.ToMatrix(m);
    return m;
}

void Transformable::SetPosition(const Vector3& position)
{
    m_position = position;
    UpdateTransformations();
}

void Transformable::SetRotation(const Quaternion& q)
{
    const Matrix4 m = RotationOf(q);
    m_xAxis = m.GetRow(0);
    m_yAxis = m.GetRow(1);
    m_zAxis = m.GetRow(2);
    UpdateTransformations();
}

void Transformable::ClearRotation()
{
    m_xAxis = Vector3(ONE, Fixed(), Fixed());
    m_yAxis = Vector3(Fixed(), ONE, Fixed());
    m_zAxis = Vector3(Fixed(), Fixed(), ONE);
    UpdateTransformations();
}

void Transformable::MoveLocal(const Vector3& v)
{
    m_transformation = m_transformation * Translation(v);
    // The inverse of M*T(v) is T(-v)*M^-1, so the inverse takes the opposite translation on the
    // other side.
    m_inverse = Translation(-v) * m_inverse;
    UpdateAttributes();
}

void Transformable::MoveWorld(const Vector3& v)
{
    m_transformation = Translation(v) * m_transformation;
    m_inverse = m_inverse * Translation(-v);
    UpdateAttributes();
}

void Transformable::RotateLocal(const Quaternion& q) { Turn(q, true); }

void Transformable::RotateWorld(const Quaternion& q) { Turn(q, false); }

void Transformable::Turn(const Quaternion& q, bool local)
{
    const Matrix4 turn = RotationOf(q);
    Matrix4 transposed;
    turn.Transpose(transposed);
    m_transformation = local ? m_transformation * turn : turn * m_transformation;
    m_inverse = local ? transposed * m_inverse : m_inverse * transposed;
    UpdateAttributes();
}

void Transformable::UpdateTransformations()
{
    m_inverse.SetRow(0, m_xAxis, Fixed());
    m_inverse.SetRow(1, m_yAxis, Fixed());
    m_inverse.SetRow(2, m_zAxis, Fixed());
    m_inverse.SetTranslationPortion(Vector3());
    // The transpose of the pure rotation is used as its inverse, which holds only while the axes
    // stay orthonormal.
    m_inverse.Transpose(m_transformation);
    // World to local subtracts the position and then applies the axes; local to world undoes the
    // axes and then adds the position.
    m_inverse = m_inverse * Translation(-m_position);
    m_transformation = Translation(m_position) * m_transformation;
}

void Transformable::UpdateAttributes()
{
    // The axes are read back from the inverse's rows and the position from the transformation's
    // translation, so they follow every move and turn.
    m_xAxis = m_inverse.GetRow(0);
    m_yAxis = m_inverse.GetRow(1);
    m_zAxis = m_inverse.GetRow(2);
    m_position = m_transformation.GetTranslationPortion();
}

void Transformable::ApplyTransformation() { glMultMatrixx(m_transformation.GetRaw()); }

void Transformable::Draw() const
{
    static const GLfixed WHITE[4] = {0x10000, 0x10000, 0x10000, 0x10000};
    static const GLfixed AXIS_COLOURS[3][4] = {
        {0x10000, 0, 0, 0x10000}, {0, 0x10000, 0, 0x10000}, {0, 0, 0x10000, 0x10000}};
    const Vector3* axes[3] = {&m_xAxis, &m_yAxis, &m_zAxis};
    GLfixed vertices[6];
    glEnableClientState(GL_VERTEX_ARRAY);
    Store(vertices, m_position);
    glPointSizex(4 << 16);
    DrawPair(vertices, WHITE, GL_POINTS, 1);
    for (u32 i = 0; i < 3; ++i)
    {
        // Each axis line runs from the position to two units along that axis; afterwards GL's
        // current colour is left at the last axis colour.
        Store(vertices + 3, m_position + *axes[i] * TWO);
        DrawPair(vertices, AXIS_COLOURS[i], GL_LINES, 2);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
}
} // namespace il
