// quilla-title FOLDER: writes the placeholder title into FOLDER.
#include "tools/title/PlaceholderTitle.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (!placeholder::WritePlaceholderTitle(argv[1]))
    {
        std::fprintf(stderr, "quilla-title: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
