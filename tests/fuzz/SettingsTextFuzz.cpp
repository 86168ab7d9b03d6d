// Text from data that reaches the settings and the splitter: the input's first line
// is a delimiter, the rest is split at it; the pieces are taken as setting names and
// values, as a level or script would give them, and as data names to look up.
#include "engine/core/PathRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/Tokenize.h"
#include "tests/fuzz/FuzzTitle.h"

#include <cstdlib>
#include <string>

namespace
{
void RegisterSettings()
{
    il::Settings::Create();
    il::Settings& settings = *il::Settings::s_pSettings;
    settings.RegisterBool("Draw Physics", false, "2.Debug", nullptr);
    settings.RegisterReal("Speed", il::Fixed(1), il::Fixed(0), il::Fixed(10), il::Fixed::FromRaw(0x1000), "1.Global",
                          nullptr);
    settings.RegisterU32("Rounds", 5, 1, 20, 1, "3.Surfing", nullptr);
    settings.RegisterS16("Offset", -3, -100, 100, 2, "3.Surfing", nullptr);
    settings.RegisterChar("Letter", 'a', 'a', 'z', 1, "1.Global", nullptr);
}

void UsePiece(const std::string& name, const std::string& value)
{
    il::Settings& settings = *il::Settings::s_pSettings;
    const long number = strtol(value.c_str(), nullptr, 10);
    if (settings.Find(name.c_str()) != nullptr)
    {
        settings.SetU32Value(name.c_str(), static_cast<il::u32>(number));
        settings.GetRealValue(name.c_str());
        settings.SetRealValue(name.c_str(), il::Fixed::FromRaw(static_cast<il::s32>(number)));
        settings.GetS16Value(name.c_str());
    }
    settings.GetSetting(name, static_cast<il::u32>(number));
    std::string path;
    const il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    registry->FindDataFile(registry->m_vTexturesPaths, name, path);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    fuzz::FuzzTitle::Get(false);
    static const bool s_registered = (RegisterSettings(), true);
    (void)s_registered;
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const std::string::size_type newline = text.find('\n');
    std::string delimiter = newline == std::string::npos ? std::string() : text.substr(0, newline);
    // The splitter's contract asks for a delimiter.
    if (delimiter.empty())
        delimiter = ",";
    const std::vector<std::string> pieces =
        il::Tokenize(newline == std::string::npos ? text : text.substr(newline + 1), delimiter);
    for (size_t i = 0; i < pieces.size(); ++i)
        UsePiece(pieces[i], i + 1 < pieces.size() ? pieces[i + 1] : std::string());
    return 0;
}
