// TileAnimation: layers, appearance, the batched and immediate drawing paths, and the
// point, rectangle and hit-test queries in animation and world space.
#include "engine/core/FixedMath.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/PixelSnap.h"
#include "engine/graphics/RenderBuffer2D.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimFrame.h"
#include "engine/graphics/TileAnimation.h"

#include <GLES/gl.h>

#include "engine/graphics/GraphicsConstants.h"
#include <algorithm>

namespace il
{
namespace
{
using graphics::ONE;
// The result GetLayerDepth and GetLayerAlpha give for a name that matches no layer, so a missing
// layer is told apart from any depth or alpha a layer holds.
const Fixed NOT_A_LAYER = Fixed::FromRaw(0x7FFFFFFF);

// Immediate drawing's arrays, shared by all tile animations: one glDrawArrays per
// 2,048 tiles of a layer, nothing allocated while drawing.
const u32 IMMEDIATE_TILES = 2048;
// Each tile takes six vertices of two coordinates, so 2,048 tiles fill 24,576 entries; every
// immediate draw refills these arrays from index 0, so one draw must finish its glDrawArrays
// before the next animation writes into them.
GLshort s_immediateVertices[IMMEDIATE_TILES * 6 * 2];
GLfixed s_immediateTexCoords[IMMEDIATE_TILES * 6 * 2];

// Used on colour and alpha: 1.5 becomes 1, and -0.2 becomes 0.
Fixed Clamp01(Fixed value) { return std::min(std::max(value, Fixed()), ONE); }
// floor(c x 255) of a value in 0..1.
u8 ToByte(Fixed value) { return static_cast<u8>((value * 255).ToInt()); }
// Applies a flip sign of -1 or 1 kept in m_hFlipSign or m_vFlipSign; a negative sign mirrors the
// value about 0.
Fixed Signed(Fixed value, s8 sign) { return sign < 0 ? -value : value; }

// The sines and cosines of the three angles; a step whose angle is 0 is skipped.
struct Rotations
{
    // All six sines and cosines are computed even for a zero angle; the flags only decide which
    // steps Forward and Inverse run.
    explicit Rotations(Fixed x, Fixed y, Fixed z)
        : m_bX(x != 0), m_bY(y != 0), m_bZ(z != 0), m_sinX(sin(x)), m_cosX(cos(x)), m_sinY(sin(y)), m_cosY(cos(y)),
          m_sinZ(sin(z)), m_cosZ(cos(z))
    {
    }

    // Each step uses the values from before the step.
    void Forward(Vector3& r) const
    {
        // Forward rotates about Y, then X, then Z, the order in which the immediate path's GL
        // rotations reach a vertex.
        if (m_bY)
            r = Vector3(r.x * m_cosY + r.z * m_sinY, r.y, r.z * m_cosY - r.x * m_sinY);
        if (m_bX)
            r = Vector3(r.x, r.y * m_cosX - r.z * m_sinX, r.y * m_sinX + r.z * m_cosX);
        if (m_bZ)
            r = Vector3(r.x * m_cosZ + r.y * m_sinZ, r.y * m_cosZ - r.x * m_sinZ, r.z);
    }

    // Undoes Forward: it runs the steps in reverse order (Z, X, Y), each with the sine's sign
    // reversed, so Inverse(Forward(r)) gives r back up to fixed-point rounding.
    void Inverse(Vector3& r) const
    {
        if (m_bZ)
            r = Vector3(r.x * m_cosZ - r.y * m_sinZ, r.y * m_cosZ + r.x * m_sinZ, r.z);
        if (m_bX)
            r = Vector3(r.x, r.y * m_cosX + r.z * m_sinX, r.z * m_cosX - r.y * m_sinX);
        if (m_bY)
            r = Vector3(r.x * m_cosY - r.z * m_sinY, r.y, r.z * m_cosY + r.x * m_sinY);
    }

