#pragma once
// Where the stand-in's mixer output goes besides nowhere: a ".wav" capture file
// and the system's audio output. Both take interleaved 16-bit stereo frames.
#include <cstdint>
#include <cstdio>
#include <string>

namespace standin
{
namespace detail
{
// A 16-bit stereo RIFF/WAVE file written as frames arrive; Close completes the
// sizes in its header.
class CaptureFile
{
public:
    ~CaptureFile() { Close(); }
    bool Open(const std::string& path, uint32_t rate);
    void Write(const int16_t* frames, uint32_t count);
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }

private:
    FILE* m_pFile = nullptr;
    uint32_t m_uDataBytes = 0;
};

// The system's audio output. Write blocks until the device takes the frames, which
// is what paces the mixer while it is open.
class SystemOutput
{
public:
    ~SystemOutput() { Close(); }
    bool Open(const std::string& device, uint32_t rate);
    void Write(const int16_t* frames, uint32_t count);
    void Close();
    bool IsOpen() const { return m_pHandle != nullptr; }

private:
    void* m_pHandle = nullptr;
};
} // namespace detail
} // namespace standin
