// The surfing activity: the sea backdrop with its HUD and animal points, the waves,
// the option bar (plates, animal pictures, hint highlights), the five sea animals,
// the heroine and her talking animation, the number font, and every clip, sound and
// music loop of the activity.
#include "tools/title/TitleArt.h"

#include "tools/formats/FontWriter.h"

#include <string>
#include <vector>

namespace placeholder
{
namespace
{
const uint32_t SEA = 0x3070C0FFu;
const uint32_t WAVE = 0x80C0F0FFu;
const char* const ANIMALS[] = {"Pelican", "SeaTurtle", "SeaLion", "SailFish", "Dolphin"};
const uint32_t ANIMAL_COLOURS[] = {WHITE, GREEN, GREY, BLUE, PINK};
const int SLOTS = 10;
// Animal slots stand side by side, pelicans above the water, the others in it.
const int16_t SLOT_LEFT = 18, SLOT_STEP = 31, FLY_Y = 112, SWIM_Y = 184;
// Plates: 64 x 40 about their middle, clear of the back button; the middle plate's options and hotspots stand
// 96 pixels apart.
const int16_t HUD_Y = 60, HUD_STEP = 96, PLATE_W = 64, PLATE_H = 40;
// The heroine's rectangle in the middle of the screen.
const int16_t QUILLA_LEFT = 128, QUILLA_TOP = 84;
const uint16_t QUILLA_W = 64, QUILLA_H = 80;

// The point names live as long as the program: points keep their text by pointer.
const std::vector<std::string>& BackgroundPointNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (int i = 0; i < 3; ++i)
            all.push_back("Hud" + std::to_string(i));
        for (int n = 1; n <= SLOTS; ++n)
        {
            all.push_back("Fly" + std::to_string(n));
            all.push_back("Swim" + std::to_string(n));
        }
        return all;
    }();
    return names;
}

Animation Background()
{
    const std::vector<std::string>& names = BackgroundPointNames();
    std::vector<Point> points = {{"Origin", 0, 0}};
    for (int i = 0; i < 3; ++i)
        points.push_back({names[i].c_str(), static_cast<int16_t>(160 + HUD_STEP * (i - 1)), HUD_Y});
    for (int n = 1; n <= SLOTS; ++n)
    {
        const int16_t x = static_cast<int16_t>(SLOT_LEFT + SLOT_STEP * (n - 1));
        points.push_back({names[3 + 2 * (n - 1)].c_str(), x, FLY_Y});
        points.push_back({names[4 + 2 * (n - 1)].c_str(), x, SWIM_Y});
    }
    return {"A1_Background", {{"Ambient", 2, SEA, W, H, points}}};
}

Animation Plate()
{
    const int16_t middle = PLATE_W / 2;
    Sequence idle = {"Idle",
                     1,
                     YELLOW,
                     PLATE_W,
                     PLATE_H,
                     {{"Origin", middle, PLATE_H / 2},
                      {"Option0", static_cast<int16_t>(middle - HUD_STEP), PLATE_H / 2},
                      {"Option1", middle, PLATE_H / 2},
                      {"Option2", static_cast<int16_t>(middle + HUD_STEP), PLATE_H / 2}}};
    for (int i = 0; i < 3; ++i)
    {
        static const char* const HOTSPOTS[] = {"Hotspot0", "Hotspot1", "Hotspot2"};
        const int16_t left = static_cast<int16_t>(HUD_STEP * (i - 1));
        idle.areas.push_back({HOTSPOTS[i], left, 0, static_cast<int16_t>(left + PLATE_W - 1), PLATE_H - 1});
    }
    return {"A1_Hud", {idle}};
}

