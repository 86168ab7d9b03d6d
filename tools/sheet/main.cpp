// quilla-sheet OUT.png CAPTION=SHOT.png...: writes the screenshots as one contact sheet,
// four to a row, each under its caption.
#include "tools/sheet/ContactSheet.h"

#include <cstdio>
#include <string>
#include <vector>

// Exits with 2 for bad or missing shots, 1 when the sheet fails, 0 on success.
int main(int argc, char** argv)
{
    std::vector<sheet::Shot> shots;
    // argv[1] is the output and shots start at argv[2]. With fewer than three arguments, shots
    // stays empty and usage is printed before argv[1] is read.
    for (int i = 2; i < argc; ++i)
    {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == argument.size())
        {
            std::fprintf(stderr, "quilla-sheet: expected CAPTION=SHOT.png, not '%s'\n", argv[i]);
            return 2;
        }
        // Split at the first '=', so a path may itself contain '='. An empty caption or path was
        // rejected above.
        shots.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    if (shots.empty())
    {
        std::fprintf(stderr, "usage: %s OUT.png CAPTION=SHOT.png...\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!sheet::WriteContactSheet(argv[1], shots, error))
    {
        std::fprintf(stderr, "quilla-sheet: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
