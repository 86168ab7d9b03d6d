#!/usr/bin/env bash
# Instructions per frame of the game's own code at the main menu, counted by callgrind
# (apt-get install valgrind): bench_game_frame runs FRAMES frames (default 200) with
# collection on only inside the measured frames; the GL, EGL and Mesa libraries'
# instructions, and code of no known object (the GL driver's generated code), are
# left out of the sum. Usage: bench/callgrind-game-frame.sh [BUILD] [FRAMES]
set -euo pipefail

build=${1:-build/native}
frames=${2:-200}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

QUILLA_BENCH_FRAMES=$frames valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
    --collect-atstart=no --toggle-collect='*MeasuredFrame*' \
    "$build/bench/bench_game_frame" --benchmark_repetitions=1 >/dev/null 2>"$out/valgrind.log" ||
    { cat "$out/valgrind.log" >&2; exit 1; }

# Self cost per function with its object; GL's libraries are summed apart.
callgrind_annotate --inclusive=no --threshold=100 "$out/callgrind.out" 2>/dev/null |
    awk -v frames="$frames" '
        $1 ~ /^[0-9,]+$/ {
            ir = $1; gsub(",", "", ir)
            if ($0 ~ /(libGL|libEGL|libGLES|mesa|gallium|dri|libLLVM|libglapi|\?\?\?)/) gl += ir; else own += ir
        }
        END {
            printf "frames: %d\n", frames
            printf "game and engine: %.0f instructions per frame\n", own / frames
            printf "GL and generated code (left out): %.0f instructions per frame\n", gl / frames
        }'
