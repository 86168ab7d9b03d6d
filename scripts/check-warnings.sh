#!/usr/bin/env bash
# Builds the whole tree (libraries, module, tools, tests, benchmarks) with GCC and
# clang at -O0 to -O3, each in its own folder build/w-<compiler>-O<level>, so that a
# warning one compiler or level finds (GCC's flow-based warnings change with the
# inlining of each level) fails here rather than on someone else's build. Every
# build goes on past its first error, so one run lists all of them. Exits non-zero
# when any build fails. A maintainer's check: scripts/test.sh does not run it.
#
#   scripts/check-warnings.sh                     all eight builds
#   scripts/check-warnings.sh clang-O2 gcc-O1     the builds named
#
# QUILLA_JOBS=N limits the parallel compile jobs (all cores by default). The folders
# are left behind for the next run (ccache and ninja make it short); remove them
# when done.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

declare -A compilers=([gcc]="gcc g++" [clang]="clang clang++")
builds=("$@")
if [ ${#builds[@]} -eq 0 ]; then
    builds=(gcc-O0 gcc-O1 gcc-O2 gcc-O3 clang-O0 clang-O1 clang-O2 clang-O3)
fi

jobs=${QUILLA_JOBS:-$(nproc)}
mkdir -p build
failed=()
for build in "${builds[@]}"; do
    compiler=${build%-*}
    level=${build##*-}
    if [ -z "${compilers[$compiler]+set}" ] || [[ ! $level =~ ^O[0-3]$ ]]; then
        echo "check-warnings: unknown build $build (gcc-O0 ... clang-O3)" >&2
        exit 2
    fi
    read -r cc cxx <<<"${compilers[$compiler]}"
    folder=build/w-$build
    echo "=== $build: configure and build in $folder"
    # The build type None adds no flags of its own: the level given here is the one
    # every target compiles at. No debug information: it changes no warning.
    if ! cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
        "-DCMAKE_C_FLAGS=-$level -g0" "-DCMAKE_CXX_FLAGS=-$level -g0" >"$folder.configure.log" 2>&1; then
        cat "$folder.configure.log"
        failed+=("$build")
        continue
    fi
    cmake --build "$folder" -j "$jobs" -- -k 0 || failed+=("$build")
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "check-warnings: failed: ${failed[*]}" >&2
    exit 1
fi
echo "check-warnings: ${builds[*]} built without warnings"
