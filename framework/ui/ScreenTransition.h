#pragma once
// The framework's full-screen transition: a singleton window, opened on top of every
// other, that either fades the screen to black and back (fade mode) or plays an
// animation of its 3D transition model over a texture holding a copy of the screen
// (transition mode). The framework title creates it after the model manager, opens it
// on top and destroys it at leaving; the scene manager's fader items fade through it,
// and the title ignores input while it fades, holds the screen covered or plays.
//
// A start (FadeIn, FadeOut, Play) lets five frames pass before anything moves, so a
// scene change's first frames are not swallowed by a slow frame. A model that cannot
// be loaded leaves the transition without one: fades and captures still work.
#include "engine/core/FixedPoint.h"
#include "engine/graphics/Fader.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Window.h"
#include "engine/render3d/ModelRenderer.h"
#include "framework/ui/ScreenTransition_pf.h"

#include <string>
#include <vector>

namespace il
{
class MaterialInstance;
class ModelInstance;
struct Material;
} // namespace il

namespace ilfw
{
class ScreenTransition : public ScreenTransition_pf, public il::Window
{
    IL_DECLARE_RTTI

public:
    static const il::u32 START_DELAY_FRAMES = 5;

    static ScreenTransition* sm_pInstance;

    // Builds the singleton on the model of that path (empty: no model) unless it exists.
    static void Create(const std::string& modelPath);
    static void Destroy();

    // Loads the model and builds the capture texture; an empty path leaves the
    // transition without either.
    void Initialize(const std::string& modelPath);
    void Cleanup();

    void FadeOut(il::u16 ms);
    void FadeIn(il::u16 ms);
    // Plays the model animation once, taking decay off the capture's alpha per
    // millisecond; without a model it only ends the start wait.
    void Play(const std::string& animationName, il::Fixed decay);
    // Copies the current frame buffer into the capture texture.
    void Capture();

    bool IsTransitionComplete() const;
    // Also true while a finished fade out keeps the screen covered.
    bool IsFadedOrTransitioning() const;

    void Update(il::u32 ms) override;
    void Draw() override;

    bool IsFadeMode() const { return m_bFadeMode != 0; }
    bool IsCaptured() const { return m_bCaptured != 0; }
    bool HasModel() const { return m_pModelInstance != nullptr; }
    const std::string& GetModelPath() const { return m_modelPath; }
    il::ModelInstance* GetModelInstance() const { return m_pModelInstance; }
    il::Material* GetCaptureMaterial() const { return m_pCaptureMaterial; }
    // The texture the screen is copied into: the model's capture material's, else the
    // transition's own; without storage until Initialize.
    il::GLTexture& GetCaptureTexture();
    il::Fader& GetFader() { return m_fader; }

    // Shared with the game's transition, which copies and draws the screen the same way.
    // A capture texture's side for a screen side: the side itself when a power of two,
    // 0 from 32768 on, else the next power of two.
    static il::u32 CaptureTextureSide(il::u32 screenSide);
    // Material 0 white, opaque and without vertex colours; the instance centred on the
    // screen at twice its larger side.
    static void PrepareModelInstance(il::ModelInstance& instance, il::u32 screenWidth, il::u32 screenHeight);
    // A transition's tear-down of its model instance: the capture material is forgotten,
    // the instance taken out of the renderer and deleted and its model file released
    // (it stays cached); all three pointers are cleared. The capture material's texture
    // goes with its last record.
    static void ReleaseModelInstance(il::ModelRenderer& renderer, il::ModelInstance*& instance,
                                     il::MaterialInstance*& captureInstance, il::Material*& captureMaterial);
    // Shows the screen's part of a capture texture upright over the model's surface.
    static void FitCaptureMaterial(il::Material& material, il::u32 screenWidth, il::u32 screenHeight,
                                   il::u32 textureWidth, il::u32 textureHeight);
    // Rebuilds the texture as RGB of that size from a 5-6-5 image.
    static void BuildRGBTexture(il::GLTexture& texture, il::u32 width, il::u32 height, const void* pixels);

private:
    ScreenTransition();
    ~ScreenTransition() override;

    void StartFade(bool fadeIn, il::u16 ms);
    bool LoadModel();
    void SetUpRenderer();
    void SetUpCaptureMaterial();
    void DrawModel();
    void BuildCaptureTexture();
    void ReleaseModel();

    il::u32 m_uStartDelay;
    il::u32 m_uFramesWaited;
    il::Fader m_fader;
    std::string m_modelPath;
    il::ModelInstance* m_pModelInstance;
    il::ModelRenderer m_renderer;
    // Kept with the transition for drawing into its texture; nothing draws into it yet.
    il::RenderTarget m_renderTarget;
    il::MaterialInstance* m_pCaptureInstance;
    il::Material* m_pCaptureMaterial;
    // Takes the captures when the model has no capture material (or there is no model).
    il::GLTexture m_captureTexture;
    il::u32 m_uScreenWidth;
    il::u32 m_uScreenHeight;
    il::u32 m_uTextureWidth;
    il::u32 m_uTextureHeight;
    std::vector<il::u8> m_pixels;
    il::u8 m_bCaptured;
    il::u8 m_bFadeMode;
    il::Fixed m_alphaDecay;
};
} // namespace ilfw
