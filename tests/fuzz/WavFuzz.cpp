// Memory sounds: a ".wav" file (PCM or IMA ADPCM) decoded as a sound buffer, then its
// samples read as the audio service reads them when the sound plays.
#include "engine/sound/SoundBuffer.h"
#include "tests/fuzz/FuzzTitle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(false);
    const std::string path = title.Write("Audio/Memory/Fuzz.wav", fuzz::Bytes(bytes, bytes + size));
    // The buffer starts with its owner's reference, as a memory sound holds it.
    il::SoundBuffer* buffer = new il::SoundBuffer(path);
    const il::u8* data = static_cast<const il::u8*>(buffer->GetData());
    volatile il::u32 sum = 0;
    for (il::u32 i = 0; data != nullptr && i < buffer->GetSize(); ++i)
        sum = sum + data[i];
    buffer->Release();
    delete buffer;
    return 0;
}