    // False for a zero angle, so an unrotated animation adds no rounding from the multiplications.
    bool m_bX, m_bY, m_bZ;
    Fixed m_sinX, m_cosX, m_sinY, m_cosY, m_sinZ, m_cosZ;
};

// Texture coordinates of one tile: from half a texel inside its left and top edge to a
// quarter texel inside its right and bottom edge (with the inset on).
struct TileTexCoords
{
    // In texture space, the same units as the holder's tile U, V and sizes.
    Fixed left, top, right, bottom;
};

// With the inset off, every edge moves by the quarter texel: left is u + qU and right is u + qU +
// tile U size. With it on, iU and iV move left and top in by a further quarter texel and right and
// bottom back by one.
TileTexCoords TexCoordsOf(const TileAnimFrame& holder, u32 tile, Fixed qU, Fixed qV, Fixed iU, Fixed iV)
{
    const Fixed u = holder.GetTileU(tile);
    const Fixed v = holder.GetTileV(tile);
    return {u + qU + iU, v + qV + iV, u + qU + holder.GetTileUSize() - iU, v + qV + holder.GetTileVSize() - iV};
}
} // namespace

// --- Layers --------------------------------------------------------------------------

const TileAnimation::LayerState* TileAnimation::FindLayer(u32 layer) const
{
    // A linear search over the data's layer count; when two states share a name, the first one
    // wins, and both draw paths run it several times per layer.
    for (u16 i = 0; i < m_pData->GetLayerCount(); ++i)
        if (m_pLayerStates[i].m_uName == layer)
            return &m_pLayerStates[i];
    return nullptr;
}

TileAnimation::LayerState* TileAnimation::FindLayer(u32 layer)
{
    // Reuses the const search; the pointer it returns points into this object's own
    // m_pLayerStates.
    return const_cast<LayerState*>(static_cast<const TileAnimation*>(this)->FindLayer(layer));
}

bool TileAnimation::AnimationHasLayer(u32 layer) const { return FindLayer(layer) != nullptr; }

// A name with no layer is ignored, so setting a state on an unknown layer does nothing and reports
// nothing.
template <typename T>
void TileAnimation::SetLayerField(u32 layer, T LayerState::*field, T value)
{
    if (LayerState* state = FindLayer(layer))
        state->*field = value;
}

// The absent value is the caller's: 0 for the enabled flag, NOT_A_LAYER for depth and alpha.
template <typename T>
T TileAnimation::GetLayerField(u32 layer, T LayerState::*field, T absent) const
{
    const LayerState* state = FindLayer(layer);
    return state != nullptr ? state->*field : absent;
}

void TileAnimation::SetLayerEnabled(u32 layer, bool enabled)
{
    SetLayerField<u8>(layer, &LayerState::m_bEnabled, enabled ? 1 : 0);
}
bool TileAnimation::GetLayerEnabled(u32 layer) const
{
    // An unknown layer reads as disabled, which makes both draw paths skip it.
    return GetLayerField<u8>(layer, &LayerState::m_bEnabled, 0) != 0;
}
void TileAnimation::SetLayerDepth(u32 layer, Fixed depth) { SetLayerField(layer, &LayerState::m_depth, depth); }
Fixed TileAnimation::GetLayerDepth(u32 layer) const { return GetLayerField(layer, &LayerState::m_depth, NOT_A_LAYER); }
void TileAnimation::SetLayerAlpha(u32 layer, Fixed alpha) { SetLayerField(layer, &LayerState::m_alpha, alpha); }
Fixed TileAnimation::GetLayerAlpha(u32 layer) const { return GetLayerField(layer, &LayerState::m_alpha, NOT_A_LAYER); }

// --- Appearance ----------------------------------------------------------------------

void TileAnimation::SetHFlip(bool flip)
{
    // The world position is recomputed after a flip change; the scale and rotation setters below
    // do not recompute it.
    m_hFlipSign = flip ? -1 : 1;
    RecomputeWorldPosition();
}

void TileAnimation::SetVFlip(bool flip)
{
    m_vFlipSign = flip ? -1 : 1;
    RecomputeWorldPosition();
}

bool TileAnimation::GetHFlip() const { return m_hFlipSign < 0; }
bool TileAnimation::GetVFlip() const { return m_vFlipSign < 0; }

void TileAnimation::SetScale(Fixed scale)
{
    m_hScale = scale;
    m_vScale = scale;
}

void TileAnimation::SetHScale(Fixed scale) { m_hScale = scale; }
void TileAnimation::SetVScale(Fixed scale) { m_vScale = scale; }
Fixed TileAnimation::GetHScale() const { return m_hScale; }
Fixed TileAnimation::GetVScale() const { return m_vScale; }
void TileAnimation::SetXRotation(Fixed degrees) { m_rotationX = degrees; }
void TileAnimation::SetYRotation(Fixed degrees) { m_rotationY = degrees; }
void TileAnimation::SetZRotation(Fixed degrees) { m_rotationZ = degrees; }
Fixed TileAnimation::GetXRotation() const { return m_rotationX; }
Fixed TileAnimation::GetYRotation() const { return m_rotationY; }
Fixed TileAnimation::GetZRotation() const { return m_rotationZ; }

// Only the combined alpha is clamped, so an animation alpha of 2 with a layer alpha of 0.25 gives
// 0.5, while 0.5 with 0.5 gives 0.25.
void TileAnimation::LayerColour(Fixed layerAlpha, Fixed rgba[4]) const
{
    rgba[0] = Clamp01(m_modulationColour.x);
    rgba[1] = Clamp01(m_modulationColour.y);
    rgba[2] = Clamp01(m_modulationColour.z);
    rgba[3] = Clamp01(m_alpha * layerAlpha);
}

// --- Drawing -------------------------------------------------------------------------

void TileAnimation::UnloadOffscreenResources()
{
    if (m_pFrameHolder != nullptr)
        m_pFrameHolder->UnloadOffscreenResources();
}

// Checks run in order: no holder, a frame that fails to load, or alpha at or below 0 ends the
// draw; the frame is loaded before the alpha is tested. A frame with no layer blocks moves the
// layer cursor to none, so later layer loops find no valid layer.
bool TileAnimation::PrepareFrame()
{
    TileAnimFrame* holder = m_pFrameHolder;
    if (holder == nullptr || !holder->LoadFrame(m_uCurrentSequence, m_uCurrentFrame) || m_alpha <= 0)
        return false;
    if (holder->GetSequenceEntry()->m_uLayerBlocks == 0)
    {
        holder->ResetLayerCursorToNone();
        return false;
    }
    holder->ResetLayerCursor();
    return true;
}

// Transforms every tile corner on the CPU and appends two triangles per tile to the batch, using
// the texture of the frame PrepareFrame loaded.
void TileAnimation::DrawBuffered(RenderBuffer2D& batch)
{
    if (!PrepareFrame())
        return;
    TileAnimFrame* holder = m_pFrameHolder;
    batch.SetTexture(holder->GetTexture());

    const AnimFile::Header& header = m_pData->GetHeader();
    const Fixed qU = m_pData->GetQuarterTexelU();
    const Fixed qV = m_pData->GetQuarterTexelV();
    const Fixed iU = m_bQuarterTexelInset ? qU : Fixed();
    const Fixed iV = m_bQuarterTexelInset ? qV : Fixed();
    // With relative layering, the animation's z is added to each layer depth; without it, a
    // vertex's z is the layer depth alone.
    const Fixed z0 = m_bRelativeLayering ? m_position.z : Fixed();
    // The anchor of the current frame; with no anchor series or a nil entry it is the origin, so
    // tiles are placed relative to their animation-space origin.
    const Vector3 anchor = GetAnimationPoint(m_pAnchorSeries, m_uCurrentFrame);
    const Rotations rotations(m_rotationX, m_rotationY, m_rotationZ);
    const s32 w = header.m_uTileWidth;
    const s32 h = header.m_uTileHeight;

    // Walks the cursor that PrepareFrame reset, so PrepareFrame must come first.
    for (; holder->IsLayerValid(); holder->AdvanceLayer())
    {
        const u32 layer = holder->GetLayerName();
        const Fixed layerAlpha = GetLayerAlpha(layer);
        // Layers with alpha at or below 0 are skipped before any vertex is written.
        if (!GetLayerEnabled(layer) || layerAlpha <= 0)
            continue;
        Fixed rgba[4];
        LayerColour(layerAlpha, rgba);
        // ToByte truncates: 0.5 becomes 127 and 1 becomes 255.
        const u8 colour[4] = {ToByte(rgba[0]), ToByte(rgba[1]), ToByte(rgba[2]), ToByte(rgba[3])};
        const Fixed depth = GetLayerDepth(layer);
        const u32 tiles = holder->GetLayerTileCount();
        for (u32 tile = 0; tile < tiles; ++tile)
        {
            // The holder's tile index is set before this tile's position and texture are read.
            holder->SetTileIndex(static_cast<u16>(tile));
            const s32 x = holder->GetTileX(tile);
            const s32 y = holder->GetTileY(tile);
            // Corner order: top-left, top-right, bottom-left, bottom-right; the six vertices below
            // depend on it.
            const s32 cornerX[4] = {x, x + w, x, x + w};
            const s32 cornerY[4] = {y, y, y + h, y + h};
            Vector3 corners[4];
            for (u32 c = 0; c < 4; ++c)
            {
                // Anchor, flip, scale (before the rotations on this path), rotate, place.
                Vector3 p(Fixed(cornerX[c]) - anchor.x, Fixed(cornerY[c]) - anchor.y, depth);
                // Example: a corner at x 16 with the anchor at x 8 becomes 8, flipped -8, scaled
                // by 2 -16, then placed at position x 100 gives 84.
                p.x = Signed(p.x, m_hFlipSign);
                p.y = Signed(p.y, m_vFlipSign);
                if (m_hScale != ONE)
                    p.x = p.x * m_hScale;
                if (m_vScale != ONE)
                    p.y = p.y * m_vScale;
                rotations.Forward(p);
                // Only x and y are snapped to pixels; z keeps layer depth plus z0.
                corners[c] = Vector3(SnapToPixel(p.x + m_position.x), SnapToPixel(p.y + m_position.y), p.z + z0);
            }
            const TileTexCoords t = TexCoordsOf(*holder, tile, qU, qV, iU, iV);
            // Two triangles: corners 1, 2, 3 and 3, 2, 4.
            batch.AddVertex(corners[0].x, corners[0].y, corners[0].z, t.left, t.top, colour);
            batch.AddVertex(corners[1].x, corners[1].y, corners[1].z, t.right, t.top, colour);
            batch.AddVertex(corners[2].x, corners[2].y, corners[2].z, t.left, t.bottom, colour);
            batch.AddVertex(corners[2].x, corners[2].y, corners[2].z, t.left, t.bottom, colour);
            batch.AddVertex(corners[1].x, corners[1].y, corners[1].z, t.right, t.top, colour);
            batch.AddVertex(corners[3].x, corners[3].y, corners[3].z, t.right, t.bottom, colour);
        }
    }
}

// Draw and DrawBillboarded share the immediate path and differ only in rotations.
void TileAnimation::Draw() { DrawImmediate(false); }

void TileAnimation::DrawBillboarded() { DrawImmediate(true); }

// The immediate path leaves the transform to GL: unlike the batched path, the scale
// applies after the rotations.
void TileAnimation::DrawImmediate(bool billboard)
{
    // GL applies the matrix calls to vertices in reverse: a vertex first loses the anchor, then is
    // rotated, then scaled with its flip sign, then translated to the position.
    if (!PrepareFrame())
        return;

    const Vector3 anchor = GetAnimationPoint(m_pAnchorSeries, m_uCurrentFrame);
    glPushMatrix();
    // The z translation happens only with relative layering, as z0 does on the batched path.
    glTranslatex(m_position.x.GetRaw(), m_position.y.GetRaw(), m_bRelativeLayering ? m_position.z.GetRaw() : 0);
    // Flip is folded into the scale: a flipped animation at scale 2 uses -2 on that axis.
    glScalex(Signed(m_hScale, m_hFlipSign).GetRaw(), Signed(m_vScale, m_vFlipSign).GetRaw(), ONE.GetRaw());
    if (billboard)
    {
        // Billboarded drawing rotates only about X and Y and leaves out the Z angle.
        glRotatex(m_rotationY.GetRaw(), 0, ONE.GetRaw(), 0);
        glRotatex(m_rotationX.GetRaw(), ONE.GetRaw(), 0, 0);
    }
    else
    {
        // Rotating about -Z reverses the sense of the Z angle; since the call order is Z, X, Y, a
        // vertex is rotated about Y first, then X, then Z, as in Forward.
        glRotatex(m_rotationZ.GetRaw(), 0, 0, -ONE.GetRaw());
        glRotatex(m_rotationX.GetRaw(), ONE.GetRaw(), 0, 0);
        glRotatex(m_rotationY.GetRaw(), 0, ONE.GetRaw(), 0);
    }
    // Applied to vertices before the rotations, so scale and rotation pivot about the anchor.
    glTranslatex(-anchor.x.GetRaw(), -anchor.y.GetRaw(), 0);
    DrawLayersImmediate();
    glPopMatrix();
}

void TileAnimation::DrawLayersImmediate()
{
    TileAnimFrame* holder = m_pFrameHolder;
    // Sets up texture, blending and client arrays once for all layers; the end of this method
    // turns them back off.
    holder->GetTexture()->Bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexCoordPointer(2, GL_FIXED, 0, s_immediateTexCoords);
    glVertexPointer(2, GL_SHORT, 0, s_immediateVertices);
    Fixed rgba[4];
    // Sets a colour using alpha times 1 before any layer; each drawn layer then sets its own.
    LayerColour(ONE, rgba);
    glColor4x(rgba[0].GetRaw(), rgba[1].GetRaw(), rgba[2].GetRaw(), rgba[3].GetRaw());

    const AnimFile::Header& header = m_pData->GetHeader();
    const Fixed qU = m_pData->GetQuarterTexelU();
    const Fixed qV = m_pData->GetQuarterTexelV();
    const Fixed iU = m_bQuarterTexelInset ? qU : Fixed();
    const Fixed iV = m_bQuarterTexelInset ? qV : Fixed();
    for (; holder->IsLayerValid(); holder->AdvanceLayer())
    {
        const u32 layer = holder->GetLayerName();
        const Fixed layerAlpha = GetLayerAlpha(layer);
        if (!GetLayerEnabled(layer) || layerAlpha <= 0)
            continue;
        LayerColour(layerAlpha, rgba);
        glColor4x(rgba[0].GetRaw(), rgba[1].GetRaw(), rgba[2].GetRaw(), rgba[3].GetRaw());
        const Fixed depth = GetLayerDepth(layer);
        // Each layer's depth is a z translation on the current matrix and is taken off again at
        // the layer's end, so depths do not add up across layers.
        glTranslatex(0, 0, depth.GetRaw());
        const u32 tiles = holder->GetLayerTileCount();
        // Tiles go in chunks that fit the shared arrays: 5,000 tiles draw as 2,048, 2,048 and 904.
        for (u32 first = 0; first < tiles; first += IMMEDIATE_TILES)
        {
            const u32 portion = std::min(tiles - first, IMMEDIATE_TILES);
            for (u32 i = 0; i < portion; ++i)
            {
                const u32 tile = first + i;
                const s32 x = holder->GetTileX(tile);
                const s32 y = holder->GetTileY(tile);
                // Tile edges are narrowed to GLshort, so tile positions plus width and height must
                // fit in 16 signed bits.
                const GLshort left = static_cast<GLshort>(x);
                const GLshort top = static_cast<GLshort>(y);
                const GLshort right = static_cast<GLshort>(x + header.m_uTileWidth);
                const GLshort bottom = static_cast<GLshort>(y + header.m_uTileHeight);
                // Same triangle order as the batched path: top-left, top-right, bottom-left, then
                // bottom-left, top-right, bottom-right.
                const GLshort vertices[12] = {left, top,    right, top, left,  bottom,
                                              left, bottom, right, top, right, bottom};
                const TileTexCoords t = TexCoordsOf(*holder, tile, qU, qV, iU, iV);
                const GLfixed texCoords[12] = {t.left.GetRaw(), t.top.GetRaw(),    t.right.GetRaw(),
                                               t.top.GetRaw(),  t.left.GetRaw(),   t.bottom.GetRaw(),
                                               t.left.GetRaw(), t.bottom.GetRaw(), t.right.GetRaw(),
                                               t.top.GetRaw(),  t.right.GetRaw(),  t.bottom.GetRaw()};
                // Written at the tile's place within the chunk, not within the layer, so each
                // chunk starts at index 0.
                std::copy(vertices, vertices + 12, s_immediateVertices + i * 12);
                std::copy(texCoords, texCoords + 12, s_immediateTexCoords + i * 12);
            }
            // Six vertices per tile: 904 tiles draw 5,424 vertices.
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(6 * portion));
        }
        glTranslatex(0, 0, -depth.GetRaw());
    }

