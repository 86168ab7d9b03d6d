#pragma once
// The playing instance of a tile-animation resource: a drawable that an animation
// engine updates, draws and hit-tests, and that game code drives by sequence name.
// It plays one sequence at a time, forward or backward, looping or stopping at the
// end, can be held on a frame, reports per-frame callback values, can be anchored on
// a named point, and carries its own layer states, flips, scale, rotation, alpha and
// colour. Created over shared TileAnimData (which must outlive it) by scenes,
// characters and menus, which own it and add it to their animation engine.
//
// Playback is in TileAnimation.cpp; drawing, layers and geometry queries in
// TileAnimationGeometry.cpp. Internal calls go through the virtual operations, so a
// subclass that overrides one changes the others.
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimInfo.h"
#include "engine/graphics/Animation.h"

#include <memory>

namespace il
{
class TileAnimData;
class TileAnimFrame;

class TileAnimation : public Animation, public AnimInfo
{
public:
    // A layer of the data as this animation shows it.
    struct LayerState
    {
        u32 m_uName;
        Fixed m_depth;
        Fixed m_alpha;
        u8 m_bEnabled;
    };

    // Frame rate of animations constructed afterwards; 12 at start-up.
    static Fixed DefaultFPS;
    static void SetDefaultFramesPerSecond(Fixed fps) { DefaultFPS = fps; }

    explicit TileAnimation(TileAnimData* data);
    ~TileAnimation() override;

    // --- Animation -------------------------------------------------------------------
    void Update(u32 ms) override;
    void Draw() override;
    void DrawBuffered(RenderBuffer2D& batch) override;
    void UnloadOffscreenResources() override;
    bool IsOnScreen(const Rectangle& rect) const override;
    // Whether the world point lies on a tile of the current frame.
    bool HitTest(const Vector2& point) const override;
    // Whether the point lies in the current frame's world bounds rectangle.
    bool HitTestBounds(const Vector2& point) const override;

    // --- Position and anchor ---------------------------------------------------------
    virtual void SetPosition(const Vector3& position);
    void SetPosition(const Vector2& position) { SetPosition(Vector3(position, m_position.z)); }
    void SetPosition(Fixed x, Fixed y) { SetPosition(Vector3(x, y, m_position.z)); }
    void SetPosition(Fixed x, Fixed y, Fixed z) { SetPosition(Vector3(x, y, z)); }
    virtual void SetDepth(Fixed depth);
    const Vector3& GetWorldPosition() const { return m_worldPosition; }
    void SetAnchor(u32 name);
    void SetAnchorEnabled(bool enabled);
    bool IsAnchorEnabled() const { return m_bAnchorOn != 0; }
    void SetAnchorHash(u32 name) override { m_uAnchorHash = name; }
    u32 GetAnchorHash() const { return m_uAnchorHash; }

    // --- Playback --------------------------------------------------------------------
    void SetFramesPerSecond(Fixed fps);
    Fixed GetFramesPerSecond() const { return m_framesPerSecond; }
    Fixed GetFramePeriod() const { return m_framePeriod; }
    void SetPlaybackSpeed(Fixed speed);
    Fixed GetPlaybackSpeed() const { return m_playbackSpeed; }
    void SetLoop(bool loop) { m_bLooping = loop ? 1 : 0; }
    bool IsLooping() const { return m_bLooping != 0; }
    virtual void SetPlaybackForward(bool forward);
    virtual bool IsPlaybackForward() const;

    void Play(u32 name) { Play(name, 0); }
    // A negative start counts back from the last frame and plays backward.
    void Play(u32 name, s32 start);
    void Play(u32 name, s32 start, bool hFlip, bool vFlip);
    // Shows that frame without stepping or callbacks until the next Play.
    void Hold(u32 name, s32 frame, bool hFlip, bool vFlip);
    void Hold(bool hFlip, bool vFlip);
    void Hold(u32 name) { Hold(name, 0, GetHFlip(), GetVFlip()); }
    // Switches sequence without touching speed or direction.
    virtual void PlayAnimSequence(u32 name);
    virtual void SetCurrentFrame(u16 frame);
    virtual void RestartAnimation();
    virtual u16 GetCurrentFrame() const;
    virtual u16 GetTotalFrames();
    virtual bool IsAnimEnded() const;
    virtual u16 GetCurrentSequenceIndex() const;
    u32 GetLastSequenceHash() const { return m_uLastSequenceHash; }

    // --- Callbacks -------------------------------------------------------------------
    u32 GetCallback(u32 name) const override;
    void ClearPendingCallback(u32 name) override;

    // --- Appearance ------------------------------------------------------------------
    virtual void SetHFlip(bool flip);
    virtual void SetVFlip(bool flip);
    virtual bool GetHFlip() const;
    virtual bool GetVFlip() const;
    virtual void SetScale(Fixed scale);
    virtual void SetHScale(Fixed scale);
    virtual void SetVScale(Fixed scale);
    virtual Fixed GetHScale() const;
    virtual Fixed GetVScale() const;
    virtual void SetXRotation(Fixed degrees);
    virtual void SetYRotation(Fixed degrees);
    virtual void SetZRotation(Fixed degrees);
    virtual Fixed GetXRotation() const;
    virtual Fixed GetYRotation() const;
    virtual Fixed GetZRotation() const;
    void SetAlpha(Fixed alpha) override { m_alpha = alpha; }
    Fixed GetAlpha() const { return m_alpha; }
    virtual void SetModulationColor(const Vector3& colour);
    virtual const Vector3& GetModulationColor() const;
    // Fades the modulation colour from one colour to another over ms milliseconds.
    virtual void ModulateColor(const Vector3& from, const Vector3& to, u32 ms);
    void SetRelativeLayering(bool relative) override { m_bRelativeLayering = relative ? 1 : 0; }
    bool GetRelativeLayering() const override { return m_bRelativeLayering != 0; }
    void SetQuarterTexelInset(bool inset) { m_bQuarterTexelInset = inset ? 1 : 0; }
    void EnableZFlip(u32, bool) override {}
    bool IsZFlipEnabled(u32) const override { return false; }

