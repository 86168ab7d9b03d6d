/*
 * Encodes a clip into an Ogg Vorbis file with libvorbis and libogg. WriteOggClip opens the file,
 * and OggEncoder::Start sets up a variable-bitrate encoder and writes the three header packets.
 * Feed then takes chunks of up to 1024 frames, is called once more with zero frames to end the
 * stream, and Finish flushes the last pages. Sample supplies each channel value, either from the
 * given samples or from a generated sine tone. Any short page write marks the encoder failed, and
 * success also requires fclose to succeed.
 */
#include "tools/formats/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tools
{
namespace
{
const double PI = 3.14159265358979323846;

uint32_t FrameCount(const OggClip& clip)
{
    // Without samples the length is clip.frames; with samples it is their count over the channel
    // count, so 32000 samples in 2 channels give 16000 frames, and samples with 0 channels give 0.
    if (clip.samples.empty() || clip.channels == 0)
        return clip.samples.empty() ? clip.frames : 0;
    return static_cast<uint32_t>(clip.samples.size() / clip.channels);
}

// The value of channel c at the frame: the given sample, else the tone (or silence).
float Sample(const OggClip& clip, uint32_t frame, uint16_t c)
{
    if (!clip.samples.empty())
        return static_cast<float>(clip.samples[size_t(frame) * clip.channels + c]) / 32768.0f;
    if (clip.toneHz == 0)
        return 0.0f;
    // The time in seconds, e.g. frame 4000 at 16000 Hz is 0.25 s.
    const double t = static_cast<double>(frame) / clip.sampleRate;
    return clip.amplitude * static_cast<float>(std::sin(2.0 * PI * clip.toneHz * t));
}

// The encoder's state from set-up to clean-up, writing pages to one file.
class OggEncoder
{
public:
    OggEncoder() { vorbis_info_init(&m_info); }

    ~OggEncoder()
    {
        // The stream, block and DSP state are set up only after encoder set-up succeeds, so they
        // are cleared only then; the info was initialised by the constructor.
        if (m_bStarted)
        {
            ogg_stream_clear(&m_stream);
            vorbis_block_clear(&m_block);
            vorbis_dsp_clear(&m_dsp);
        }
        vorbis_info_clear(&m_info);
    }

    bool Start(FILE* file, const OggClip& clip)
    {
        m_pFile = file;
        // Quality 0.1 on libvorbis's -0.1 to 1 scale. On failure nothing else is initialised and
        // m_bStarted stays false.
        if (vorbis_encode_init_vbr(&m_info, clip.channels, static_cast<long>(clip.sampleRate), 0.1f) != 0)
            return false;
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&m_dsp, &m_info);
        vorbis_block_init(&m_dsp, &m_block);
        ogg_stream_init(&m_stream, 1);
        m_bStarted = true;
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        ogg_page page;
        // Flushing forces the header packets onto pages of their own before any audio is added.
        while (ogg_stream_flush(&m_stream, &page) != 0)
            WritePage(page);
        return true;
    }

    // Hands frames to the encoder (0 frames ends the stream) and writes what is ready.
    void Feed(const OggClip& clip, uint32_t first, uint32_t frames)
    {
        if (frames > 0)
        {
            float** buffer = vorbis_analysis_buffer(&m_dsp, static_cast<int>(frames));
            for (uint32_t i = 0; i < frames; ++i)
                for (uint16_t c = 0; c < clip.channels; ++c)
                    buffer[c][i] = Sample(clip, first + i, c);
        }
        // Passing zero frames tells libvorbis the input has ended, which lets it emit its last
        // blocks.
        vorbis_analysis_wrote(&m_dsp, static_cast<int>(frames));
        while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1)
        {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&m_dsp, &packet) != 0)
            {
                ogg_stream_packetin(&m_stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&m_stream, &page) != 0)
                    WritePage(page);
            }
        }
    }

    void Finish()
    {
        ogg_page page;
        while (ogg_stream_flush(&m_stream, &page) != 0)
            WritePage(page);
    }

    bool Failed() const { return m_bFailed; }

private:
    void WritePage(const ogg_page& page)
    {
        m_bFailed |= fwrite(page.header, 1, static_cast<size_t>(page.header_len), m_pFile) !=
                     static_cast<size_t>(page.header_len);
        m_bFailed |=
            fwrite(page.body, 1, static_cast<size_t>(page.body_len), m_pFile) != static_cast<size_t>(page.body_len);
    }

    FILE* m_pFile = nullptr;
    vorbis_info m_info;
    vorbis_dsp_state m_dsp;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    bool m_bStarted = false;
    bool m_bFailed = false;
};
} // namespace

bool WriteOggClip(const std::string& path, const OggClip& clip)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool ok;
    {
        OggEncoder encoder;
        ok = encoder.Start(file, clip);
        const uint32_t CHUNK = 1024;
        const uint32_t frames = FrameCount(clip);
        // Feeding stops if Start failed. Each call passes 1024 frames except the last, so 2500
        // frames go as 1024, 1024 and 452.
        for (uint32_t first = 0; ok && first < frames; first += CHUNK)
            encoder.Feed(clip, first, frames - first < CHUNK ? frames - first : CHUNK);
        if (ok)
        {
            encoder.Feed(clip, frames, 0);
            encoder.Finish();
            ok = !encoder.Failed();
        }
    }
    // The encoder is destroyed at the end of the inner scope, before the file is closed.
    return fclose(file) == 0 && ok;
}
} // namespace tools