    // Unbinds the texture, clears the array pointers, disables the state enabled above and resets
    // the colour to opaque white.
    GLTexture::UnBind();
    glTexCoordPointer(2, GL_FIXED, 0, nullptr);
    glVertexPointer(2, GL_SHORT, 0, nullptr);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4x(ONE.GetRaw(), ONE.GetRaw(), ONE.GetRaw(), ONE.GetRaw());
}

// --- Sequences, points and rectangles ---------------------------------------------------

u16 TileAnimation::ResolveSequence(u32 sequence) const
{
    // CURRENT_SEQUENCE selects the playing sequence; any other value is looked up by name in the
    // shared data.
    return sequence == AnimFile::CURRENT_SEQUENCE ? m_uCurrentSequence : m_pData->GetSequenceIndexByName(sequence);
}

bool TileAnimation::HasSequence(u32 name) const { return m_pData->HasSequence(name); }

const PointSeries* TileAnimation::GetPointSeries(u32 name, u32 sequence) const
{
    return m_pData->GetPointSeries(ResolveSequence(sequence), name);
}

bool TileAnimation::HasPointSeries(u32 name, u32 sequence) const { return GetPointSeries(name, sequence) != nullptr; }

bool TileAnimation::HasPoint(u32 name, s32 frame, u32 sequence) const
{
    const PointSeries* series = GetPointSeries(name, sequence);
    // A series that exists but holds a nil entry on that frame reports no point.
    return series != nullptr && !series->GetFrame(ResolveFrame(frame)).IsNil();
}

