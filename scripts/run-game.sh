#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it on the placeholder title: in a
# window when a display is present, else headless for a minute of game time, writing
# screenshots of the logo, the title card and the main menu to build/run/. Extra
# arguments go to quilla-host (for example --frames 3000 or --script FILE).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

build=build/native
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${QUILLA_JOBS:-$(nproc)}" --target quilla quilla-host quilla-title

run=build/run
mkdir -p "$run"
"$build/tools/quilla-title" "$run/Device/Title" "$run/Device/Downloads"

args=(--module "$build/game/libquilla.so" --device "$run/Device" --player 1)
if [ -n "${DISPLAY:-}" ]; then
    exec "$build/host/quilla-host" "${args[@]}" --window "$@"
fi
exec "$build/host/quilla-host" "${args[@]}" --frames 1800 --shots "$run" \
    --screenshot 30:logo --screenshot 110:title-card --screenshot 250:main-menu "$@"
