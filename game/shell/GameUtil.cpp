/*
 * Maps numbers, times and letters to clip or sequence names. Number clips are built once into two
 * static tables, one for each inflection. Time narration appends one voice item per clip to the
 * caller's sequencer. The letter helpers and the word filter do exact matches against fixed lists.
 */
#include "game/shell/GameUtil.h"

#include "engine/core/Hash.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"

#include <cstring>
#include <string>
#include <vector>

namespace game
{
const char* const GameUtil::ALERT_SOUND = "L_KROM_AlertSfx_6";

namespace
{
// Time clips: minute, minutes, second, seconds.
const char* const CLIP_MINUTE = "CANA0309";
const char* const CLIP_MINUTES = "CANA0310";
const char* const CLIP_SECOND = "CANA0311";
const char* const CLIP_SECONDS = "CANA0312";
const il::u32 VOICE_CATEGORY = 1;
const il::u32 TIME_CLIP_PRIORITY = 1;

// LettersToSoundStringNa accepts exactly these groups, while DIGRAPHS and BLENDS decide a sequence
// name's suffix.
const char* const LETTER_GROUPS[] = {"th", "ch", "sh", "sn", "pl", "cl", "fl", "sl", "gl", "tw", "tr", "gr", "cr",
                                     "dr", "st", "sp", "sk", "sw", "ld", "nk", "nt", "mp", "ng", "sc", "ck", "ll",
                                     "nd", "ss", "ai", "ea", "ee", "oa", "oi", "ou", "ow", "or", "ar", "aw"};
const char* const DIGRAPHS[] = {"sh", "ch", "wh", "th", "ai", "ea", "ee", "oa"};
const char* const BLENDS[] = {"sn", "pl", "cl", "fl", "sl", "gl", "tw", "tr", "gr", "cr", "dr",
                              "st", "sp", "sk", "sw", "ld", "nk", "nt", "mp", "ng", "nd"};

// Held in lower case; the capitals form matches too, mixed case never.
const char* const BLOCKED_WORDS[] = {"ass", "azz", "tit", "cum", "jiz", "sex", "xxx", "fuk", "fck", "fuq", "fkn", "dik",
                                     "kok", "cok", "fap", "vag", "nob", "wtf", "fml", "sob", "kys", "kkk", "sux", "bjs",
                                     "dmn", "pcp", "lsd", "thc", "gin", "rum", "ale", "keg", "pub", "god", "omg"};

// The match is exact and case-sensitive; N is deduced from the array passed in.
template <size_t N>
bool InList(const char* const (&list)[N], const char* text)
{
    for (const char* entry : list)
        if (std::strcmp(entry, text) == 0)
            return true;
    return false;
}

// Only ASCII a to z are raised, and every other byte is kept as it is.
std::string Capitals(const char* text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The sequence name for the whole text, without the highlight suffix.
std::string LetterSequenceName(const char* text)
{
    // Single letters are checked first: "B" gives "B_Upper", "b" gives "B_Lower", "sh" gives
    // "SH_Digraph" and "st" gives "ST_Blend". Anything else, including "", gives "A_Lower".
    if (std::strlen(text) == 1 && IsUpper(text[0]))
        return std::string(1, text[0]) + "_Upper";
    if (std::strlen(text) == 1 && IsLower(text[0]))
        return Capitals(text) + "_Lower";
    if (InList(DIGRAPHS, text))
        return Capitals(text) + "_Digraph";
    if (InList(BLENDS, text))
        return Capitals(text) + "_Blend";
    return "A_Lower";
}

// "CANE000" ... "CANE100", "CANE200" ... "CANE900" (or "CANM"), built once.
class NumberClips
{
public:
    explicit NumberClips(const char* prefix)
    {
        // Index n holds number n for 0 to 100, and indexes 101 to 108 hold 200 to 900.
        for (il::u32 n = 0; n <= 100; ++n)
            Add(prefix, n);
        for (il::u32 n = 200; n <= 900; n += 100)
            Add(prefix, n);
    }

    const char* Find(il::u32 number) const
    {
        if (number <= 100)
            return m_clips[number].c_str();
        // For example, 300 finds index 100 + 3 - 1 = 102, the entry for 300, while 150 or 1000
        // returns null.
        if (number % 100 == 0 && number <= 900)
            return m_clips[100 + number / 100 - 1].c_str();
        return nullptr;
    }

private:
    void Add(const char* prefix, il::u32 n)
    {
        // The number is written as three zero-padded digits: 7 gives "007" and 100 gives "100".
        char digits[4] = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                          static_cast<char>('0' + n % 10), 0};
        m_clips.push_back(std::string(prefix) + digits);
    }

    std::vector<std::string> m_clips;
};

// The number's decimal digits are appended; for example, 58 gives "QUNA0358" and 157 gives
// "QUNA03157".
std::string NarratorNumber(il::u32 number) { return "QUNA03" + std::to_string(number); }

void QueueClip(ilfw::Sequencer& sequencer, const char* clip)
{
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(clip, VOICE_CATEGORY, 0, false, TIME_CLIP_PRIORITY));
}
} // namespace

