// Device half of il::OpenGLWrapper: its lifetime on this device's GL context.
#include "engine/graphics/OpenGLWrapper.h"

namespace il
{
OpenGLWrapper* OpenGLWrapper::sm_pInstance = nullptr;

void OpenGLWrapper::Create()
{
    if (sm_pInstance == nullptr)
        sm_pInstance = new OpenGLWrapper();
}

void OpenGLWrapper::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}
} // namespace il
