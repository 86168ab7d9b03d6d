/*
 * A singleton window that copies the screen into two textures and plays a change of scene with
 * them. Initialize sizes both textures from the window size and loads the model. Capture B goes to
 * the model's capture material when one is found, and to an owned texture otherwise. CaptureA must
 * come before the scene changes and CaptureB after it, and both before Play. Play raises the
 * overlay alpha to 1 and starts the model animation. Update then lowers the alpha linearly until
 * the duration ends, and Draw renders the model and then capture A blended over it. Cleanup frees
 * the textures and the model instance and marks the overlay quad for rebuilding.
 */
#include "game/shell/QuillaScreenTransition.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/GraphicsUtil2D.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/render3d/MaterialInstance.h"
#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/ModelManager.h"
#include "framework/ui/ScreenTransition.h"

#include <GLES/gl.h>

#include <vector>

namespace game
{
IL_DEFINE_RTTI(QuillaScreenTransition, "QuillaScreenTransition", il::Window)

QuillaScreenTransition* QuillaScreenTransition::sm_pInstance = nullptr;

namespace
{
const char MODEL_NAME[] = "ScreenTransition.mmd";
const char CAPTURE_MATERIAL_NAME[] = "ScreenCapture";
// Rows of the capture textures above the copied screen, drawn above the top edge.
const il::s32 OVERLAY_ROWS_ABOVE = 16;
// Texture row 0 at the bottom of the screen.
const il::s32 OVERLAY_TEX_COORDS[12] = {0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0};

// The path stays empty when there is no path registry, and LoadModel reads an empty path as no
// model.
std::string FindModel()
{
    std::string path;
    il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    if (registry != nullptr)
        registry->FindFile(registry->m_vModelsPaths, MODEL_NAME, path);
    return path;
}
} // namespace

void QuillaScreenTransition::Create()
{
    // A second Create is a no-op; after Destroy, Create builds a fresh instance.
    if (sm_pInstance != nullptr)
        return;
    sm_pInstance = new QuillaScreenTransition();
    sm_pInstance->Initialize();
}

void QuillaScreenTransition::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

QuillaScreenTransition::QuillaScreenTransition()
    : m_bPlaying(0), m_uElapsed(0), m_uDuration(0), m_pCaptureA(nullptr), m_pModelInstance(nullptr),
      m_pCaptureInstance(nullptr), m_pCaptureMaterial(nullptr), m_ownCaptureB(il::TextureFormat::eRGB),
      m_uTextureWidth(0), m_uTextureHeight(0), m_overlayVertices(), m_overlayTexCoords(), m_bOverlayBuilt(0)
{
    // Initialize derives the texture sizes from m_size, so the window must be sized here first;
    // with no screen the size is left as it is.
    il::Screen* screen = il::ScreenManager::Get();
    SetScreen(screen);
    if (screen != nullptr)
    {
        const il::Rectangle& pixels = screen->GetVirtualPixelRectangle();
        SetSize(il::Vector2(pixels.WholeWidth(), pixels.WholeHeight()));
    }
    // The model lies flat over the screen in the window's own projection.
    m_renderer.SetLighting(false);
    m_renderer.SetBackFaceCulling(false);
    m_renderer.SetDepthTest(false);
}

QuillaScreenTransition::~QuillaScreenTransition() { Cleanup(); }

void QuillaScreenTransition::Initialize()
{
    // Cleanup first, so that a second Initialize does not leak capture A or the model instance.
    Cleanup();
    const il::u32 screenWidth = static_cast<il::u32>(m_size.x.ToInt());
    const il::u32 screenHeight = static_cast<il::u32>(m_size.y.ToInt());
    m_uTextureWidth = ilfw::ScreenTransition::CaptureTextureSide(screenWidth);
    m_uTextureHeight = ilfw::ScreenTransition::CaptureTextureSide(screenHeight);
    // Four bytes a texel; the 5-6-5 uploads read the first half.
    const std::vector<il::u8> pixels(static_cast<size_t>(m_uTextureWidth) * m_uTextureHeight * 4, 0);

    m_pCaptureA = new il::GLTexture(il::TextureFormat::eRGB);
    // Both captures start as zero-filled textures of the same size.
    ilfw::ScreenTransition::BuildRGBTexture(*m_pCaptureA, m_uTextureWidth, m_uTextureHeight, pixels.data());
    if (LoadModel(screenWidth, screenHeight))
    {
        m_renderer.AddModel(m_pModelInstance);
        SetUpCaptureMaterial(screenWidth, screenHeight);
    }
    // Capture B is built after SetUpCaptureMaterial because GetCaptureBTexture only picks the
    // material's texture once that instance is found; built earlier, the pixels would go to
    // m_ownCaptureB.
    ilfw::ScreenTransition::BuildRGBTexture(GetCaptureBTexture(), m_uTextureWidth, m_uTextureHeight, pixels.data());
}

bool QuillaScreenTransition::LoadModel(il::u32 screenWidth, il::u32 screenHeight)
{
    const std::string path = FindModel();
    il::ModelManager* models = il::ModelManager::sm_pInstance;
    il::ModelFile* model = nullptr;
    if (models != nullptr && !path.empty())
    {
        models->Load(path, 0);
        model = models->GetModel(path);
    }
    if (model == nullptr)
    {
        // The captures and the overlay fade go on without the model.
        il::AutomationPrintf("QuillaScreenTransition: no model \"%s\"; transitions only fade", MODEL_NAME);
        return false;
    }
    // The instance is owned here and released in Cleanup through ReleaseModelInstance.
    m_pModelInstance = new il::ModelInstance(model);
    ilfw::ScreenTransition::PrepareModelInstance(*m_pModelInstance, screenWidth, screenHeight);
    return true;
}

void QuillaScreenTransition::SetUpCaptureMaterial(il::u32 screenWidth, il::u32 screenHeight)
{
    // The lookup goes through the renderer, so the model must already be added to it, as
    // Initialize does before calling this.
    m_pCaptureInstance = m_renderer.GetMaterialInstance(il::HashString(CAPTURE_MATERIAL_NAME));
    if (m_pCaptureInstance != nullptr)
        m_pCaptureMaterial = m_pCaptureInstance->GetCurrentMaterial();
    if (m_pCaptureMaterial == nullptr)
    {
        il::AutomationPrintf("QuillaScreenTransition: model has no material \"%s\"", CAPTURE_MATERIAL_NAME);
        return;
    }
    // With a texture side of 0 the material is left unfitted.
    if (m_uTextureWidth != 0 && m_uTextureHeight != 0)
        ilfw::ScreenTransition::FitCaptureMaterial(*m_pCaptureMaterial, screenWidth, screenHeight, m_uTextureWidth,
                                                   m_uTextureHeight);
}

il::GLTexture& QuillaScreenTransition::GetCaptureBTexture()
{
    return m_pCaptureInstance != nullptr ? m_pCaptureInstance->GetTexture() : m_ownCaptureB;
}

void QuillaScreenTransition::Cleanup()
{
    delete m_pCaptureA;
    m_pCaptureA = nullptr;
    // The model file stays cached: the framework transition unloads it.
    ilfw::ScreenTransition::ReleaseModelInstance(m_renderer, m_pModelInstance, m_pCaptureInstance, m_pCaptureMaterial);
    m_ownCaptureB.Free();
    // Capture A is rebuilt, possibly at a new size, so the quad is built again on the next overlay
    // draw.
    m_bOverlayBuilt = 0;
}

void QuillaScreenTransition::CaptureA()
{
    // With alpha 0, Draw lays no capture over the screen until Play sets it back to 1.
    m_overlayAlpha = il::Fixed();
    Capture(m_pCaptureA);
}

void QuillaScreenTransition::CaptureB() { Capture(&GetCaptureBTexture()); }

void QuillaScreenTransition::Capture(il::GLTexture* texture)
{
    // A texture that was never built has id 0 and is skipped; capture A is null after Cleanup.
    if (texture == nullptr || texture->GetTextureId() == 0)
        return;
    texture->Bind();
    // CopyScreen copies into the texture bound just before it, so the bind must come first.
    ilfw::ScreenTransition_pf::CopyScreen();
    il::GLTexture::UnBind();
}

void QuillaScreenTransition::Play(const std::string& animationName, il::u32 ms)
{
    m_uDuration = ms;
    m_uElapsed = 0;
    // The overlay starts fully opaque, so the first frame still shows the old scene; the capture
    // material is made opaque as well.
    m_overlayAlpha = il::Fixed(1);
    if (m_pCaptureMaterial != nullptr)
        m_pCaptureMaterial->diffuse[3] = il::Fixed(1);
    if (m_pModelInstance != nullptr)
    {
        m_pModelInstance->Play(il::HashString(animationName), 0);
        m_pModelInstance->SetLooping(false);
    }
    m_bPlaying = 1;
}

void QuillaScreenTransition::Update(il::u32 ms)
{
    if (!m_bPlaying)
        return;
    m_renderer.Update(ms);
    m_uElapsed += ms;
    // The duration alone ends the transition, whatever the model animation does.
    if (m_uElapsed >= m_uDuration)
    {
        m_bPlaying = 0;
        m_overlayAlpha = il::Fixed();
        return;
    }
    // elapsed / duration as 16.16, widened so that no duration overflows it.
    const il::u64 played = (static_cast<il::u64>(m_uElapsed) << 16) / m_uDuration;
    m_overlayAlpha = il::Fixed(1) - il::Fixed::FromRaw(static_cast<il::s32>(played));
}

void QuillaScreenTransition::Draw()
{
    il::ApplyOrthographicProjection(this, il::Fixed(), il::Fixed(-1000));
    // The model draws only while playing, and the overlay only while its alpha is above 0, so
    // after the end neither draws.
    if (m_bPlaying && m_pModelInstance != nullptr)
        m_renderer.Draw();
    if (m_overlayAlpha > il::Fixed() && m_pCaptureA != nullptr)
        DrawOverlay();
}

void QuillaScreenTransition::BuildOverlayQuad()
{
    const il::s32 width = static_cast<il::s32>(m_pCaptureA->GetWidth());
    const il::s32 top = -OVERLAY_ROWS_ABOVE;
    const il::s32 bottom = static_cast<il::s32>(m_pCaptureA->GetHeight()) - OVERLAY_ROWS_ABOVE;
    // Two triangles, (0, top) (0, bottom) (width, top) and (width, top) (width, bottom) (0,
    // bottom), span the full texture size; a texture 256 rows high gives y from -16 to 240.
    const il::s32 corners[12] = {0, top, 0, bottom, width, top, width, top, width, bottom, 0, bottom};
    for (int i = 0; i < 12; ++i)
    {
        // GL_FIXED arrays take raw 16.16 values.
        m_overlayVertices[i] = il::Fixed(corners[i]).GetRaw();
        m_overlayTexCoords[i] = il::Fixed(OVERLAY_TEX_COORDS[i]).GetRaw();
    }
    m_bOverlayBuilt = 1;
}

void QuillaScreenTransition::DrawOverlay()
{
    if (!m_bOverlayBuilt)
        BuildOverlayQuad();
    m_pCaptureA->Bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfixed one = il::Fixed(1).GetRaw();
    // The vertex color's alpha carries the fade, and GL_SRC_ALPHA blending applies it to the whole
    // quad.
    glColor4x(one, one, one, m_overlayAlpha.GetRaw());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // An identity modelview puts the quad straight into the window's orthographic projection,
    // whatever the model drawing left.
    glLoadIdentity();
    // With no buffers bound, the pointers below read the arrays in this object's memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glVertexPointer(2, GL_FIXED, 0, m_overlayVertices);
    glTexCoordPointer(2, GL_FIXED, 0, m_overlayTexCoords);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    il::GLTexture::UnBind();
}
} // namespace game
