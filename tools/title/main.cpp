// quilla-title FOLDER [DOWNLOADS]: writes the placeholder title into FOLDER and, when
// given, its four micro-mod packages into DOWNLOADS.
#include "tools/title/PlaceholderTitle.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
    {
        std::fprintf(stderr, "usage: %s FOLDER [DOWNLOADS]\n", argv[0]);
        return 2;
    }
    if (!placeholder::WritePlaceholderTitle(argv[1]))
    {
        std::fprintf(stderr, "quilla-title: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !placeholder::WritePlaceholderPackages(argv[2]))
    {
        std::fprintf(stderr, "quilla-title: cannot write the packages into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
