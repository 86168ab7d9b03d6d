#pragma once
// The device's application interface: what a loaded module hands its host. The host
// finds the module's one export, CreateApp, calls it once and then drives the object
// it returns on its own thread: Enter once, Update once a frame, Suspend and Resume
// around interruptions and Exit before it drops the pointer.
#include <boost/shared_ptr.hpp>

class CAppInterface
{
public:
    virtual ~CAppInterface();
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
    // The device is about to suspend the application, or has resumed it.
    virtual void Suspend() {}
    virtual void Resume() {}
};

typedef boost::shared_ptr<CAppInterface> tAppInterfacePtr;

// The module's entry, exported with C linkage under this name. The argument is the
// host's and may be null; a null result means the module has no application to run.
typedef tAppInterfacePtr (*tCreateAppFunction)(void* argument);
// Declared with default visibility, so a module built with hidden symbols exports it.
// The device's entry returns a C++ object through C linkage; clang warns of that.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
extern "C" __attribute__((visibility("default"))) tAppInterfacePtr CreateApp(void* argument);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
// The name the host looks the entry up by.
const char* const CREATE_APP_SYMBOL = "CreateApp";
