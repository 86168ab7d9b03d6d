/*
 * Runs the input-help pop-up. The two prompt methods queue a narration and the blink steps on the
 * window's own sequencer, and Update advances that sequencer. Open pauses every sound category
 * except the prompts' category. HandleInput hands the close back to the scene once the sequencer
 * is empty and both narrations are silent. Close cuts everything at once and resumes the sounds
 * only if the window had been open. A toggle for each kind of press turns every second press into
 * a click.
 */
#include "game/shell/ActivityInvalidInputWindow.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/shell/GameActivityScene.h"
#include "game/shell/ShellShared.h"

IL_DEFINE_RTTI(game::ActivityInvalidInputWindow, "ActivityInvalidInputWindow", il::Window)

namespace game
{
const char* const ActivityInvalidInputWindow::STYLUS_NARRATION = "QUNA0096";
const char* const ActivityInvalidInputWindow::DPAD_NARRATION = "SLNA0003";

namespace
{
// The waits of one prompt come to 4 × (250 + 250) = 2000 ms: each blink shows the picture 250 ms
// and rests it 250 ms.
const il::u32 BLINKS = 4;
const il::u32 BLINK_MS = 250;
const il::u32 WINDOW_CLICK_CATEGORY = 10;
using shell::CLICK;
// The stylus prompt clicks with this sound, and the d-pad prompt clicks with the shared CLICK.
const char* const DEAD_CLICK = "h_KROM_DeadClickSfx_6";

// Every category but the prompts', in ascending order.
const il::u32 WINDOW_PAUSED_CATEGORIES[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};

using shell::Sounds;

// Null pictures are skipped, so an unbound window can still close.
void ShowPicture(il::TileAnimation* picture, bool visible)
{
    if (picture != nullptr)
        picture->SetVisible(visible);
}

// The item calls SetVisible when the sequencer reaches it, not when it is queued.
ilfw::SequencerItem* ShowItem(il::TileAnimation* picture, bool visible)
{
    return new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>,
        static_cast<il::Animation*>(picture), visible);
}

// As with ShowItem, Hold with the sequence hash runs only when the item comes up.
ilfw::SequencerItem* HoldItem(il::TileAnimation* picture, il::u32 sequence)
{
    return new ilfw::ClassFuncSeqItemWithParam<il::u32>(
        &ilfw::ClassFuncWithParam<il::TileAnimation, il::u32, &il::TileAnimation::Hold>, picture, sequence);
}
} // namespace

// Both toggles start false, so the first press of each kind prompts and the second one only
// clicks.
ActivityInvalidInputWindow::ActivityInvalidInputWindow()
    : m_pScene(nullptr), m_pDPadAnim(nullptr), m_pStylusAnim(nullptr), m_stylusNarration(STYLUS_NARRATION, true),
      m_dpadNarration(DPAD_NARRATION, true), m_bDPadToggle(false), m_bStylusToggle(false), m_bPausedMusic(false)
{
}

ActivityInvalidInputWindow::~ActivityInvalidInputWindow()
{
    // Queued items point at the narrations, which go before the sequencer would.
    m_sequencer.Empty();
}

void ActivityInvalidInputWindow::Bind(il::TileAnimation* dpad, il::TileAnimation* stylus, GameActivityScene* scene)
{
    m_pDPadAnim = dpad;
    m_pStylusAnim = stylus;
    m_pScene = scene;
}

void ActivityInvalidInputWindow::Update(il::u32 ms) { m_sequencer.Update(ms); }

void ActivityInvalidInputWindow::Open()
{
    il::Window::Open();
    PauseSounds();
}

void ActivityInvalidInputWindow::Close()
{
    // The state is read before the base close changes it.
    const bool wasOpen = GetWindowState() != STATE_CLOSED;
    il::Window::Close();
    m_sequencer.Empty();
    m_stylusNarration.Stop();
    m_dpadNarration.Stop();
    ShowPicture(m_pDPadAnim, false);
    ShowPicture(m_pStylusAnim, false);
    // Pauses nest: resuming what this window did not pause would undo someone else's.
    if (wasOpen)
        ResumeSounds();
}

bool ActivityInvalidInputWindow::HandleInput()
{
    // The prompt lasts as long as it speaks: a narration that outlasts the blinks, cut
    // off by the close, would have the resumed activity's next line start where it broke.
    if (!m_sequencer.IsEmpty() || m_stylusNarration.IsPlaying() || m_dpadNarration.IsPlaying())
        return false;
    if (m_pScene != nullptr)
        m_pScene->CloseActivityInvalidInputWindow();
    return true;
}

