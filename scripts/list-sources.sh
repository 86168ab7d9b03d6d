#!/usr/bin/env bash
# Prints the tree's own C++ sources (.h and .cpp), NUL-separated, relative to the
# repository's root, found by walking the tree rather than asked of git (a release
# archive or a minimal machine has no git). Left out: hidden folders (version
# control), build/ and any other CMake build folder (one holding CMakeCache.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
find . -mindepth 1 -type d \( -name '.*' -o -path ./build -o -exec test -e '{}/CMakeCache.txt' \; \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0' | sort -z