// Returns the raw entry with z 0 and no transform; a missing series or nil entry gives the origin,
// which is what anchor users get without an anchor.
Vector3 TileAnimation::GetAnimationPoint(const PointSeries* series, s32 frame) const
{
    if (series == nullptr)
        return Vector3();
    const PointEntry p = series->GetFrame(ResolveFrame(frame));
    return p.IsNil() ? Vector3() : Vector3(Fixed(p.x), Fixed(p.y), Fixed());
}

Vector3 TileAnimation::GetPoint(u32 name, s32 frame, u32 sequence) const
{
    return GetPoint(GetPointSeries(name, sequence), frame);
}

// The anchor of the current frame is used whatever frame is asked.
Vector3 TileAnimation::GetPoint(const PointSeries* series, s32 frame) const
{
    // The entry is read from the frame asked for, and z starts at the animation's z.
    if (series == nullptr)
        return Vector3();
    const PointEntry p = series->GetFrame(ResolveFrame(frame));
    if (p.IsNil())
        return Vector3();
    return VectorAnimationSpaceToWorld(Vector3(Fixed(p.x), Fixed(p.y), m_position.z), m_uCurrentFrame);
}

bool TileAnimation::HasRectSeries(u32 name, u32 sequence) const
{
    return m_pData->GetRectSeries(ResolveSequence(sequence), name) != nullptr;
}

