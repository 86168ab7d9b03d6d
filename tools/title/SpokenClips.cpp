#include "tools/title/SpokenClips.h"
#include "tools/title/TitleArt.h"

#include "engine/sound/SoundBuffer.h"
#include "tools/formats/OggWriter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <thread>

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

// At the speaking rate below (150 words a minute) a word takes 0.4 s; each stop or
// comma adds a pause.
const double SECONDS_PER_WORD = 0.4;
const double SECONDS_PER_PAUSE = 0.3;
// The game plays tile animations at 12 frames a second.
const double ANIMATION_FRAMES_PER_SECOND = 12;

// espeak-ng says a batch of phrases in one run, a long pause between each two, and the
// batch's recording is cut at those pauses: starting the program costs far more than
// saying a phrase. A few batches run at a time.
const size_t MAX_CHILDREN = 8;
const size_t BATCH_PHRASES = 32;
const char* const PAUSE = " <break time=\"1500ms\"/> ";
// A cut needs this much silence; the program's own pauses within a phrase are shorter.
// Each cut phrase keeps a little of the silence around it.
const uint32_t CUT_MS = 1000;
const uint32_t MARGIN_MS = 50;
const int QUIET = 64;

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

// The spoken stretches of a recording, each [first, end) with its margins, in order.
std::vector<std::pair<size_t, size_t>> SpokenStretches(const std::vector<int16_t>& samples, uint32_t rate)
{
    const size_t gap = size_t{rate} * CUT_MS / 1000, margin = size_t{rate} * MARGIN_MS / 1000;
    std::vector<std::pair<size_t, size_t>> stretches;
    bool inside = false;
    size_t first = 0, last = 0;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        if (std::abs(samples[i]) > QUIET)
        {
            first = inside ? first : i;
            last = i;
            inside = true;
        }
        else if (inside && i - last >= gap)
        {
            stretches.push_back({first, last + 1});
            inside = false;
        }
    }
    if (inside)
        stretches.push_back({first, last + 1});
    for (std::pair<size_t, size_t>& stretch : stretches)
        stretch = {stretch.first > margin ? stretch.first - margin : 0,
                   std::min(samples.size(), stretch.second + margin)};
    return stretches;
}

