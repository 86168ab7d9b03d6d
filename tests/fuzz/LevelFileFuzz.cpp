// Level files: the element ids handed to a scene's callback, which reads its
// element's fields from the text as the level objects do (a resource name, a count
// and that many numbers) and looks the name up as a data name.
#include "engine/core/LevelLoader.h"
#include "engine/core/PathRegistry.h"
#include "tests/fuzz/FuzzTitle.h"

#include <string>

namespace
{
class FuzzScene
{
public:
    void ReadElement(il::LevelLoader*, il::u32 elementId, std::istringstream& stream)
    {
        std::string name;
        il::s32 count = 0;
        stream >> name;
        if (elementId % 2 == 0)
            return;
        stream >> count;
        for (il::s32 i = 0; i < count && stream; ++i)
        {
            il::s32 number = 0;
            stream >> number;
        }
        std::string path;
        const il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
        registry->FindDataFile(registry->m_vAnimDataPaths, name + ".anim", path);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(false);
    const std::string path = title.Write("Levels/Fuzz.fun", fuzz::Bytes(bytes, bytes + size));
    FuzzScene scene;
    il::LevelLoader loader(&scene, il::LevelLoaderCallback<FuzzScene, &FuzzScene::ReadElement>);
    loader.Load(path);
    return 0;
}
