#pragma once
// Set-up shared by the benchmarks that draw: a device folder tree of their own under
// the temporary folder, quiet debug output, and the window manager's projection on the
// stand-in's 320 x 240 display.
#include "StandIn.h"
#include "StandInFiles.h"

#include <GLES/gl.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench
{
// Makes and selects the folder tree, with the given folder below the title; its root.
inline std::string MakeDeviceFolders(const std::string& titleFolder)
{
    standin::SetDebugEcho(false);
    char pattern[] = "/tmp/quilla-bench-XXXXXX";
    const std::string root = mkdtemp(pattern);
    standin::UseFolderTree(root);
    std::filesystem::create_directories(root + "/Title/" + titleFolder);
    return root;
}

// 320 x 240 virtual pixels, y downward, depths 0 (near) to 1000 (far).
inline void ApplyScreenProjection()
{
    glViewport(0, 0, 320, 240);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthox(0, 320 << 16, 240 << 16, 0, 0, -(1000 << 16));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
} // namespace bench
