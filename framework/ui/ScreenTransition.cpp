/*
 * Implements the transition singleton. Create builds it, and Initialize loads the model, sizes a
 * power-of-two capture texture from the window size and points the model's capture material at the
 * screen's part of that texture. A start picks fade mode, where the fader does the work, or
 * transition mode, where the model's animation runs while the capture's alpha falls. Update waits
 * out the start delay before advancing either mode. Draw shows the fader or the model. Cleanup
 * runs from Initialize and the destructor, so Initialize can be called again.
 */
#include "framework/ui/ScreenTransition.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/graphics/GraphicsUtil2D.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/render3d/MaterialInstance.h"
#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/ModelManager.h"

#include <GLES/gl.h>

#include <algorithm>

namespace ilfw
{
IL_DEFINE_RTTI(ScreenTransition, "ScreenTransition", il::Window)

ScreenTransition* ScreenTransition::sm_pInstance = nullptr;

namespace
{
const char CAPTURE_MATERIAL_NAME[] = "ScreenCapture";

il::Fixed Ratio(il::u32 numerator, il::u32 denominator)
{
    // Both sides go through signed fixed point; for example Ratio(240, 256) gives 0.9375.
    return il::Fixed(static_cast<il::s32>(numerator)) / il::Fixed(static_cast<il::s32>(denominator));
}
} // namespace

il::u32 ScreenTransition::CaptureTextureSide(il::u32 screenSide)
{
    if (screenSide >= 32768)
        return 0;
    // A zero side returns 1, because the loop never runs; otherwise 320 doubles up to 512 and 240
    // to 256.
    il::u32 size = 1;
    while (size < screenSide)
        size <<= 1;
    return size;
}

void ScreenTransition::Create(const std::string& modelPath)
{
    // A second Create is ignored, even with another model path; Destroy must come first.
    if (sm_pInstance != nullptr)
        return;
    // Initialize runs after construction, so it reads the window size that the constructor set
    // from the screen.
    sm_pInstance = new ScreenTransition();
    sm_pInstance->Initialize(modelPath);
}

void ScreenTransition::Destroy()
{
    delete sm_pInstance;
    // Clearing the pointer lets a later Create build a new instance.
    sm_pInstance = nullptr;
}

ScreenTransition::ScreenTransition()
    : m_uStartDelay(START_DELAY_FRAMES), m_uFramesWaited(0), m_pModelInstance(nullptr), m_pCaptureInstance(nullptr),
      m_pCaptureMaterial(nullptr), m_captureTexture(il::TextureFormat::eRGB), m_uScreenWidth(0), m_uScreenHeight(0),
      m_uTextureWidth(0), m_uTextureHeight(0), m_bCaptured(0), m_bFadeMode(1)
{
    il::Screen* screen = il::ScreenManager::Get();
    SetScreen(screen);
    // Without a screen the size is left as it was, and Initialize then gets 1 x 1 capture
    // textures.
    if (screen != nullptr)
    {
        const il::Rectangle& pixels = screen->GetVirtualPixelRectangle();
        SetSize(il::Vector2(pixels.WholeWidth(), pixels.WholeHeight()));
    }
    SetUpRenderer();
}

void ScreenTransition::SetUpRenderer()
{
    // The model lies flat over the screen in the window's own projection.
    m_renderer.SetLighting(false);
    m_renderer.SetBackFaceCulling(false);
    m_renderer.SetDepthTest(false);
}

ScreenTransition::~ScreenTransition() { Cleanup(); }

void ScreenTransition::Initialize(const std::string& modelPath)
{
    // Cleanup first releases any previous model and texture, so an empty path leaves neither.
    Cleanup();
    if (modelPath.empty())
        return;
    m_modelPath = modelPath;
    m_uScreenWidth = static_cast<il::u32>(m_size.x.ToInt());
    m_uScreenHeight = static_cast<il::u32>(m_size.y.ToInt());
    m_uTextureWidth = CaptureTextureSide(m_uScreenWidth);
    m_uTextureHeight = CaptureTextureSide(m_uScreenHeight);
    // Room for four bytes a texel; the 5-6-5 upload reads the first half.
    m_pixels.assign(static_cast<size_t>(m_uTextureWidth) * m_uTextureHeight * 4, 0);
    // The capture material is looked up through the renderer, so only a model that was added to it
    // can supply one.
    if (LoadModel())
    {
        m_renderer.AddModel(m_pModelInstance);
        SetUpCaptureMaterial();
    }
    // This runs with or without a model; without a capture material it builds the transition's own
    // texture.
    BuildCaptureTexture();
}

void ScreenTransition::PrepareModelInstance(il::ModelInstance& instance, il::u32 screenWidth, il::u32 screenHeight)
{
    il::Material* first = instance.GetMaterial(0);
    if (first != nullptr)
    {
        std::fill(first->diffuse, first->diffuse + 4, il::Fixed(1));
        first->transparent = 1;
        first->vertexColours = 0;
    }
    // For a 320 x 240 screen the depth is 640 and the instance sits at (160, 120, 640).
    const il::s32 depth = static_cast<il::s32>(2 * std::max(screenWidth, screenHeight));
    instance.SetPosition(il::Vector3(il::Fixed(static_cast<il::s32>(screenWidth / 2)),
                                     il::Fixed(static_cast<il::s32>(screenHeight / 2)), il::Fixed(depth)));
}

bool ScreenTransition::LoadModel()
{
    il::ModelManager* models = il::ModelManager::sm_pInstance;
    il::ModelFile* model = nullptr;
    if (models != nullptr)
    {
        models->Load(m_modelPath, 0);
        model = models->GetModel(m_modelPath);
    }
    if (model == nullptr)
    {
        // A missing model is no model: fades and captures go on, nothing is drawn.
        il::AutomationPrintf("ScreenTransition: model \"%s\" missing; transitions draw no model", m_modelPath.c_str());
        return false;
    }
    // The transition owns this instance; ReleaseModelInstance deletes it.
    m_pModelInstance = new il::ModelInstance(model);
    PrepareModelInstance(*m_pModelInstance, m_uScreenWidth, m_uScreenHeight);
    return true;
}

void ScreenTransition::SetUpCaptureMaterial()
{
    m_pCaptureInstance = m_renderer.GetMaterialInstance(il::HashString(CAPTURE_MATERIAL_NAME));
    if (m_pCaptureInstance != nullptr)
        m_pCaptureMaterial = m_pCaptureInstance->GetCurrentMaterial();
    // A zero texture side would make Ratio divide by zero, so the material is left unfitted.
    if (m_pCaptureMaterial == nullptr || m_uTextureWidth == 0 || m_uTextureHeight == 0)
    {
        if (m_pCaptureMaterial == nullptr)
            il::AutomationPrintf("ScreenTransition: model \"%s\" has no material \"%s\"", m_modelPath.c_str(),
                                 CAPTURE_MATERIAL_NAME);
        return;
    }
    FitCaptureMaterial(*m_pCaptureMaterial, m_uScreenWidth, m_uScreenHeight, m_uTextureWidth, m_uTextureHeight);
}

void ScreenTransition::FitCaptureMaterial(il::Material& material, il::u32 screenWidth, il::u32 screenHeight,
                                          il::u32 textureWidth, il::u32 textureHeight)
{
    // The screen lies in the texture's lower-left corner, its top row highest.
    material.textureScaleU = Ratio(screenWidth, textureWidth);
    material.textureScaleV = -Ratio(screenHeight, textureHeight);
    material.textureTranslateU = il::Fixed();
    material.textureTranslateV = Ratio(screenHeight, textureHeight) - il::Fixed(1);
}

il::GLTexture& ScreenTransition::GetCaptureTexture()
{
    return m_pCaptureInstance != nullptr ? m_pCaptureInstance->GetTexture() : m_captureTexture;
}

void ScreenTransition::BuildCaptureTexture()
{
    BuildRGBTexture(GetCaptureTexture(), m_uTextureWidth, m_uTextureHeight, m_pixels.data());
}

void ScreenTransition::BuildRGBTexture(il::GLTexture& texture, il::u32 width, il::u32 height, const void* pixels)
{
    // Free comes first so that a rebuild replaces the old storage instead of keeping it.
    texture.Free();
    texture.Initialize(il::TextureFormat::eRGB);
    texture.Allocate();
    texture.Update(static_cast<il::u16>(width), static_cast<il::u16>(height), il::PixelFormat::eRGB565, pixels);
}

void ScreenTransition::Cleanup()
{
    ReleaseModel();
    m_captureTexture.Free();
    // shrink_to_fit gives the memory back instead of only emptying the vector.
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_bCaptured = 0;
    // The path is cleared only after ReleaseModel, because ReleaseModel needs it to unload the
    // file.
    m_modelPath.clear();
}

void ScreenTransition::ReleaseModelInstance(il::ModelRenderer& renderer, il::ModelInstance*& instance,
                                            il::MaterialInstance*& captureInstance, il::Material*& captureMaterial)
{
    captureInstance = nullptr;
    captureMaterial = nullptr;
    if (instance == nullptr)
        return;
    renderer.RemoveModel(instance);
    // The model file is read before the instance is deleted, since the instance can't be asked
    // afterwards.
    il::ModelFile* model = instance->GetModel();
    delete instance;
    instance = nullptr;
    if (il::ModelManager::sm_pInstance != nullptr)
        il::ModelManager::sm_pInstance->ReleaseModel(model);
}

void ScreenTransition::ReleaseModel()
{
    ReleaseModelInstance(m_renderer, m_pModelInstance, m_pCaptureInstance, m_pCaptureMaterial);
    // The file is this transition's to unload; one that failed to load is cached
    // without data, so it is forgotten as well.
    if (il::ModelManager::sm_pInstance != nullptr && !m_modelPath.empty())
        il::ModelManager::sm_pInstance->UnLoad(m_modelPath);
}

void ScreenTransition::FadeOut(il::u16 ms) { StartFade(false, ms); }

void ScreenTransition::FadeIn(il::u16 ms) { StartFade(true, ms); }

void ScreenTransition::StartFade(bool fadeIn, il::u16 ms)
{
    // Fade mode stops drawing a model animation that is under way, because Draw then shows only
    // the fader.
    m_bFadeMode = 1;
    m_uFramesWaited = 0;
    if (fadeIn)
        m_fader.FadeIn(ms);
    else
        m_fader.FadeOut(ms);
}

void ScreenTransition::Play(const std::string& animationName, il::Fixed decay)
{
    if (m_pModelInstance == nullptr)
    {
        // Without a model the wait is ended at once and the mode stays as it was.
        m_uFramesWaited = m_uStartDelay;
        return;
    }
    m_alphaDecay = decay;
    m_uFramesWaited = 0;
    m_bFadeMode = 0;
    // The capture starts fully visible each time, whatever alpha an earlier play left it at.
    if (m_pCaptureMaterial != nullptr)
        m_pCaptureMaterial->diffuse[3] = il::Fixed(1);
    m_pModelInstance->Play(il::HashString(animationName), 0);
    // Looping is turned off so that IsAnimEnded eventually becomes true and the transition
    // completes.
    m_pModelInstance->SetLooping(false);
}

void ScreenTransition::Capture()
{
    il::GLTexture& texture = GetCaptureTexture();
    // Texture id 0 means there is no storage; nothing is copied and IsCaptured keeps its value.
    if (texture.GetTextureId() == 0)
        return;
    // CopyScreen writes into whichever texture is bound, so binding must come first.
    texture.Bind();
    CopyScreen();
    il::GLTexture::UnBind();
    m_bCaptured = 1;
}

bool ScreenTransition::IsTransitionComplete() const
{
    if (m_bFadeMode)
        return m_fader.IsFadeComplete();
    return m_pModelInstance == nullptr || m_pModelInstance->IsAnimEnded();
}

bool ScreenTransition::IsFadedOrTransitioning() const
{
    if (m_bFadeMode)
        return !m_fader.IsFadeComplete() || m_fader.GetLevel() != 0;
    return m_pModelInstance != nullptr && !m_pModelInstance->IsAnimEnded();
}

void ScreenTransition::Update(il::u32 ms)
{
    // A complete transition advances nothing, not even the start wait.
    if (IsTransitionComplete())
        return;
    // The first five Update calls after a start only count frames.
    if (m_uFramesWaited < m_uStartDelay)
    {
        ++m_uFramesWaited;
        return;
    }
    if (m_bFadeMode)
    {
        m_fader.Update(ms);
        return;
    }
    if (m_pCaptureMaterial != nullptr)
    {
        il::Fixed& alpha = m_pCaptureMaterial->diffuse[3];
        // With a decay of 0.001 and 16 ms frames, alpha falls by 0.016 a frame and reaches 0 after
        // about 63 frames; it is clamped there.
        alpha -= m_alphaDecay * il::Fixed(static_cast<il::s32>(ms));
        if (alpha < 0)
            alpha = il::Fixed();
    }
    // The renderer's update is what advances the model's animation toward IsAnimEnded.
    m_renderer.Update(ms);
}

void ScreenTransition::Draw()
{
    if (!m_bFadeMode)
    {
        if (m_pModelInstance != nullptr && !m_pModelInstance->IsAnimEnded())
            DrawModel();
        return;
    }
    // The level, not the ramp's target, tells whether anything covers the screen: an
    // instant fade out sets only the level.
    if (m_fader.GetLevel() == 0 && m_fader.IsFadeComplete())
        return;
    il::ApplyOrthographicProjection(this, il::Fixed(), il::Fixed(-1000));
    m_fader.Draw();
}

void ScreenTransition::DrawModel()
{
    // With left 0, right width, bottom height and top 0, y grows downward in screen pixels;
    // glOrthox takes raw fixed-point values.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthox(0, m_size.x.GetRaw(), m_size.y.GetRaw(), 0, 0, il::Fixed(-1000).GetRaw());
    glMatrixMode(GL_MODELVIEW);
    m_renderer.Draw();
}
} // namespace ilfw
