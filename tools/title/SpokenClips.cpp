#include "tools/title/SpokenClips.h"
#include "tools/title/TitleArt.h"

#include "engine/sound/SoundBuffer.h"
#include "tools/formats/OggWriter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>

extern char** environ;

namespace placeholder
{
namespace
{
// The narrator's numbers run to 20: "QUNA03" + (n + 57) said mid-sentence meets the
// first number said at the end of one, "QUNA0378".
const int NARRATOR_NUMBERS = 20;
// The heroine counts the cooking's pieces one by one ("QUQU0" + (181 + n)), at most
// as many as the board's ten places.
const int COOKING_COUNTS = 10;
const int COOKING_COUNT_FIRST = 181;

const SpokenClip WORD_CLIPS[] = {
    {"CANA0309", "minute"},
    {"CANA0310", "minutes"},
    {"CANA0311", "second"},
    {"CANA0312", "seconds"},
    {"h_KROM_CorrectAnswerSfx_6", "Right!"},
    {"SFX_SemiCorrect", "Almost!"},
    {"h_KROM_WrongAnswerSfx_6", "Wrong."},
};

// espeak-ng runs a few at a time: each spends most of its time starting up.
const size_t MAX_CHILDREN = 8;

std::string Padded(int number, size_t digits)
{
    std::string text = std::to_string(number);
    return std::string(digits > text.size() ? digits - text.size() : 0, '0') + text;
}

// The shared narration's numbers, "CANE"/"CANM" and three digits: 0 to 100 and the
// hundreds to 900, for the end of a sentence and its middle.
void AddSharedNumbers(std::vector<SpokenClip>& clips)
{
    std::vector<int> numbers;
    for (int n = 0; n <= 100; ++n)
        numbers.push_back(n);
    for (int n = 200; n <= 900; n += 100)
        numbers.push_back(n);
    for (int n : numbers)
    {
        clips.push_back({"CANE" + Padded(n, 3), std::to_string(n)});
        clips.push_back({"CANM" + Padded(n, 3), std::to_string(n)});
    }
}

// The samples of a 16-bit mono WAV file; empty when it cannot be read.
std::vector<int16_t> ReadSpeech(const std::string& path, uint32_t& rate)
{
    void* data = nullptr;
    uint32_t size = 0;
    uint8_t format = 0;
    il::SoundBuffer::LoadWavBuffer(path, &data, &size, &rate, &format);
    std::vector<int16_t> samples;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (bytes != nullptr && format == 2)
        for (uint32_t i = 0; i + 1 < size; i += 2)
            samples.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    il::SoundBuffer::ReleaseWavBuffer(data);
    return samples;
}

// The words said once, and every clip that says them.
struct Phrase
{
    std::string words;
    std::vector<std::string> clips;
};

std::vector<Phrase> Phrases(const std::vector<SpokenClip>& clips)
{
    std::vector<Phrase> phrases;
    for (const SpokenClip& clip : clips)
    {
        auto same = std::find_if(phrases.begin(), phrases.end(),
                                 [&clip](const Phrase& phrase) { return phrase.words == clip.words; });
        if (same == phrases.end())
            phrases.push_back({clip.words, {clip.name}});
        else
            same->clips.push_back(clip.name);
    }
    return phrases;
}

// Says each phrase into a WAV file in a temporary folder of its own, a child process
// per phrase and a few at a time, and encodes it into the title's clips.
class Speaker
{
public:
    Speaker(const std::string& folder, const char* program) : m_folder(folder), m_program(program) {}

    ~Speaker()
    {
        std::error_code error;
        if (!m_temporary.empty())
            std::filesystem::remove_all(m_temporary, error);
    }

    // False when a clip cannot be written; absent tells that the program cannot be
    // run (it is missing, or fails on the first phrase), and nothing was written.
    bool Say(const std::vector<Phrase>& phrases, bool& absent)
    {
        absent = false;
        if (!MakeTemporary())
            return false;
        std::deque<std::pair<pid_t, size_t>> running;
        size_t next = 0;
        int spawnError = 0;
        bool written = true;
        while (true)
        {
            while (spawnError == 0 && next < phrases.size() && running.size() < MAX_CHILDREN)
            {
                const pid_t child = Start(phrases[next], next, spawnError);
                if (spawnError == 0)
                    running.push_back({child, next++});
            }
            if (running.empty())
                break;
            // The oldest child first: they take about as long as each other.
            const std::pair<pid_t, size_t> child = running.front();
            running.pop_front();
            const bool said = Finish(child.first);
            absent = absent || (!said && child.second == 0);
            written = absent || (said && Encode(phrases[child.second], child.second) && written);
        }
        absent = absent || (spawnError == ENOENT && next == 0);
        return absent || (written && spawnError == 0);
    }

private:
    bool MakeTemporary()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quilla-speech-XXXXXX").string();
        if (mkdtemp(&pattern[0]) == nullptr)
            return false;
        m_temporary = pattern;
        return true;
    }

