#pragma once
// The placeholder title's spoken clips: the numbers (the narrator's, the shared
// narration's and the heroine counting while she cooks), and the voice lines
// (SpokenLines): the title card's and the menus', the activities' questions,
// instructions, prompts, hints and feedback, and the story's lines (StoryLines). By
// default they stay as the title's parts wrote them (tones or silence); written with
// speech, espeak-ng says each one.
// WritePlaceholderTitle calls WriteSpokenClips after every part has written its sounds.
#include <cstdint>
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

// The lines' words by clip, one row per clip; a line the game builds from several
// clips has each clip's part of the sentence. The story's rows (StoryLines) come last.
std::vector<SpokenClip> SpokenLines();

// The story's lines: its instructions, the cut-scenes, the family's talk and the
// heroine's remarks in the rooms (StoryLines.cpp).
std::vector<SpokenClip> StoryLines();

// How long the clip's words last when said with speech, a little longer rather than
// shorter; 0 for a clip without words. A sequence the game plays in the clip's stead
// lasts at least as long.
double SaidSeconds(const std::string& clip);
// The same in the animations' frames (12 a second), rounded up: how long a sequence the
// game plays in the clip's stead lasts at least.
uint32_t SaidFrames(const std::string& clip);

// Writes the clips into the title folder, each one missing so far as silence; with
// speech then says every one aloud (SpeakClips). False when a file cannot be written.
bool WriteSpokenClips(const std::string& folder, bool speech);

// Writes each clip as the program (espeak-ng, found on the search path) says its words:
// a child process per batch of phrases, a few at a time, its WAV cut into the phrases
// and each encoded to the title's Ogg Vorbis.
// When the program cannot be run, one line on stderr says so and the clips stay as
// they were. False when a clip cannot be written.
bool SpeakClips(const std::string& folder, const std::vector<SpokenClip>& clips, const char* program);
} // namespace placeholder
