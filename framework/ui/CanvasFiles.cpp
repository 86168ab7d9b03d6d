// The canvas's picture and thumbnail files. Both hold 16-bit pixels in the canvas's
// packing as little-endian words, whatever the byte order of the machine; a picture
// file is known by its size alone (width x height x 4 bytes: the pixels, then as many
// bytes that carry nothing), so a file of any other size is refused.
#include "engine/core/BackupFile.h"
#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"
#include "framework/ui/Canvas.h"

#include <algorithm>

namespace ilfw
{
using il::u16;
using il::u32;
using il::u8;

namespace
{
// Thumbnails are every fourth pixel of every fourth row, shown in a texture this size.
const u32 THUMBNAIL_STEP = 4;
const u16 THUMBNAIL_TEXTURE_WIDTH = 128;
const u16 THUMBNAIL_TEXTURE_HEIGHT = 64;

// The first count words of the bytes; words the bytes do not hold stay as they are.
void DecodeWords(const std::vector<u8>& bytes, std::vector<u16>& words, size_t count)
{
    for (size_t i = 0; i < count && i < words.size() && i * 2 + 1 < bytes.size(); ++i)
        words[i] = il::ReadU16LE(&bytes[i * 2]);
}
} // namespace

void Canvas::Save(const std::string& path)
{
    if (!IsReady())
        return;
    CaptureBuffer();
    std::vector<u8> bytes(PictureFileSize(), 0);
    for (size_t i = 0; i < size_t(m_uWidth) * m_uHeight; ++i)
        il::WriteU16LE(&bytes[i * 2], m_vPixels[i]);
    // A fresh backup file has nothing cached, so it always writes.
    il::BackupFile file(path, PictureFileSize(), bytes.data());
    if (!file.Write())
        il::AutomationPrintf("Canvas::Save: could not write %s\n", path.c_str());
}

bool Canvas::ReadPicture(const std::string& path, std::vector<u16>& pixels) const
{
    std::vector<u8> bytes(PictureFileSize(), 0);
    il::BackupFile file(path, PictureFileSize(), bytes.data());
    if (!file.Read())
    {
        il::AutomationPrintf("Canvas: no picture file of %u bytes at %s\n", PictureFileSize(), path.c_str());
        return false;
    }
    // The second half of the file carries nothing and is not read.
    pixels.assign(size_t(m_uWidth) * m_uHeight * 2u, 0);
    DecodeWords(bytes, pixels, size_t(m_uWidth) * m_uHeight);
    return true;
}

void Canvas::Load(const std::string& path)
{
    if (!IsReady() || m_bPainting)
        return;
    std::vector<u16> pixels;
    if (!ReadPicture(path, pixels))
        return;
    m_vPixels.swap(pixels);
    // Both textures: an Undo right after shows the same picture.
    SendBuffer(m_pCurrentTexture);
    SendBuffer(m_pBackupTexture);
    m_bStale = false;
}

bool Canvas::IsSaved(const std::string& path)
{
    std::vector<u16> pixels;
    return IsReady() && ReadPicture(path, pixels);
}

void Canvas::SaveThumbnail(const std::string& path)
{
    if (!IsReady())
        return;
    CaptureBuffer();
    const u32 width = m_uWidth / THUMBNAIL_STEP;
    const u32 height = m_uHeight / THUMBNAIL_STEP;
    std::vector<u8> bytes(size_t(width) * height * 2u);
    for (u32 ty = 0; ty < height; ++ty)
        for (u32 tx = 0; tx < width; ++tx)
            il::WriteU16LE(&bytes[(tx + size_t(ty) * width) * 2u],
                           m_vPixels[tx * THUMBNAIL_STEP + size_t(ty) * THUMBNAIL_STEP * m_uWidth]);
    FILE* file = il::FileSystem::FileOpen(path, "wb");
    if (file == nullptr)
        il::AutomationPrintf("Canvas::SaveThumbnail: cannot open %s; skipped\n", path.c_str());
    else
    {
        const bool written = bytes.empty() || il::FileSystem::FileWrite(bytes.data(), bytes.size(), 1, file) == 1;
        il::FileSystem::FileClose(file);
        if (!written)
            il::AutomationPrintf("Canvas::SaveThumbnail: could not write %s\n", path.c_str());
    }
    SendBuffer(m_pCurrentTexture);
}

void Canvas::LoadThumbnail(const std::string& path, il::GLTexture& texture)
{
    if (!IsReady())
        return;
    const u32 width = std::min<u32>(m_uWidth / THUMBNAIL_STEP, THUMBNAIL_TEXTURE_WIDTH);
    const u32 height = std::min<u32>(m_uHeight / THUMBNAIL_STEP, THUMBNAIL_TEXTURE_HEIGHT);
    FILE* file = il::FileSystem::FileOpen(path, "rb");
    if (file == nullptr)
    {
        il::AutomationPrintf("Canvas::LoadThumbnail: cannot open %s; skipped\n", path.c_str());
        return;
    }
    // A short file leaves the rest of the thumbnail black (zero).
    std::vector<u8> bytes(size_t(width) * height * 2u, 0);
    if (!bytes.empty())
        il::FileSystem::FileRead(bytes.data(), 1, bytes.size(), file);
    il::FileSystem::FileClose(file);
    std::vector<u16> pixels(size_t(width) * height, 0);
    DecodeWords(bytes, pixels, pixels.size());
    texture.Update(THUMBNAIL_TEXTURE_WIDTH, THUMBNAIL_TEXTURE_HEIGHT, m_ePixelFormat, nullptr);
    if (!pixels.empty())
        texture.UpdateSubRegion(0, 0, static_cast<u16>(width), static_cast<u16>(height), m_ePixelFormat, pixels.data());
}
} // namespace ilfw
