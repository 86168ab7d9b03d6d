/*
 * Runs the skating activity. The constructor sets up the heroine and rose collision pools with a
 * notify interaction between them, a 512×256 canvas for the skate line, and a looping background.
 * Enter paints the background into the canvas, rebuilds the heroine and the question manager, and
 * loads the rink mask. Update runs the manager and heroine, takes one physics step, then runs
 * post-physics. GetSkatingRinkPoint walks a point toward the centre (160, 120) until the mask
 * reports ice. Touch and button input goes to the manager first, then the heroine.
 */
#include "game/activities/a5/A5Scene.h"

#include "engine/core/Debug.h"
#include "engine/core/FixedMath.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "game/activities/a5/A5QuestionManager.h"
#include "game/activities/a5/A5Quilla.h"
#include "game/activities/a5/A5Settings.h"

IL_DEFINE_RTTI(game::A5Scene, "A5Scene", il::Scene)

namespace game
{
namespace
{
const il::u32 QUILLA_POOL = il::HashLiteral("A5Quilla");
const il::u32 ROSE_POOL = il::HashLiteral("A5Rose");
const il::Fixed BACKGROUND_DEPTH = 110;
const il::Fixed CLAMP_LIMIT = 512;
// A large coordinate is pulled in here rather than to the limit.
const il::Fixed CLAMP_TO = 150;
const il::Fixed ONE = 1;
// Longer than any walk from a clamped point (at most 392 steps).
const il::u32 MAX_STEPS = 1024;

// Worked values: -5 becomes 0, 600 becomes CLAMP_TO (150), and 300 is kept.
il::Fixed Clamp(il::Fixed value)
{
    if (value < 0)
        return 0;
    return value > CLAMP_LIMIT ? CLAMP_TO : value;
}

il::Fixed Abs(il::Fixed value) { return value < 0 ? -value : value; }
} // namespace

const il::Fixed A5Scene::CENTRE_X = 160;
const il::Fixed A5Scene::CENTRE_Y = 120;

A5Scene::A5Scene(bool firstTime)
    : GameActivityScene(firstTime), m_pBackground(nullptr), m_pQuilla(nullptr), m_bMaskUsable(false),
      m_canvas(il::PixelFormat::eRGB565, il::TextureFormat::eRGB), m_pQMan(nullptr)
{
    il::CollisionPoolMap& pools = GetCollisionPools();
    pools.AddDefinition("A5Quilla", 0xFF0000FFu, false);
    pools.AddDefinition("A5Rose", 0x00FF00FFu, false);
    // Contacts between the heroine's pool and the rose pool are reported with eNotify.
    pools.SetInteraction(QUILLA_POOL, ROSE_POOL, il::InteractionType::eNotify);
    m_canvas.Initialize(512, 256);
    m_canvas.SetDrawTexture("A5_SkateLine");
    m_pBackground = new il::TileAnimation(GetAnimDataMap().GetAnimData("A5_Background"));
    m_pBackground->SetAnchor(il::HashLiteral("Origin"));
    m_pBackground->SetPosition(il::Vector3(0, 0, BACKGROUND_DEPTH));
    m_pBackground->Play(il::HashLiteral("Ambient"), 0);
    m_pBackground->SetLoop(true);
    m_pBackground->SetVisible(true);
}

A5Scene::~A5Scene()
{
    delete m_pBackground;
    DeleteActors();
}

// The question manager goes first: its sequencer's items point at the heroine.
void A5Scene::DeleteActors()
{
    delete m_pQMan;
    m_pQMan = nullptr;
    delete m_pQuilla;
    m_pQuilla = nullptr;
}

void A5Scene::MakeActors()
{
    // Order matters: the manager takes the heroine by reference, so the heroine is built first and
    // only receives the manager's sequencer afterwards.
    m_pQuilla = new A5Quilla(*GetContextPool(), this);
    m_pQuilla->Init();
    m_pQMan = new A5QuestionManager(this, *GetContextPool(), *m_pQuilla, IsFirstTime());
    m_pQMan->Initialize();
    m_pQuilla->SetSequencer(&m_pQMan->GetSequencer());
}

void A5Scene::Enter()
{
    // The canvas is painted with the background on every entry.
    m_canvas.BeginPaint();
    m_canvas.DrawAnimation(il::Vector3(0, 0, BACKGROUND_DEPTH), m_pBackground, ONE);
    m_canvas.EndPaint();
    // Enter also runs from PressedA, so the actors are torn down and rebuilt on each entry.
    DeleteActors();
    MakeActors();
    std::string path;
    const il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    if (registry != nullptr && registry->FindFile(registry->m_vTexturesPaths, "A5_SkatingArea.tex", path))
        LoadRinkMask(path);
    else
        il::AutomationPrintf("A5Scene: no rink mask A5_SkatingArea.tex; points stay where they are\n");
    m_pQMan->ShowStartSpot(m_pQuilla->GetPosition2());
}

// The mask's format is checked on the header, before the pixels are read; a mask
// refused after loading is freed at once rather than kept for the scene's life.
void A5Scene::LoadRinkMask(const std::string& path)
{
    m_rinkMask.Clear();
    il::TextureFile::Header header{};
    // The header alone decides the format. Pixel types beyond eByte in enum order are refused, as
    // are a zero width or height.
    m_bMaskUsable = il::TextureFile::ReadHeader(path, header) && header.pixelType <= il::PixelFormat::eByte &&
                    header.width > 0 && header.height > 0;
    if (m_bMaskUsable)
    {
        m_rinkMask.Load(path);
        // A load that leaves no pixels, or incomplete data, also leaves the mask unusable.
        m_bMaskUsable = m_rinkMask.GetPixels() != nullptr && m_rinkMask.IsComplete();
    }
    if (!m_bMaskUsable)
    {
        m_rinkMask.Clear();
        il::AutomationPrintf("A5Scene: rink mask %s unusable (format %u); points stay where they are\n", path.c_str(),
                             static_cast<unsigned>(header.pixelType));
    }
}

void A5Scene::Play() { m_pQMan->SetState(ilfw::QuestionManager::eSetup); }

void A5Scene::Update(il::u32 ms)
{
    GameActivityScene::Update(ms);
    // The base update always runs. The round, the heroine and physics are skipped while paused,
    // while input is locked, or before MakeActors has run.
    if (IsPaused() || IsInputLocked() || m_pQMan == nullptr)
        return;
    m_pQMan->Update(ms);
    m_pQuilla->Update(ms);
    m_pQuilla->PrePhysics();
    m_pQMan->PrePhysics();
    // Exactly one physics step is taken per Update, whatever ms is.
    GetPhysicsEngine().step(1);
    m_pQuilla->PostPhysics();
    m_pQMan->PostPhysics();
}

bool A5Scene::IsIce(il::Vector2 p) const
{
    // The integer parts of x and y are taken from the top 16 bits of the raw values. Rows count
    // from the mask's bottom: with height 240, y = 10 reads row 229. A y above the top wraps to a
    // large row, which the bound check rejects.
    const il::u32 column = static_cast<il::u32>(p.x.GetRaw() >> 16);
    const il::u16 row = static_cast<il::u16>(m_rinkMask.GetHeight() - 1u - static_cast<il::u32>(p.y.GetRaw() >> 16));
    const il::u32 width = m_rinkMask.GetWidth();
    if (p.x < 0 || p.y < 0 || column >= width || row >= m_rinkMask.GetHeight())
        return false;
    const il::u32 at = static_cast<il::u32>(row) * width + column;
    const il::u8* texels = m_rinkMask.GetPixels();
    // A texel counts as ice when any of its bytes is non-zero. Each texel is 4, 2 or 1 bytes wide,
    // depending on format, and unlisted formats are never ice.
    switch (m_rinkMask.GetPixelType())
    {
    case il::PixelFormat::eRGBA8888:
        return (texels[4 * at] | texels[4 * at + 1] | texels[4 * at + 2] | texels[4 * at + 3]) != 0;
    case il::PixelFormat::eRGBA4444:
    case il::PixelFormat::eRGBA5551:
    case il::PixelFormat::eRGB565:
        return (texels[2 * at] | texels[2 * at + 1]) != 0;
    case il::PixelFormat::eByte:
        return texels[at] != 0;
    default:
        return false;
    }
}

il::Vector2 A5Scene::GetSkatingRinkPoint(il::Vector2 p) const
{
    if (!m_bMaskUsable)
        return p;
    // Clamping first bounds the start point so the walk stays within MAX_STEPS.
    p = il::Vector2(Clamp(p.x), Clamp(p.y));
    for (il::u32 step = 0; step < MAX_STEPS; ++step)
    {
        if (IsIce(p))
            return p;
        // Dividing by the larger component moves the longer axis exactly one pixel per step. From
        // (0, 0), d = (160, 120), so each step is (1, 0.75) and the centre is 160 steps away.
        const il::Vector2 d(CENTRE_X - p.x, CENTRE_Y - p.y);
        const il::Fixed m = Abs(d.x) > Abs(d.y) ? Abs(d.x) : Abs(d.y);
        // Within a pixel of the centre: the walk ends there, ice or not.
        if (m <= ONE)
            return il::Vector2(CENTRE_X, CENTRE_Y);
        p += il::Vector2(d.x / m, d.y / m);
    }
    // If no ice is found within MAX_STEPS, the centre is used.
    return il::Vector2(CENTRE_X, CENTRE_Y);
}

void A5Scene::StylusDown(il::Vector2 p)
{
    // The back button may end the scene; the touch still reaches the round.
    GameActivityScene::StylusDown(p);
    // Before MakeActors, touches reach only the base scene.
    if (m_pQMan == nullptr)
        return;
    m_pQMan->StylusDown(p);
    m_pQuilla->StylusDown(p);
}

void A5Scene::StylusHeld(il::Vector2 p)
{
    if (m_pQMan == nullptr)
        return;
    m_pQMan->StylusHeld(p);
    m_pQuilla->StylusHeld(p);
}

void A5Scene::StylusUp(il::Vector2 p)
{
    // Unlike down and held, a release is dropped while input is locked.
    if (IsInputLocked() || m_pQMan == nullptr)
        return;
    m_pQMan->StylusUp(p);
    m_pQuilla->StylusUp(p);
}

void A5Scene::PressedHint()
{
    if (m_pQMan == nullptr)
        return;
    // The hint button always skips skippable content first, then plays a hint only while an answer
    // is awaited.
    m_pQMan->SkipSkippableContent();
    if (m_pQMan->GetState() == ilfw::QuestionManager::eWaitForAnswer)
        m_pQMan->PlayHint();
}

void A5Scene::PressedA()
{
    GameActivityScene::PressedA();
    // With the setting off (the default), A gets only the base handling. With it on, A restarts
    // the round: Enter rebuilds the actors and Play returns to setup.
    if (!A5SettingBool("Can Skip To Next Content", false))
        return;
    Enter();
    Play();
}

bool A5Scene::IdleTimerIsActive()
{
    if (m_pQMan == nullptr)
        return false;
    const il::u32 state = m_pQMan->GetState();
    // The idle timer runs only while an answer is awaited or the round is complete, with nothing
    // queued, and only when the base scene also allows it.
    return (state == ilfw::QuestionManager::eWaitForAnswer || state == ilfw::QuestionManager::eRoundComplete) &&
           m_pQMan->GetSequencer().IsEmpty() && GameActivityScene::IdleTimerIsActive();
}

void A5Scene::PlayIdle()
{
    if (m_pQMan != nullptr)
        m_pQMan->PlayInactivity();
}

void A5Scene::DrawTraceZone()
{
    // This debug circle is drawn only when the setting is on, a figure is being drawn, and an
    // overlay exists.
    if (m_pQMan == nullptr || !A5SettingBool("Show Figure Trace Zone", false) || !m_pQMan->IsDrawingFigure() ||
        il::DebugOverlay::sm_pInstance == nullptr)
        return;
    const il::Fixed r = m_pQMan->GetFigureAllowedZone();
    const il::Vector2 c = m_pQMan->GetFigurePosition();
    const il::Vector3 red(200, 0, 0);
    // The circle is drawn as 30-degree chords of the allowed zone around the figure position, with
    // y taken as minus the sine.
    for (int a = 0; a <= 360; a += 30)
    {
        const il::Fixed from(a);
        const il::Fixed to(a + 30);
        il::DebugOverlay::sm_pInstance->AddLine(false, il::Vector3(c.x + r * il::cos(from), c.y - r * il::sin(from), 0),
                                                il::Vector3(c.x + r * il::cos(to), c.y - r * il::sin(to), 0), nullptr,
                                                red, 2);
    }
}
} // namespace game