bool TileAnimation::HasRect(u32 name, s32 frame, u32 sequence) const
{
    const RectSeries* series = m_pData->GetRectSeries(ResolveSequence(sequence), name);
    if (series == nullptr)
        return false;
    const RectEntry r = series->GetFrame(ResolveFrame(frame));
    // An entry counts as present when its left and right differ, so a zero-width rectangle reads
    // as absent here.
    return r.left != r.right;
}

Rectangle TileAnimation::GetLocalRect(u32 name, s32 frame, u32 sequence) const
{
    return GetLocalRect(m_pData->GetRectSeries(ResolveSequence(sequence), name), frame);
}

// No flip, scale, rotation or position is applied; this is the stored rectangle.
Rectangle TileAnimation::GetLocalRect(const RectSeries* series, s32 frame) const
{
    if (series == nullptr)
        return Rectangle();
    const RectEntry r = series->GetFrame(ResolveFrame(frame));
    if (r.IsNil())
        return Rectangle();
    return Rectangle(Fixed(r.left), Fixed(r.top), Fixed(r.right), Fixed(r.bottom));
}

Rectangle TileAnimation::GetRect(u32 name, s32 frame, u32 sequence) const
{
    return GetRect(m_pData->GetRectSeries(ResolveSequence(sequence), name), frame);
}

