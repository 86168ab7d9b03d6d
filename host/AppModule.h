#pragma once
// A loaded application module: the shared library and its CreateApp entry. The host
// owns one for a run; the application it creates must be released before the module
// goes, since the application's code lives in it.
#include "AppInterface.h"

#include <string>

namespace host
{
class AppModule
{
public:
    struct LoadResult
    {
        enum eLoadResult
        {
            eLoaded,
            eNotLoaded, // the library could not be loaded
            eNoEntry    // it has no CreateApp
        };
    };

    AppModule() = default;
    ~AppModule();
    AppModule(const AppModule&) = delete;
    AppModule& operator=(const AppModule&) = delete;

    // Loads the library at path and finds its entry; error says why not.
    LoadResult::eLoadResult Load(const std::string& path, std::string& error);
    // The entry's application; null when the module has none (or is not loaded).
    tAppInterfacePtr CreateApp() const;

private:
    void* m_pLibrary = nullptr;
    tCreateAppFunction m_pCreateApp = nullptr;
};
} // namespace host