std::string GameUtil::NumberMiddleInflection(il::u16 number)
{
    // For example, 1 gives "QUNA0358" and 10 gives "QUNA0367"; 0 has its own clip instead.
    return number == 0 ? "QUNA0358b" : NarratorNumber(number + 57u);
}

std::string GameUtil::NumberEndInflection(il::u16 number)
{
    // For example, 1 gives "QUNA0378"; 0 again uses its own clip.
    return number == 0 ? "QUNA0378b" : NarratorNumber(number + 77u);
}

const char* GameUtil::NumberToSoundStringNa(il::u32 number, bool atEnd)
{
    // The tables are function-local statics, so they are built on the first call only.
    static const NumberClips s_end("CANE");
    static const NumberClips s_middle("CANM");
    const char* clip = (atEnd ? s_end : s_middle).Find(number);
    return clip != nullptr ? clip : ALERT_SOUND;
}

// For example, 125 seconds queues "CANM002", "CANA0310", "CANM005" and "CANA0312", and 60 queues
// only "CANM001" and "CANA0309". Both counts use the middle clips, and a minute count outside the
// table, such as 101, becomes the alert sound.
void GameUtil::SeqReadTimeNa(il::u32 seconds, ilfw::Sequencer& sequencer)
{
    const il::u32 minutes = seconds / 60;
    const il::u32 rest = seconds % 60;
    if (minutes != 0)
    {
        QueueClip(sequencer, NumberToSoundStringNa(minutes, false));
        QueueClip(sequencer, minutes == 1 ? CLIP_MINUTE : CLIP_MINUTES);
    }
    if (rest != 0)
    {
        QueueClip(sequencer, NumberToSoundStringNa(rest, false));
        QueueClip(sequencer, rest == 1 ? CLIP_SECOND : CLIP_SECONDS);
    }
}

const char* GameUtil::CharToSoundStringNa(const char* text)
{
    // Text starting with a letter gives the empty name; null or any other first character gives
    // the alert sound.
    if (text != nullptr && (IsLower(text[0]) || IsUpper(text[0])))
        return "";
    return ALERT_SOUND;
}

const char* GameUtil::LettersToSoundStringNa(const char* group)
{
    return group != nullptr && InList(LETTER_GROUPS, group) ? "" : ALERT_SOUND;
}

il::u32 GameUtil::CharToSeq(const char* text, bool highlighted)
{
    // Null is treated as "", which falls through to "A_Lower".
    std::string name = LetterSequenceName(text != nullptr ? text : "");
    // For example, highlighted "b" becomes "B_LowerH" before hashing.
    if (highlighted)
        name += "H";
    return il::HashString(name);
}

bool GameUtil::IsBadWord(const char* word)
{
    if (word == nullptr)
        return false;
    for (const char* entry : BLOCKED_WORDS)
        if (std::strcmp(entry, word) == 0 || Capitals(entry) == word)
            return true;
    return false;
}
} // namespace game
