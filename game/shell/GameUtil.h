#pragma once
// Static helpers that turn numbers, letters and times into the names of narration
// clips and animation sequences, and a word filter. The activities say numbers
// through NumberMiddleInflection and NumberEndInflection; the rest serves letter and
// time narration that scenes may queue. Nothing creates an instance.
#include "engine/core/Types.h"

#include <string>

namespace ilfw
{
class Sequencer;
}

namespace game
{
class GameUtil
{
public:
    virtual ~GameUtil() = default;

    // The narrator saying a number in the middle of a sentence: "QUNA03" + (n + 57),
    // "QUNA0358b" for 0.
    static std::string NumberMiddleInflection(il::u16 number);
    // The same at the end of a sentence: "QUNA03" + (n + 77), "QUNA0378b" for 0.
    static std::string NumberEndInflection(il::u16 number);
    // The shared narration's number clip ("CANE"/"CANM" and three digits) for 0 to
    // 100 and the hundreds to 900; the alert sound for any other number.
    static const char* NumberToSoundStringNa(il::u32 number, bool atEnd);
    // Queues the clips that say minutes and seconds, each waited for; 0 queues none.
    static void SeqReadTimeNa(il::u32 seconds, ilfw::Sequencer& sequencer);
    // "" when the text starts with a letter, else the alert sound.
    static const char* CharToSoundStringNa(const char* text);
    // "" for a known letter group, else the alert sound.
    static const char* LettersToSoundStringNa(const char* group);
    // The hash of the sequence that shows a letter, digraph or blend ("A_Lower" for
    // anything else), with the suffix "H" when highlighted.
    static il::u32 CharToSeq(const char* text, bool highlighted);
    // Whether the word is on the blocked list, exactly, all lower case or all capitals.
    static bool IsBadWord(const char* word);

    static const char* const ALERT_SOUND;

private:
    GameUtil() = default;
};
} // namespace game
