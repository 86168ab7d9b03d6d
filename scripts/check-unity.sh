#!/usr/bin/env bash
# Finds file-local names that clash within a folder, which a unity build would one day
# put into one translation unit: builds the libraries with every folder as one unity
# source, in the listed order and in reverse (build/unity-check-*), and each test
# folder as one. Not part of the test command; run it after adding file-local names.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${QUILLA_JOBS:-$(nproc)}
status=0
for order in OFF ON; do
    build=build/unity-check-$([ "$order" = ON ] && echo reverse || echo forward)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 \
        -DQUILLA_UNITY_BATCH=0 -DQUILLA_UNITY_REVERSE="$order" -DQUILLA_TEST_UNITY_BATCH=0 \
        -DQUILLA_BENCHMARKS=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
    cmake --build "$build" -j "$jobs" -- -k 0 || status=1
done
exit $status
