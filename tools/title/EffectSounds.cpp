// The feedback effects as sounds a child tells apart without words: a rising chime for
// a right answer, a low buzz for a wrong one, two notes that do not arrive for "nearly",
// a soft falling pair for a gentle slip, and a short click.
// The title writes them after every activity's part, over the silence those leave under
// the same names.
#include "tools/title/Canvas.h"
#include "tools/title/TitleArt.h"

#include "tools/formats/OggWriter.h"

#include <cmath>

namespace placeholder
{
namespace
{
const uint32_t RATE = 16000;

enum Wave
{
    SINE,
    BUZZ, // a square wave's odd harmonics, rough and low
};

// One note of an effect: its pitch, where it starts and how long it rings.
struct Note
{
    double hz;
    uint32_t startMs, lengthMs;
};

struct Effect
{
    const char* name;
    Wave wave;
    float amplitude;
    std::vector<Note> notes;
};

const Effect EFFECTS[] = {
    // C, E, G and the octave, each a little after the last.
    {"h_KROM_CorrectAnswerSfx_6", SINE, 0.3f, {{523, 0, 160}, {659, 90, 160}, {784, 180, 160}, {1047, 270, 320}}},
    {"h_KROM_WrongAnswerSfx_6", BUZZ, 0.25f, {{110, 0, 200}, {98, 220, 260}}},
    // Up a step and no further.
    {"SFX_SemiCorrect", SINE, 0.3f, {{587, 0, 200}, {659, 220, 280}}},
    {"SFX_GentleError", SINE, 0.2f, {{392, 0, 180}, {330, 190, 260}}},
    {"h_KROM_DefaultClickSfx_6", SINE, 0.2f, {{1200, 0, 50}}},
};

// The wave's value at t seconds, from -1 to 1.
double WaveAt(Wave wave, double hz, double t)
{
    if (wave == SINE)
        return std::sin(2 * PI * hz * t);
    double sum = 0;
    for (int harmonic = 1; harmonic <= 9; harmonic += 2)
        sum += std::sin(2 * PI * hz * harmonic * t) / harmonic;
    return sum;
}

std::vector<int16_t> Samples(const Effect& effect)
{
    uint32_t endMs = 0;
    for (const Note& note : effect.notes)
        endMs = std::max(endMs, note.startMs + note.lengthMs);
    std::vector<double> mix(size_t{RATE} * endMs / 1000, 0.0);
    for (const Note& note : effect.notes)
    {
        const size_t first = size_t{RATE} * note.startMs / 1000, count = size_t{RATE} * note.lengthMs / 1000;
        for (size_t i = 0; i < count && first + i < mix.size(); ++i)
        {
            const double t = double(i) / RATE, left = double(count - i) / count;
            // A quick rise, then a fall to nothing at the note's end: no click at either.
            const double envelope = std::min(1.0, t * 200) * left * left;
            mix[first + i] += WaveAt(effect.wave, note.hz, t) * envelope;
        }
    }
    std::vector<int16_t> samples;
    for (double value : mix)
        samples.push_back(static_cast<int16_t>(std::max(-1.0, std::min(1.0, value * effect.amplitude)) * 32767));
    return samples;
}
} // namespace

std::vector<std::string> EffectSoundNames()
{
    std::vector<std::string> names;
    for (const Effect& effect : EFFECTS)
        names.push_back(effect.name);
    return names;
}

bool WriteEffectSounds(const std::string& folder)
{
    for (const Effect& effect : EFFECTS)
    {
        tools::OggClip ogg;
        ogg.sampleRate = RATE;
        ogg.samples = Samples(effect);
        if (!tools::WriteOggClip(folder + "/Audio/" + effect.name + ".ogg", ogg))
            return false;
    }
    return true;
}
} // namespace placeholder
