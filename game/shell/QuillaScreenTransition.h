#pragma once
// The game's transition between two scenes: a singleton window, opened on top of the
// others, that keeps two copies of the screen. Capture A is the last frame of the
// scene being left, capture B the first frame of the new one. While it plays, the
// transition model animates with capture B on its "ScreenCapture" surface and capture
// A lies over the whole screen, fading out linearly over the duration. The game scene
// manager uses it in place of a fade for changes into and out of some activities; the
// game title creates it, opens it on top and destroys it at leaving.
//
// The model file is shared with the framework transition, which unloads it: this one
// only releases its reference. Without the model the captures and the overlay fade
// still run and nothing else is drawn.
#include "engine/core/FixedPoint.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/Window.h"
#include "engine/render3d/ModelRenderer.h"

#include <string>

namespace il
{
class MaterialInstance;
class ModelInstance;
struct Material;
} // namespace il

namespace game
{
class QuillaScreenTransition : public il::Window
{
    IL_DECLARE_RTTI

public:
    static QuillaScreenTransition* sm_pInstance;

    // Builds the singleton unless it exists.
    static void Create();
    static void Destroy();

    // Builds both capture textures and the model ("ScreenTransition.mmd" in the
    // model folders).
    void Initialize();
    void Cleanup();

    // Hides the overlay and copies the screen into capture A.
    void CaptureA();
    // Copies the screen into capture B, the model's surface.
    void CaptureB();
    void Capture(il::GLTexture* texture);

    // Plays the model animation once; the transition ends after ms milliseconds.
    void Play(const std::string& animationName, il::u32 ms);

    void Update(il::u32 ms) override;
    void Draw() override;

    bool IsPlaying() const { return m_bPlaying != 0; }
    il::Fixed GetOverlayAlpha() const { return m_overlayAlpha; }
    bool HasModel() const { return m_pModelInstance != nullptr; }
    il::ModelInstance* GetModelInstance() const { return m_pModelInstance; }
    il::Material* GetCaptureMaterial() const { return m_pCaptureMaterial; }
    il::GLTexture* GetCaptureATexture() const { return m_pCaptureA; }
    // The model's capture material's texture, else the transition's own.
    il::GLTexture& GetCaptureBTexture();

private:
    QuillaScreenTransition();
    ~QuillaScreenTransition() override;

    bool LoadModel(il::u32 screenWidth, il::u32 screenHeight);
    void SetUpCaptureMaterial(il::u32 screenWidth, il::u32 screenHeight);
    void DrawOverlay();
    void BuildOverlayQuad();

    il::u8 m_bPlaying;
    il::u32 m_uElapsed;
    il::u32 m_uDuration;
    il::Fixed m_overlayAlpha;
    il::GLTexture* m_pCaptureA;
    il::ModelInstance* m_pModelInstance;
    il::ModelRenderer m_renderer;
    il::MaterialInstance* m_pCaptureInstance;
    il::Material* m_pCaptureMaterial;
    // Takes capture B when there is no capture material to hold it.
    il::GLTexture m_ownCaptureB;
    il::u32 m_uTextureWidth;
    il::u32 m_uTextureHeight;
    // Capture A's quad, built on the first overlay draw: six 16.16 (x, y) pairs and
    // their texture coordinates.
    il::s32 m_overlayVertices[12];
    il::s32 m_overlayTexCoords[12];
    il::u8 m_bOverlayBuilt;
};
} // namespace game
