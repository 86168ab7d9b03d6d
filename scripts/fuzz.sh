#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/) with clang under ASan + UBSan in
# build/fuzz, writes their seeds with the format writers, and runs every target on
# its seeds. Exits non-zero when a target finds anything; the input that did it is
# left in build/fuzz/findings/<target>/.
#
#   scripts/fuzz.sh                       each target for a fixed number of runs (the test step)
#   scripts/fuzz.sh --time 3600           each target for an hour, one after the other
#   scripts/fuzz.sh --time 600 tile_anim  one target for ten minutes
#   scripts/fuzz.sh --runs 100000 wav     a given number of runs
#   scripts/fuzz.sh --build-only          configure and build, run nothing (test.sh builds
#                                         beside the test builds, then runs with --no-build)
#   scripts/fuzz.sh --no-build            run what build/fuzz holds, without building
#
# Long runs keep what they learn in build/fuzz/corpus/<target>/, so the next run
# starts from there.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

runs=1000
seconds=""
build_only=""
no_build=""
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --time) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --build-only) build_only=1; shift ;;
    --no-build) no_build=1; shift ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
    esac
done
if [ ${#targets[@]} -eq 0 ]; then
    # The slowest first, so the others run beside it.
    targets=(tiles model tile_anim font texture_file wav streamed_file level_file backup_file meta_info settings_text canvas_file cyo_data world_level scroller_level)
fi

build=build/fuzz
mkdir -p "$build"
source scripts/phase-time.sh
configure_build() {
    # Line tables are all a finding's stack trace reads: the full debug information
    # would cost a fifth of the build.
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
        -DQUILLA_FUZZ=ON -DQUILLA_BENCHMARKS=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; return 1; }
    cmake --build "$build" -j "${QUILLA_JOBS:-$(nproc)}"
}
if [ -z "$no_build" ]; then
    echo "=== fuzz: configure and build"
    phase "fuzz build" configure_build
fi
[ -n "$build_only" ] && exit 0

rm -rf "$build/seeds"
"$build/tests/fuzz/fuzz_seeds" "$build/seeds"

# Graphics targets draw on the stand-in's headless display.
unset DISPLAY || true
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

limit=(-runs="$runs")
if [ -n "$seconds" ]; then
    limit=(-max_total_time="$seconds")
fi

# One target's run: its log in build/fuzz/<target>.log, its exit status in
# <target>.status, what it found in findings/<target>/.
fuzz_one() {
    local target=$1
    local corpus="$build/corpus/$target" findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    local status=0
    "$build/tests/fuzz/fuzz_$target" "${limit[@]}" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "$build/seeds/$target" \
        >"$build/$target.log" 2>&1 || status=$?
    echo "$status" >"$build/$target.status"
}

# The short runs go several at a time, a new one as soon as one ends; long ones
# (--time) one after the other.
parallel=${QUILLA_FUZZ_PARALLEL:-4}
[ -n "$seconds" ] && parallel=1
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
        wait -n || true
    done
    echo "=== fuzz: $target (${limit[*]})"
    rm -f "$build/$target.status"
    fuzz_one "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
    if [ "$(cat "$build/$target.status" 2>/dev/null)" = 0 ]; then
        echo "=== fuzz: $target: $(grep -E '^Done [0-9]+ runs' "$build/$target.log" | tail -n 1)"
    else
        echo "=== fuzz: $target: FOUND SOMETHING"
        tail -n 60 "$build/$target.log"
        failed+=("$target")
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "=== fuzz: findings in ${failed[*]} (inputs in $build/findings/)"
    exit 1
fi
echo "=== fuzz: no findings"
