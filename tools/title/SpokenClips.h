#pragma once
// The placeholder title's clips whose words follow from their names: the narrator's
// numbers, the shared narration's numbers and time words, the heroine counting while
// she cooks, and the right, almost and wrong answer sounds. By default they are silent
// like the other voice clips; written with speech, espeak-ng says each one aloud.
// WritePlaceholderTitle calls WriteSpokenClips after every part has written its sounds.
#include <string>
#include <vector>

namespace placeholder
{
struct SpokenClip
{
    std::string name;  // the clip, "Audio/<name>.ogg"
    std::string words; // what it says
};

// Every spoken clip with its words, in a fixed order.
std::vector<SpokenClip> SpokenClips();

// Writes the clips into the title folder, each one missing so far as silence; with
// speech then says every one aloud (SpeakClips). False when a file cannot be written.
bool WriteSpokenClips(const std::string& folder, bool speech);

// Writes each clip as the program (espeak-ng, found on the search path) says its words:
// a child process per clip, a few at a time, its WAV encoded to the title's Ogg Vorbis.
// When the program cannot be run, one line on stderr says so and the clips stay as
// they were. False when a clip cannot be written.
bool SpeakClips(const std::string& folder, const std::vector<SpokenClip>& clips, const char* program);
} // namespace placeholder
