#include "AppModule.h"

#include <dlfcn.h>

namespace host
{
AppModule::~AppModule()
{
    if (m_pLibrary != nullptr)
        dlclose(m_pLibrary);
}

AppModule::LoadResult::eLoadResult AppModule::Load(const std::string& path, std::string& error)
{
    // RTLD_NOW: a module with an unresolved symbol fails here, not in the middle of a frame.
    m_pLibrary = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_pLibrary == nullptr)
    {
        const char* reason = dlerror();
        error = "cannot load the module: " + std::string(reason != nullptr ? reason : path);
        return LoadResult::eNotLoaded;
    }
    // POSIX hands out entries as object pointers; the cast is the documented way back.
    m_pCreateApp = reinterpret_cast<tCreateAppFunction>(dlsym(m_pLibrary, CREATE_APP_SYMBOL));
    if (m_pCreateApp == nullptr)
    {
        error = path + ": the module exports no " + CREATE_APP_SYMBOL;
        return LoadResult::eNoEntry;
    }
    return LoadResult::eLoaded;
}

tAppInterfacePtr AppModule::CreateApp() const
{
    return m_pCreateApp != nullptr ? m_pCreateApp(nullptr) : tAppInterfacePtr();
}
} // namespace host
