#include "engine/core/LevelLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Loader.h"

#include <cassert>

namespace il
{
LevelLoader::LevelLoader(void* owner, LevelLoaderCallbackFunction callback)
    : m_pStream(nullptr), m_pOwner(owner), m_pCallback(callback)
{
}

void LevelLoader::Load(const std::string& path)
{
    if (BufferStream(path))
        CreateElements();
    delete m_pStream;
    m_pStream = nullptr;
}

bool LevelLoader::BufferStream(const std::string& path)
{
    u32 size = 0;
    void* data = Loader::LoadFile(path, &size);
    if (data == nullptr)
    {
        AutomationPrintf("LevelLoader: cannot read level %s\n", path.c_str());
        return false;
    }
    const std::string text(static_cast<const char*>(data), size);
    Loader::UnloadFile(data);
    delete m_pStream;
    m_pStream = new std::istringstream(text);
    return true;
}

void LevelLoader::CreateElements()
{
    assert(m_pStream != nullptr);
    for (;;)
    {
        // Read as a 32-bit word, so a number beyond it fails the same way on every build.
        u32 id = 0;
        *m_pStream >> id;
        if (m_pStream->fail())
            return;
        // An id that ends the text has no fields after it and is not an element.
        if (m_pStream->eof())
            return;
        LoadElement(id);
    }
}

void LevelLoader::LoadElement(u32 id) { m_pCallback(m_pOwner, this, id, *m_pStream); }
} // namespace il
