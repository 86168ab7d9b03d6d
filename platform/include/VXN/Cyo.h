#pragma once
// Title manager: one of the current player's curriculum lists, chosen by type (0 word
// lists, 2 maths-facts lists). A list is an ordered run of entries, each with a value
// (a word, or a level such as "2.3"), an audio name and a status the title may change;
// the list has an id and a completion parameter (correct answers that master an
// entry). Reads and writes go to the device's copy of the list at once.
#include <glibmm/ustring.h>

namespace VXN
{
class CCyo
{
public:
    explicit CCyo(int listType);
    ~CCyo();
    CCyo(const CCyo&) = delete;
    CCyo& operator=(const CCyo&) = delete;

    // Whether the player has a list of this type.
    bool IsLoaded() const;
    // 0 without a list.
    unsigned long GetCompletionParameters() const;
    // Entry count; 0 without a list.
    unsigned long size() const;
    // An index past the end gives "" and status 0; setting it does nothing.
    Glib::ustring GetValue(unsigned long index) const;
    Glib::ustring GetAudio(unsigned long index) const;
    int GetStatus(unsigned long index) const;
    void SetStatus(unsigned long index, int status);
    Glib::ustring GetID() const;

private:
    int m_listType;
};
} // namespace VXN