std::vector<Animation> BarAndAnimals()
{
    std::vector<Animation> animations = {Background(), Plate()};
    for (int i = 1; i <= 3; ++i)
    {
        Sequence wave = {"Idle", 2, WAVE, W, 16, {}};
        wave.top = static_cast<int16_t>(196 + 14 * i);
        wave.frameStep = 0x00040000u;
        animations.push_back({"A1_BackgroundWaveAnims" + std::to_string(i), {wave}});
    }
    Animation icons = {"A1_HudOptions", {}};
    for (int a = 0; a < 5; ++a)
        icons.sequences.push_back({ANIMALS[a], 1, ANIMAL_COLOURS[a], 32, 32, {{"Origin", 16, 16}}});
    animations.push_back(icons);
    animations.push_back({"A1_HintHighlight", {{"Idle", 1, RED, 60, 36, {{"Origin", 30, 18}}}}});
    for (int a = 0; a < 5; ++a)
    {
        const std::string name = ANIMALS[a];
        const std::vector<Point> origin = {{"Origin", 12, 10}};
        animations.push_back({"A1_" + name,
                              {{name + "_Idle", 4, ANIMAL_COLOURS[a], 24, 20, origin},
                               {name + "_Reward1", 3, RED, 24, 20, origin},
                               {name + "_Reward2", 3, YELLOW, 24, 20, origin}}});
    }
    return animations;
}

Sequence QuillaLook(const std::string& name, uint32_t frames, uint32_t rgba)
{
    Sequence sequence = {name, frames, rgba, QUILLA_W, QUILLA_H, {}};
    sequence.left = QUILLA_LEFT;
    sequence.top = QUILLA_TOP;
    return sequence;
}

std::vector<Animation> Heroine()
{
    Animation body = {"A1_Quilla", {QuillaLook("IdleLoop", 4, PINK)}};
    for (const char* action : {"WrongAnswer", "Trick1", "Trick2", "FinaleTrick1", "FinaleTrick2", "FinaleTrick3"})
        body.sequences.push_back(QuillaLook(action, 3, RED));
    Animation talk = {"A1_Quilla_lipFlap", {}};
    for (const char* gesture :
         {"ToCamera", "FromCamera", "Side6", "Side12", "Side16", "Side24", "Front6", "Front12", "Front16", "Front24"})
        talk.sequences.push_back(QuillaLook(gesture, 2, PINK));
    return {body, talk};
}

std::vector<std::string> Clips()
{
    std::vector<std::string> clips = {"QUNA0113b",
                                      "QUNA0114b",
                                      "QUNA0117b",
                                      "QUNA0119b",
                                      "QUNA0121b",
                                      "QUNA0124b",
                                      "QUNA0140",
                                      "QUNA0143",
                                      "QUQU0120A",
                                      "QUQU0135",
                                      "SFX_HudOn",
                                      "SFX_HudOff",
                                      "SFX_SurfTrick01",
                                      "SFX_SurfTrick02",
                                      "h_KROM_WrongAnswerSfx_6",
                                      "h_KROM_CorrectAnswerSfx_6",
                                      "QUNA0358b",
                                      "QUNA0378b"};
    for (int n = 113; n <= 139; ++n)
        clips.push_back("QUNA0" + std::to_string(n));
    for (int n = 121; n <= 133; ++n)
        clips.push_back("QUQU0" + std::to_string(n));
    for (int n = 1; n <= 3; ++n)
        clips.push_back("SFX_FinaleTrick0" + std::to_string(n));
    for (const char* animal : ANIMALS)
        for (int n = 1; n <= 2; ++n)
            clips.push_back(std::string("SFX_") + animal + std::to_string(n));
    // The numbers said mid-sentence and at the end, 1 to 11.
    for (int n = 358; n <= 368; ++n)
        clips.push_back("QUNA0" + std::to_string(n));
    for (int n = 378; n <= 388; ++n)
        clips.push_back("QUNA0" + std::to_string(n));
    return clips;
}

bool WriteSounds(const std::string& folder)
{
    for (const std::string& clip : Clips())
        if (!WriteTone(folder, clip, 0, 1600))
            return false;
    return WriteTone(folder, "MUS_Quilla_HangFour", 330, 32000) &&
           WriteTone(folder, "MUS_Quilla_HangFour_MM", 392, 32000);
}
} // namespace

bool WriteSurfingArt(const std::string& folder)
{
    std::vector<Animation> animations = BarAndAnimals();
    for (const Animation& heroine : Heroine())
        animations.push_back(heroine);
    return WriteAnimations(folder, animations) && WriteSounds(folder);
}
} // namespace placeholder
