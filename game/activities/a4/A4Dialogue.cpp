/*
 * Fills the round's clip table and its sound-id array from fixed string tables, each indexed by
 * the matching enum in the header.
 */
#include "game/activities/a4/A4Dialogue.h"

namespace game
{
namespace
{
// Entries follow A4Dialogue::Clip by index, so eReadyPizza reads entry 10 and eClosing reads entry
// 15.
const char* const DIALOGUE_CLIPS[A4Dialogue::COUNT] = {
    "QUQU0171", "QUQU0172", "QUQU0173", "QUQU0174", "QUQU0175", "QUQU0176", "",         "",
    "",         "",         "QUQU0225", "QUQU0226", "QUQU0227", "QUQU0228", "QUQU0229", "QUQU0224"};

// The order must match A4Sfx::Sound, because the constructor copies these by index and eSoundCount
// sizes both arrays.
const char* const SOUNDS[A4Sfx::eSoundCount] = {"SFX_Applause01",
                                                "SFX_Applause02",
                                                "SFX_Applause03",
                                                "h_KROM_WrongAnswerSfx_6",
                                                "h_KROM_CorrectAnswerSfx_6",
                                                "h_KROM_MenuSelectSfx_6",
                                                "h_KROM_DefaultClickSfx_6",
                                                "SFX_Chop",
                                                "SFX_BoardSlideOn",
                                                "SFX_BoardSlideOff"};
} // namespace

A4Dialogue::A4Dialogue() : ClipTable(DIALOGUE_CLIPS) {}

A4Sfx::A4Sfx()
{
    for (int i = 0; i < eSoundCount; ++i)
        m_sounds[i] = SOUNDS[i];
}
} // namespace game
