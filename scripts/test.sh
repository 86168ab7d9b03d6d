#!/usr/bin/env bash
# Installs what is missing, builds and runs every test three ways:
#   native, native under AddressSanitizer + UndefinedBehaviorSanitizer, and
#   cross-built for 32-bit ARM hard-float and run under qemu-arm;
# then checks that includes point down the layers and the formatting, and runs the
# fuzz targets briefly. Exits non-zero when anything fails.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Each phase prints its wall and CPU time; a summary of them closes the run.
source scripts/phase-time.sh

phase install bash scripts/install-deps.sh

jobs=${QUILLA_JOBS:-$(nproc)}
export CTEST_OUTPUT_ON_FAILURE=1
# Tests make their own fixtures; graphics tests draw headless unless told otherwise.
unset DISPLAY || true

configure_build_test() {
    local name=$1
    shift
    echo "=== ${name}: configure and build"
    phase "${name} build" configure_build "$name" "$@"
    echo "=== ${name}: test"
    phase "${name} test" run_tests "$name"
}

configure_build() {
    local name=$1
    shift
    cmake -S . -B "build/${name}" -G Ninja "$@" >"build/${name}.configure.log" 2>&1 ||
        { cat "build/${name}.configure.log"; return 1; }
    cmake --build "build/${name}" -j "$jobs"
}

run_tests() {
    (cd "build/$1" && ctest -j "$jobs" --timeout 900)
}

# Debug information as line tables only (GCC's -g1): sanitizer reports and backtraces
# keep their functions, files and lines, and the types and variables that only a
# debugger shows, a third of the compile time with -O2, are left out. Configure a
# build by hand with the plain build types for a debugger's session.
optimised=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
debug=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1)

mkdir -p build
# The fuzz step's clang build shares nothing with the three builds: it goes beside them
# at a lower priority, in the time their tests and last links leave cores idle, and
# is done (or nearly) when the fuzz step comes; its output comes before the runs'.
setsid nice -n 10 bash scripts/fuzz.sh --build-only >build/fuzz-build.log 2>&1 &
fuzz_build=$!
trap 'kill -- -"$fuzz_build" 2>/dev/null || true' EXIT
configure_build_test native "${optimised[@]}"
# intercept_tls_get_addr=0: the sanitizer's own record of dynamic TLS blocks (kept
# by watching __tls_get_addr, and guessing a block's extent from its address) can hold
# a bogus range on some heap layouts; the leak check's scan then reads unmapped memory
# and its tracer dies after every test passed. Without the record the blocks, being
# heap, are still reached through glibc's thread vector: the leak check keeps its roots.
LSAN_OPTIONS=suppressions="$root/scripts/lsan-suppressions.txt" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    configure_build_test sanitize "${debug[@]}" -DQUILLA_SANITIZE=ON -DQUILLA_BENCHMARKS=OFF
# The ARM run's whole-game tests read the title the native build's quilla-title writes.
configure_build_test arm "${optimised[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/arm-linux-gnueabihf.cmake" -DQUILLA_BENCHMARKS=OFF \
    -DQUILLA_HOST_TITLE_TOOL="$root/build/native/tools/quilla-title"

echo "=== layer check"
phase "layer check" bash scripts/check-layers.sh
echo "=== format check"
phase "format check" bash scripts/check-format.sh

# Every reader's fuzz target, a short fixed number of runs on its seeds (clang build
# in build/fuzz); longer runs by hand with scripts/fuzz.sh --time.
# Its CPU time counts when it is waited for: the "fuzz build (beside)" phase holds all
# of it, its wall time only what the run waited at the end (the log gives the build's own).
fuzz_built=0
phase "fuzz build (beside)" wait "$fuzz_build" || fuzz_built=$?
trap - EXIT
cat build/fuzz-build.log
[ "$fuzz_built" -eq 0 ] || { echo "=== fuzz: the build failed"; exit 1; }
phase "fuzz runs" bash scripts/fuzz.sh --no-build

phase_summary
echo "=== all three runs passed"