    // --- Layers ----------------------------------------------------------------------
    bool AnimationHasLayer(u32 layer) const override;
    void SetLayerEnabled(u32 layer, bool enabled) override;
    bool GetLayerEnabled(u32 layer) const override;
    void SetLayerDepth(u32 layer, Fixed depth) override;
    Fixed GetLayerDepth(u32 layer) const override;
    virtual void SetLayerAlpha(u32 layer, Fixed alpha);
    virtual Fixed GetLayerAlpha(u32 layer) const;

    // --- Drawing ---------------------------------------------------------------------
    virtual void DrawBillboarded();

    // --- Points, rectangles and hit tests ---------------------------------------------
    // Sequence arguments: AnimFile::CURRENT_SEQUENCE or a sequence name hash. Frame
    // arguments below 0: the current frame.
    bool HasSequence(u32 name) const override;
    bool HasPointSeries(u32 name, u32 sequence) const override;
    const PointSeries* GetPointSeries(u32 name, u32 sequence) const override;
    bool HasPoint(u32 name, s32 frame, u32 sequence) const override;
    Vector3 GetPoint(u32 name, s32 frame, u32 sequence) const override;
    Vector3 GetPoint(const PointSeries* series, s32 frame) const override;
    // The frame's point in animation space.
    virtual Vector3 GetAnimationPoint(const PointSeries* series, s32 frame) const;
    bool HasRectSeries(u32 name, u32 sequence) const override;
    bool HasRect(u32 name, s32 frame, u32 sequence) const override;
    // The world-space box around the frame's rectangle.
    Rectangle GetRect(u32 name, s32 frame, u32 sequence) const override;
    Rectangle GetRect(const RectSeries* series, s32 frame) const override;
    // The frame's rectangle in animation space.
    virtual Rectangle GetLocalRect(u32 name, s32 frame, u32 sequence) const;
    virtual Rectangle GetLocalRect(const RectSeries* series, s32 frame) const;
    virtual Rectangle GetCellBoundingRect() const;
    virtual bool IsPointInFrameTiles(const Vector2* point) const;
    bool HitTestBounds(const Vector2& point, u32 rectName) const;
    bool IntersectsTileAnim(const TileAnimation& other) const;
    bool IntersectsTileAnim(const TileAnimation& other, u32 rectName) const;
    // Writes the intersection of both bounds rectangles (all zero when apart).
    bool GetOverlap(const TileAnimation& other, Rectangle& overlap) const;
    Vector3 VectorAnimationSpaceToWorld(const Vector3& v, s32 frame) const;
    Vector3 VectorWorldSpaceToAnimation(const Vector3& v, s32 frame) const;

    virtual AnimInfo* GetAnimInfo() { return this; }
    TileAnimData* GetTileAnimData() const override { return m_pData; }
    TileAnimFrame* GetFrameHolder() const { return m_pFrameHolder; }

protected:
    u16 ResolveSequence(u32 sequence) const;
    u16 ResolveFrame(s32 frame) const { return frame < 0 ? m_uCurrentFrame : static_cast<u16>(frame); }
    void RefillCallbacks();
    void StepFrame();
    void StepColourFade(u32 ms);
    void RecomputeWorldPosition();
    LayerState* FindLayer(u32 layer);
    const LayerState* FindLayer(u32 layer) const;
    template <typename T>
    void SetLayerField(u32 layer, T LayerState::*field, T value);
    template <typename T>
    T GetLayerField(u32 layer, T LayerState::*field, T absent) const;
    // Red, green and blue clamped to 0..1, and alpha x layer alpha clamped.
    void LayerColour(Fixed layerAlpha, Fixed rgba[4]) const;
    // Loads the current frame and resets the layer cursor; false when nothing is drawn.
    bool PrepareFrame();
    void DrawImmediate(bool billboard);
    void DrawLayersImmediate();

    TileAnimData* m_pData;
    std::unique_ptr<u32[]> m_pCallbackNames;
    std::unique_ptr<u32[]> m_pCallbackValues;
    u16 m_uCurrentFrame;
    Fixed m_frameTimer;
    Fixed m_playbackSpeed;
    Fixed m_basePlaybackSpeed;
    Fixed m_framesPerSecond;
    Fixed m_framePeriod;
    u8 m_bEnded;
    u8 m_bRelativeLayering;
    u8 m_bPlayingForward;
    std::unique_ptr<LayerState[]> m_pLayerStates;
    Fixed m_rotationX;
    Fixed m_rotationY;
    Fixed m_rotationZ;
    Fixed m_hScale;
    Fixed m_vScale;
    s8 m_hFlipSign;
    s8 m_vFlipSign;
    TileAnimFrame* m_pFrameHolder;
    const RectSeries* m_pBoundsSeries;
    u16 m_uCurrentSequence;
    Fixed m_alpha;
    Vector3 m_modulationColour;
    Vector3 m_fadeStart;
    Vector3 m_fadeEnd;
    u32 m_uFadeElapsed;
    u32 m_uFadeDuration;
    Vector3 m_worldPosition;
    u8 m_bAnchorOn;
    u8 m_bLooping;
    u8 m_bQuarterTexelInset;
    u32 m_uLastSequenceHash;
    u32 m_uAnchorHash;
    const PointSeries* m_pAnchorSeries;
};
} // namespace il
