// quilla-title [--speech] FOLDER [DOWNLOADS]: writes the placeholder title into FOLDER
// and, when given, its four micro-mod packages into DOWNLOADS. --speech has espeak-ng
// say the numbers and every line a child needs to hear to play.
#include "tools/title/Canvas.h"
#include "tools/title/PlaceholderTitle.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    placeholder::TitleOptions options;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i)
    {
        if (std::string(argv[i]) == "--speech")
            options.speech = true;
        else
            folders.push_back(argv[i]);
    }
    if (folders.empty() || folders.size() > 2 || folders[0].empty() || folders[0][0] == '-')
    {
        std::fprintf(stderr, "usage: %s [--speech] FOLDER [DOWNLOADS]\n", argv[0]);
        return 2;
    }
    bool written = false;
    try
    {
        written = placeholder::WritePlaceholderTitle(folders[0], options);
    }
    catch (const placeholder::TextTooSmall& error)
    {
        std::fprintf(stderr, "quilla-title: text too small to read: %s\n", error.what());
    }
    if (!written)
    {
        std::fprintf(stderr, "quilla-title: cannot write %s\n", folders[0].c_str());
        return 1;
    }
    if (folders.size() == 2 && !placeholder::WritePlaceholderPackages(folders[1]))
    {
        std::fprintf(stderr, "quilla-title: cannot write the packages into %s\n", folders[1].c_str());
        return 1;
    }
    return 0;
}