    std::string WavPath(size_t index) const { return m_temporary + "/" + std::to_string(index) + ".wav"; }

    // The program with fixed options and the words as its one text argument; no shell.
    pid_t Start(const Phrase& phrase, size_t index, int& error)
    {
        std::string program = m_program, voice = "-v", voiceName = "en-us", speed = "-s", wordsPerMinute = "150",
                    output = "-w", wav = WavPath(index), end = "--", words = phrase.words;
        char* const argv[] = {&program[0], &voice[0], &voiceName[0], &speed[0], &wordsPerMinute[0],
                              &output[0],  &wav[0],   &end[0],       &words[0], nullptr};
        pid_t child = -1;
        error = posix_spawnp(&child, m_program, nullptr, nullptr, argv, environ);
        return error == 0 ? child : -1;
    }

    static bool Finish(pid_t child)
    {
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Encoded once into the first clip, copied into the others.
    bool Encode(const Phrase& phrase, size_t index) const
    {
        tools::OggClip ogg;
        ogg.samples = ReadSpeech(WavPath(index), ogg.sampleRate);
        const std::string first = m_folder + "/Audio/" + phrase.clips.front() + ".ogg";
        if (ogg.samples.empty() || !tools::WriteOggClip(first, ogg))
            return false;
        std::error_code error;
        for (size_t i = 1; i < phrase.clips.size(); ++i)
            if (!std::filesystem::copy_file(first, m_folder + "/Audio/" + phrase.clips[i] + ".ogg",
                                            std::filesystem::copy_options::overwrite_existing, error))
                return false;
        return true;
    }

    std::string m_folder;
    const char* m_program;
    std::string m_temporary;
};

// Each clip not written yet as silence: one encoded, the others its copies.
bool WriteMissingAsSilence(const std::string& folder, const std::vector<SpokenClip>& clips)
{
    std::string silence;
    for (const SpokenClip& clip : clips)
    {
        const std::string path = folder + "/Audio/" + clip.name + ".ogg";
        std::error_code error;
        if (std::filesystem::exists(path, error))
            continue;
        if (silence.empty())
        {
            if (!WriteTone(folder, clip.name, 0, 1600))
                return false;
            silence = path;
        }
        else if (!std::filesystem::copy_file(silence, path, error))
            return false;
    }
    return true;
}
} // namespace

// A number reads the same mid-sentence and at a sentence's end, so that every clip of
// one number shares one phrase, said once.
std::vector<SpokenClip> SpokenClips()
{
    std::vector<SpokenClip> clips = {{"QUNA0358b", "0"}, {"QUNA0378b", "0"}};
    for (int n = 1; n <= NARRATOR_NUMBERS; ++n)
    {
        clips.push_back({"QUNA03" + std::to_string(n + 57), std::to_string(n)});
        clips.push_back({"QUNA03" + std::to_string(n + 77), std::to_string(n)});
    }
    AddSharedNumbers(clips);
    for (int n = 1; n <= COOKING_COUNTS; ++n)
        clips.push_back({"QUQU0" + std::to_string(COOKING_COUNT_FIRST + n), std::to_string(n)});
    clips.insert(clips.end(), std::begin(WORD_CLIPS), std::end(WORD_CLIPS));
    return clips;
}

bool SpeakClips(const std::string& folder, const std::vector<SpokenClip>& clips, const char* program)
{
    bool absent = false;
    Speaker speaker(folder, program);
    if (!speaker.Say(Phrases(clips), absent))
        return false;
    if (absent)
        std::fprintf(stderr, "placeholder title: %s cannot be run; the spoken clips stay silent\n", program);
    return true;
}

bool WriteSpokenClips(const std::string& folder, bool speech)
{
    const std::vector<SpokenClip> clips = SpokenClips();
    return WriteMissingAsSilence(folder, clips) && (!speech || SpeakClips(folder, clips, "espeak-ng"));
}
} // namespace placeholder
