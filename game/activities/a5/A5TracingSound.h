#pragma once
// The one looping tracing sound, "SFX_TracingLoop", shared by every owner that wants
// it: the figure while the stylus closes on its target, the skater while she moves.
// It plays while any owner wants it and stops when the last one lets go. The sound
// is the resident memory sound the game's sound manager loads; without it the owners
// get silence.
#include <set>

namespace il
{
class Sound;
}

namespace game
{
class A5TracingSound
{
public:
    explicit A5TracingSound(void* owner);
    virtual ~A5TracingSound();
    A5TracingSound(const A5TracingSound&) = delete;
    A5TracingSound& operator=(const A5TracingSound&) = delete;

    void Play();
    void Stop();

    static const std::set<void*>& GetPlayers() { return s_Players; }

private:
    void* m_pOwner;
    il::Sound* m_pSound;

    static std::set<void*> s_Players;
};
} // namespace game
