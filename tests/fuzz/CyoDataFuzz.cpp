// A word list's stored progress: a damaged "CYOData.bin" and ".bak" copy (sizes and
// contents from the input) read for a list of four words, then rounds dealt and
// answered as an activity does, which writes the progress back.
#include "StandInCyo.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "framework/ui/CYO.h"
#include "tests/fuzz/FuzzTitle.h"

#include <cstdio>
#include <filesystem>

namespace
{
// The save folder's path, made once the title is set up.
std::string SaveFile()
{
    static const std::string s_path = []
    {
        fuzz::FuzzTitle::Get(false);
        il::GameHost::Create();
        const std::string folder = il::PathRegistry::sm_pInstance->GetSavePath();
        std::filesystem::create_directories(folder);
        return folder + "/CYOData.bin";
    }();
    return s_path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const std::string path = SaveFile();
    const std::vector<fuzz::Bytes> files = fuzz::Split(bytes, size, 2);
    fuzz::FuzzTitle::WriteFile(path, files[0]);
    fuzz::FuzzTitle::WriteFile(path + ".bak", files[1]);
    standin::SetCyoList(0, {"fuzz", 2, {{"cat", "cat", 0}, {"dog", "dog", 0}, {"sun", "", 0}, {"hat", "h", 1}}});
    {
        ilfw::CYO words("fuzz");
        // Two answers build a round and store twice; every store syncs the disk, so
        // more would only slow the run.
        for (int i = 0; i < 2; ++i)
        {
            words.GetNextWordData();
            words.CurrWordSpelledCorrectly();
        }
    }
    remove(path.c_str());
    remove((path + ".bak").c_str());
    return 0;
}
