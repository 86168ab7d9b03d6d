#pragma once
// Control interface of the stand-in's audio service, for tests and the host.
//
// The mixer runs on the service's thread at AUDIO_MIX_RATE, 16-bit stereo. Its
// pace comes from, in this order: the kernel's manual clock when that is on
// (AdvanceClock mixes exactly the milliseconds it adds before it returns, and the
// events they cause are delivered by then); the system's audio output when one is
// open; otherwise real time, into nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
const uint32_t AUDIO_MIX_RATE = 32000;

// Opens the system's audio output (an ALSA device name; "default" is the usual
// one) or closes it. Returns whether an output is open afterwards: false when the
// build has no ALSA or no such device exists.
bool UseSystemAudioOutput(bool use, const std::string& device = "default");

// Writes everything mixed from now on to a 16-bit stereo ".wav" file at
// AUDIO_MIX_RATE until StopAudioCapture (which completes the file's header).
bool StartAudioCapture(const std::string& path);
void StopAudioCapture();

// One StartAudio call as the service received it, successful or not. A long run keeps
// the latest AUDIO_STARTS_KEPT of them (older ones are dropped).
const size_t AUDIO_STARTS_KEPT = 20000;
struct AudioStart
{
    bool memory;         // samples in memory, else a streamed file
    std::string path;    // the file as resolved against the resource path
    uint32_t sampleRate; // memory: the header's rate
    uint32_t dataSize;   // memory: the header's size in bytes
    uint8_t volume;
    uint8_t priority;
    int8_t pan;
    uint32_t payload;
    uint32_t flags;
    uint32_t id; // the answer, 0xFFFFFFFF when none
};
std::vector<AudioStart> AudioStarts();

// Channels alive now (paused ones too).
uint32_t AudioChannelCount();

// Waits until the audio thread has delivered every event pending now.
void SyncAudio();
} // namespace standin