// The words as the program's markup text: the three characters it reads as markup escaped.
std::string Markup(const std::string& words)
{
    std::string text;
    for (char c : words)
        text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return text;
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

// Says the phrases in batches, each batch into a WAV file in a temporary folder of its
// own, a child process per batch and a few at a time; cuts each recording into its
// phrases and then encodes them all into the title's clips. A batch whose recording does not
// cut into as many phrases as it holds is said again phrase by phrase.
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
    // run (it is missing, or fails on the first batch), and nothing was written.
    bool Say(const std::vector<Phrase>& phrases, bool& absent)
    {
        absent = false;
        if (!MakeTemporary())
            return false;
        std::deque<Batch> waiting;
        for (size_t first = 0; first < phrases.size(); first += BATCH_PHRASES)
        {
            waiting.push_back({});
            for (size_t i = first; i < std::min(phrases.size(), first + BATCH_PHRASES); ++i)
                waiting.back().phrases.push_back(i);
        }
        std::deque<Batch> running;
        size_t started = 0;
        int spawnError = 0;
        bool written = true;
        while (!absent)
        {
            while (spawnError == 0 && !waiting.empty() && running.size() < MAX_CHILDREN)
            {
                Batch batch = waiting.front();
                batch.recording = started;
                batch.child = Start(phrases, batch, spawnError);
                if (spawnError == 0)
                {
                    waiting.pop_front();
                    running.push_back(batch);
                    ++started;
                }
            }
            if (running.empty())
                break;
            // The oldest child first: they take about as long as each other.
            const Batch batch = running.front();
            running.pop_front();
            const bool said = Finish(batch.child);
            absent = !said && batch.recording == 0;
            written = absent || (said && Cut(batch, waiting) && written);
        }
        for (const Batch& batch : running)
            Finish(batch.child);
        absent = absent || (spawnError == ENOENT && started == 0);
        return absent || (written && spawnError == 0 && EncodeAll(phrases));
    }

private:
    // Phrases said in one run of the program, into recording number recording.
    struct Batch
    {
        std::vector<size_t> phrases;
        size_t recording = 0;
        pid_t child = -1;
    };

    bool MakeTemporary()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quilla-speech-XXXXXX").string();
        if (mkdtemp(&pattern[0]) == nullptr)
            return false;
        m_temporary = pattern;
        return true;
    }

    std::string WavPath(size_t recording) const { return m_temporary + "/" + std::to_string(recording) + ".wav"; }

    // The program with fixed options and the batch's words, in markup with a pause
    // between each two phrases, as its one text argument; no shell.
    pid_t Start(const std::vector<Phrase>& phrases, const Batch& batch, int& error)
    {
        std::string words;
        for (size_t i : batch.phrases)
            words += (words.empty() ? "" : PAUSE) + Markup(phrases[i].words);
        std::string program = m_program, voice = "-v", voiceName = "en-us", speed = "-s", wordsPerMinute = "150",
                    markup = "-m", output = "-w", wav = WavPath(batch.recording), end = "--";
        char* const argv[] = {&program[0], &voice[0],  &voiceName[0], &speed[0], &wordsPerMinute[0],
                              &markup[0],  &output[0], &wav[0],       &end[0],   &words[0],
                              nullptr};
        pid_t child = -1;
        error = posix_spawnp(&child, m_program, nullptr, nullptr, argv, environ);
        return error == 0 ? child : -1;
    }

    static bool Finish(pid_t child)
    {
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Cuts the batch's recording into its phrases, to be encoded; when the cuts do not
    // match the phrases, queues every phrase of the batch to be said alone. False when
    // a phrase said alone is silent.
    bool Cut(const Batch& batch, std::deque<Batch>& waiting)
    {
        uint32_t rate = 0;
        const std::vector<int16_t> samples = ReadSpeech(WavPath(batch.recording), rate);
        std::vector<std::pair<size_t, size_t>> stretches = SpokenStretches(samples, rate);
        // A phrase said alone is all its recording, long pauses and all.
        if (batch.phrases.size() == 1 && stretches.size() > 1)
            stretches = {{stretches.front().first, stretches.back().second}};
        if (stretches.size() != batch.phrases.size())
        {
            if (batch.phrases.size() == 1)
                return false;
            for (size_t i : batch.phrases)
                waiting.push_back({{i}});
            return true;
        }
        for (size_t i = 0; i < stretches.size(); ++i)
        {
            m_said.push_back({batch.phrases[i], {}});
            m_said.back().second.sampleRate = rate;
            m_said.back().second.samples.assign(samples.begin() + stretches[i].first,
                                                samples.begin() + stretches[i].second);
        }
        return true;
    }

    // Encodes every phrase said, on a few threads: encoding takes longer than saying.
    bool EncodeAll(const std::vector<Phrase>& phrases) const
    {
        std::atomic<size_t> next{0};
        std::atomic<bool> written{true};
        const auto encode = [&]()
        {
            for (size_t i = next++; i < m_said.size(); i = next++)
                if (!Encode(phrases[m_said[i].first], m_said[i].second))
                    written = false;
        };
        std::vector<std::thread> threads;
        for (size_t i = 1; i < MAX_CHILDREN; ++i)
            threads.emplace_back(encode);
        encode();
        for (std::thread& thread : threads)
            thread.join();
        return written;
    }

    // Encoded once into the first clip, copied into the others.
    bool Encode(const Phrase& phrase, const tools::OggClip& ogg) const
    {
        const std::string first = m_folder + "/Audio/" + phrase.clips.front() + ".ogg";
        if (!tools::WriteOggClip(first, ogg))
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
    // Each phrase said with its recording, cut out of its batch's.
    std::vector<std::pair<size_t, tools::OggClip>> m_said;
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
    const std::vector<SpokenClip> lines = SpokenLines();
    clips.insert(clips.end(), lines.begin(), lines.end());
    return clips;
}

double SaidSeconds(const std::string& clip)
{
    for (const SpokenClip& line : SpokenLines())
    {
        if (line.name != clip)
            continue;
        size_t words = 0, pauses = 0;
        bool inWord = false;
        for (char c : line.words)
        {
            words += !inWord && c != ' ' ? 1 : 0;
            inWord = c != ' ';
            pauses += std::string(",.!?:;").find(c) != std::string::npos ? 1 : 0;
        }
        return SECONDS_PER_WORD * static_cast<double>(words) + SECONDS_PER_PAUSE * static_cast<double>(pauses);
    }
    return 0;
}

uint32_t SaidFrames(const std::string& clip)
{
    return static_cast<uint32_t>(std::ceil(SaidSeconds(clip) * ANIMATION_FRAMES_PER_SECOND));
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