// Transforms all four corners and returns the box enclosing them, so a flip that swaps left and
// right still yields left <= right, and a 10 by 10 rectangle rotated 45 degrees gives a box about
// 14.1 wide.
Rectangle TileAnimation::GetRect(const RectSeries* series, s32 frame) const
{
    if (series == nullptr)
        return Rectangle();
    const s32 f = ResolveFrame(frame);
    const RectEntry r = series->GetFrame(static_cast<u16>(f));
    if (r.IsNil())
        return Rectangle();
    const Vector3 corners[4] = {VectorAnimationSpaceToWorld(Vector3(Fixed(r.left), Fixed(r.top), Fixed()), f),
                                VectorAnimationSpaceToWorld(Vector3(Fixed(r.right), Fixed(r.top), Fixed()), f),
                                VectorAnimationSpaceToWorld(Vector3(Fixed(r.left), Fixed(r.bottom), Fixed()), f),
                                VectorAnimationSpaceToWorld(Vector3(Fixed(r.right), Fixed(r.bottom), Fixed()), f)};
    // Starts as corner 0's point so Include only grows it; including corner 0 again changes
    // nothing.
    Rectangle box(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const Vector3& c : corners)
        box.Include(Rectangle(c.x, c.y, c.x, c.y));
    return box;
}

