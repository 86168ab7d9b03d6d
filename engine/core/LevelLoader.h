#pragma once
// Reads a level file (".fun"): a text of elements, each introduced by its
// element-type id (the djb2 hash of the type's name as a decimal number) and
// followed by fields only the reader of that type understands. The loader hands
// the ids one by one, with the text stream, to a callback of the owning scene,
// which must read exactly its element's fields. A short-lived local of a scene's
// level loading: construct, Load, destroy.
#include "engine/core/Types.h"

#include <sstream>
#include <string>

namespace il
{
class LevelLoader;

typedef void (*LevelLoaderCallbackFunction)(void* owner, LevelLoader* loader, u32 elementId,
                                            std::istringstream& stream);

// The callback for a member of the owner's class: LevelLoaderCallback<T, &T::M>.
template <typename T, void (T::*M)(LevelLoader*, u32, std::istringstream&)>
void LevelLoaderCallback(void* owner, LevelLoader* loader, u32 elementId, std::istringstream& stream)
{
    (static_cast<T*>(owner)->*M)(loader, elementId, stream);
}

// The same for a member that answers whether it knew the element; the loader has no
// use for the answer and drops it.
template <typename T, bool (T::*M)(LevelLoader*, u32, std::istringstream&)>
void LevelLoaderCallback(void* owner, LevelLoader* loader, u32 elementId, std::istringstream& stream)
{
    (void)(static_cast<T*>(owner)->*M)(loader, elementId, stream);
}

class LevelLoader
{
public:
    LevelLoader(void* owner, LevelLoaderCallbackFunction callback);
    // Releases nothing: the stream lives only during Load.
    ~LevelLoader() = default;
    LevelLoader(const LevelLoader&) = delete;
    LevelLoader& operator=(const LevelLoader&) = delete;

    // Buffers the file and passes its elements to the callback.
    void Load(const std::string& path);
    // Makes the stream over the whole file; false (logged) when it cannot be read.
    bool BufferStream(const std::string& path);
    // Reads ids until the text ends or a token is not a number.
    void CreateElements();
    void LoadElement(u32 id);

private:
    std::istringstream* m_pStream;
    void* m_pOwner;
    LevelLoaderCallbackFunction m_pCallback;
};
} // namespace il
