/*
 * Each intro and outro scene plays its activity's sequence (A1 to A5, Intro1 or Outro1) through
 * PlayAndComplete, which empties the time-line, starts that sequence in the shared set and
 * completes the scene.
 */
#include "game/shell/GameIntroOutroNis.h"

namespace game
{
void IntroA1Scene::Play() { PlayAndComplete("A1_Intro1"); }

void OutroA1Scene::Play() { PlayAndComplete("A1_Outro1"); }

void IntroA2Scene::Play() { PlayAndComplete("A2_Intro1"); }

void OutroA2Scene::Play() { PlayAndComplete("A2_Outro1"); }

void IntroA3Scene::Play() { PlayAndComplete("A3_Intro1"); }

void OutroA3Scene::Play() { PlayAndComplete("A3_Outro1"); }

void IntroA4Scene::Play() { PlayAndComplete("A4_Intro1"); }

void OutroA4Scene::Play() { PlayAndComplete("A4_Outro1"); }

void IntroA5Scene::Play() { PlayAndComplete("A5_Intro1"); }

void OutroA5Scene::Play() { PlayAndComplete("A5_Outro1"); }
} // namespace game