Rectangle TileAnimation::GetCellBoundingRect() const
{
    // Without a bounds series the box is one unit square at the position.
    if (m_pBoundsSeries != nullptr)
        return GetRect(m_pBoundsSeries, m_uCurrentFrame);
    return Rectangle(m_position.x, m_position.y, m_position.x + ONE, m_position.y + ONE);
}

// --- Spaces --------------------------------------------------------------------------

Vector3 TileAnimation::VectorAnimationSpaceToWorld(const Vector3& v, s32 frame) const
{
    // Scale and rotation pivot about the flipped anchor, which is added back before the world
    // position; example: v x 10, anchor x 4, scale 2 gives 10 - 4 = 6, times 2 = 12, plus 4 = 16,
    // plus world x.
    const Vector3 a = GetAnimationPoint(m_pAnchorSeries, frame);
    const Vector3 fa(Signed(a.x, m_hFlipSign), Signed(a.y, m_vFlipSign), Fixed());
    Vector3 r(Signed(v.x, m_hFlipSign), Signed(v.y, m_vFlipSign), v.z);
    r -= fa;
    if (m_hScale != ONE)
        r.x = r.x * m_hScale;
    if (m_vScale != ONE)
        r.y = r.y * m_vScale;
    Rotations(m_rotationX, m_rotationY, m_rotationZ).Forward(r);
    return r + fa + m_worldPosition;
}

// Reverses VectorAnimationSpaceToWorld step by step: world x + 16 loses world x and the anchor to
// give 12, divided by 2 gives 6, plus 4 gives 10.
Vector3 TileAnimation::VectorWorldSpaceToAnimation(const Vector3& v, s32 frame) const
{
    const Vector3 a = GetAnimationPoint(m_pAnchorSeries, frame);
    const Vector3 fa(Signed(a.x, m_hFlipSign), Signed(a.y, m_vFlipSign), Fixed());
    Vector3 r = v - m_worldPosition - fa;
    // A zero scale maps that axis to 0 instead of dividing by zero.
    if (m_hScale == 0)
        r.x = 0;
    else if (m_hScale != ONE)
        r.x = r.x / m_hScale;
    if (m_vScale == 0)
        r.y = 0;
    else if (m_vScale != ONE)
        r.y = r.y / m_vScale;
    Rotations(m_rotationX, m_rotationY, m_rotationZ).Inverse(r);
    r += fa;
    return Vector3(Signed(r.x, m_hFlipSign), Signed(r.y, m_vFlipSign), r.z);
}

