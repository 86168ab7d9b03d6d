// quilla-host: runs an application module on the device stand-in (see Host.h and
// HostOptions.cpp for the options, HostScript.h for the script format).
#include "Host.h"
#include "HostOptions.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace
{
// libquilla.so in the host's own folder.
std::string DefaultModulePath(const char* argv0)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = length > 0 ? std::string(self, size_t(length)) : std::string(argv0);
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/libquilla.so";
}

void CloseOnSignal(int) { host::Host::RequestClose(); }
} // namespace

int main(int argc, char** argv)
{
    host::HostOptions options;
    std::string error;
    if (!host::ParseHostOptions(argc, argv, options, error))
    {
        std::fprintf(stderr, "quilla-host: %s\n", error.c_str());
        return host::ExitCode::eBadOptions;
    }
    if (options.help)
    {
        std::fputs(host::HostUsage().c_str(), stdout);
        return host::ExitCode::eRanAsAsked;
    }
    // Closing the host (Ctrl-C, a kill) ends the run after the frame, with Exit called.
    std::signal(SIGINT, CloseOnSignal);
    std::signal(SIGTERM, CloseOnSignal);
    host::Host host(options, options.module.empty() ? DefaultModulePath(argv[0]) : options.module);
    return host.Run();
}
