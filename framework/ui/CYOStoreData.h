#pragma once
// One word of a word-list curriculum, kept as the 128 bytes of its "CYOData.bin"
// record (little-endian): the word (15 bytes) and its audio name (100 bytes), each
// NUL-padded and without a terminating NUL when it fills its field, a padding byte,
// then the entry's index in the platform list, its count of correct answers and its
// status (0 not mastered, 1 mastered, or whatever the platform gave). The texts are
// only ever read and compared within their fields.
#include "framework/ui/RecordBytes.h"

#include <string>

namespace ilfw
{
struct CYOStoreData : RecordBytes<128>
{
    static constexpr il::u32 WORD_OFFSET = 0;
    static constexpr il::u32 WORD_SIZE = 15;
    static constexpr il::u32 AUDIO_OFFSET = 15;
    static constexpr il::u32 AUDIO_SIZE = 100;
    static constexpr il::u32 INDEX_OFFSET = 116;
    static constexpr il::u32 CORRECT_OFFSET = 120;
    static constexpr il::u32 STATUS_OFFSET = 124;

    // All zero.
    CYOStoreData();

    std::string GetWord() const { return Text(WORD_OFFSET, WORD_SIZE); }
    std::string GetAudio() const { return Text(AUDIO_OFFSET, AUDIO_SIZE); }
    // At most the field's size in bytes; the rest is NUL-filled.
    void SetWord(const std::string& word) { SetText(WORD_OFFSET, WORD_SIZE, word); }
    void SetAudio(const std::string& audio) { SetText(AUDIO_OFFSET, AUDIO_SIZE, audio); }
    il::u32 GetIndex() const { return Get<il::u32>(INDEX_OFFSET); }
    void SetIndex(il::u32 index) { Set(INDEX_OFFSET, index); }
    il::u32 GetCorrectAnswers() const { return Get<il::u32>(CORRECT_OFFSET); }
    void SetCorrectAnswers(il::u32 count) { Set(CORRECT_OFFSET, count); }
    il::u32 GetStatus() const { return Get<il::u32>(STATUS_OFFSET); }
    void SetStatus(il::u32 status) { Set(STATUS_OFFSET, status); }

    // Same word, audio name, index and status; the correct answers are not compared.
    bool DescribesSameEntry(const CYOStoreData& other) const;

private:
    std::string Text(il::u32 offset, il::u32 size) const;
    void SetText(il::u32 offset, il::u32 size, const std::string& text);
};

static_assert(sizeof(CYOStoreData) == 128, "a CYOData.bin record is 128 bytes");
} // namespace ilfw