void ActivityInvalidInputWindow::DPadIsInvalid()
{
    // A d-pad press calls for the stylus: the stylus narration and picture blink between "Show"
    // and "Blank", and the picture keeps whatever look it has until the first blink.
    Prompt(m_bDPadToggle, CLICK, m_stylusNarration, m_pStylusAnim, il::HashLiteral("Show"), il::HashLiteral("Blank"),
           false);
}

void ActivityInvalidInputWindow::StylusIsInvalid()
{
    // A stylus press calls for the d-pad: its picture is set to "Idle" first, then blinks between
    // "IdleHighlight" and "Idle".
    Prompt(m_bStylusToggle, DEAD_CLICK, m_dpadNarration, m_pDPadAnim, il::HashLiteral("IdleHighlight"),
           il::HashLiteral("Idle"), true);
}

void ActivityInvalidInputWindow::Prompt(bool& toggle, const char* click, il::StreamingSound& narration,
                                        il::TileAnimation* picture, il::u32 shown, il::u32 rest, bool holdRest)
{
    // While a prompt runs, further presses neither prompt nor click, and the toggle is left as it
    // is.
    if (!m_sequencer.IsEmpty())
        return;
    // The toggle flips before the test. From false, a call sets it true and prompts; the next call
    // sets it false and clicks.
    toggle = !toggle;
    if (!toggle)
    {
        GameActivityScene::PlayClip(click, WINDOW_CLICK_CATEGORY);
        return;
    }
    if (holdRest && picture != nullptr)
        picture->Hold(rest);
    // Both pictures are hidden, so the blink sequence starts the chosen one from hidden and the
    // other one stays out of sight.
    ShowPicture(m_pDPadAnim, false);
    ShowPicture(m_pStylusAnim, false);
    // The narration goes in first, and the blinks are queued after it on the same sequencer.
    m_sequencer.AppendItem(
        new ilfw::PlayMyStreamingSoundSeqItem(&narration, PROMPT_CATEGORY, narration.GetName(), true));
    QueueBlinks(picture, shown, rest);
}

void ActivityInvalidInputWindow::QueueBlinks(il::TileAnimation* picture, il::u32 shown, il::u32 rest)
{
    // Unbound, the window has no picture to blink: the narration alone plays.
    if (picture == nullptr)
        return;
    // This queues 1 show, 4 × (shown, wait, rest, wait) = 16 items, and 1 hide, 18 items in all.
    m_sequencer.AppendItem(ShowItem(picture, true));
    for (il::u32 i = 0; i < BLINKS; ++i)
    {
        m_sequencer.AppendItem(HoldItem(picture, shown));
        m_sequencer.AppendItem(new ilfw::WaitSeqItem(BLINK_MS));
        m_sequencer.AppendItem(HoldItem(picture, rest));
        m_sequencer.AppendItem(new ilfw::WaitSeqItem(BLINK_MS));
    }
    m_sequencer.AppendItem(ShowItem(picture, false));
}

void ActivityInvalidInputWindow::PauseSounds()
{
    il::SoundManager* sounds = Sounds();
    if (sounds == nullptr)
        return;
    il::StreamingSound* music = sounds->GetBackgroundMusic();
    // Music that is already paused, or not playing, is left alone and m_bPausedMusic stays false,
    // so Close will not resume it.
    m_bPausedMusic = music != nullptr && music->IsPlaying() && !music->IsPaused();
    if (m_bPausedMusic)
        music->Pause();
    // Category 8 is not in the list, so the narration keeps playing.
    for (il::u32 category : WINDOW_PAUSED_CATEGORIES)
        sounds->Pause(category);
}

void ActivityInvalidInputWindow::ResumeSounds()
{
    il::SoundManager* sounds = Sounds();
    if (sounds == nullptr)
        return;
    il::StreamingSound* music = sounds->GetBackgroundMusic();
    // Music is resumed only if this window paused it and it is still paused.
    if (m_bPausedMusic && music != nullptr && music->IsPlaying() && music->IsPaused())
        music->Resume();
    // Cleared so that a later Close with no Open in between resumes no music.
    m_bPausedMusic = false;
    // Unlike the music, the categories are resumed without any check.
    for (il::u32 category : WINDOW_PAUSED_CATEGORIES)
        sounds->Resume(category);
}
} // namespace game