// --- Hit tests and overlap -------------------------------------------------------------

bool TileAnimation::IsOnScreen(const Rectangle& rect) const
{
    // Uses the bounds series chosen at setup; with none, the box tested is the default Rectangle.
    return GetRect(m_pBoundsSeries, m_uCurrentFrame).Overlaps(rect);
}

bool TileAnimation::HitTest(const Vector2& point) const { return IsPointInFrameTiles(&point); }

bool TileAnimation::HitTestBounds(const Vector2& point) const { return HitTestBounds(point, AnimFile::BOUNDS_RECT); }

bool TileAnimation::HitTestBounds(const Vector2& point, u32 rectName) const
{
    // Frame -1 resolves to the current frame in the playing sequence.
    return GetRect(rectName, -1, AnimFile::CURRENT_SEQUENCE).Contains(point.x, point.y);
}

// The tiles' squares count, not their pixels: transparent parts of a tile are hits.
bool TileAnimation::IsPointInFrameTiles(const Vector2* point) const
{
    TileAnimFrame* holder = m_pFrameHolder;
    if (holder == nullptr || !holder->HasFrame())
        return false;
    // The cheap world-box test runs first; a zero box rejects every point.
    const Rectangle bounds = GetRect(AnimFile::BOUNDS_RECT, -1, AnimFile::CURRENT_SEQUENCE);
    if (bounds.IsZero() || !bounds.Contains(point->x, point->y))
        return false;
    // The point is taken into animation space through the current frame's anchor and truncated to
    // whole units.
    const Vector3 local = VectorWorldSpaceToAnimation(Vector3(point->x, point->y, Fixed()), -1);
    const s32 lx = local.x.ToInt();
    const s32 ly = local.y.ToInt();
    const s32 w = m_pData->GetHeader().m_uTileWidth;
    const s32 h = m_pData->GetHeader().m_uTileHeight;
    // Every layer counts, enabled or not and whatever its alpha.
    for (holder->ResetLayerCursor(); holder->IsLayerValid(); holder->AdvanceLayer())
    {
        for (u32 tile = 0; tile < holder->GetLayerTileCount(); ++tile)
        {
            const s32 x = holder->GetTileX(tile);
            const s32 y = holder->GetTileY(tile);
            // Edges are inclusive: a tile at x 0 with width 16 accepts lx 0 through 16, so a point
            // on a shared edge hits both tiles.
            if (x <= lx && lx <= x + w && y <= ly && ly <= y + h)
                return true;
        }
    }
    return false;
}

bool TileAnimation::IntersectsTileAnim(const TileAnimation& other) const
{
    return IntersectsTileAnim(other, AnimFile::BOUNDS_RECT);
}

bool TileAnimation::IntersectsTileAnim(const TileAnimation& other, u32 rectName) const
{
    // Both animations use the same rectangle name, each on its own current frame and sequence.
    return GetRect(rectName, -1, AnimFile::CURRENT_SEQUENCE)
        .Overlaps(other.GetRect(rectName, -1, AnimFile::CURRENT_SEQUENCE));
}

bool TileAnimation::GetOverlap(const TileAnimation& other, Rectangle& overlap) const
{
    const Rectangle a = GetRect(AnimFile::BOUNDS_RECT, -1, AnimFile::CURRENT_SEQUENCE);
    const Rectangle b = other.GetRect(AnimFile::BOUNDS_RECT, -1, AnimFile::CURRENT_SEQUENCE);
    if (!a.Overlaps(b))
    {
        overlap = Rectangle();
        return false;
    }
    // Example: (0, 0, 10, 10) and (5, 5, 20, 20) give (5, 5, 10, 10).
    overlap = Rectangle(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                        std::min(a.bottom, b.bottom));
    return true;
}
} // namespace il
