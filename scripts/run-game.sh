#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it on the placeholder title, its
# lines spoken by espeak-ng: in a window when a display is present, else
# headless through the tour (scripts/tour.txt), which takes a screenshot in every scene
# into build/run/tour/ and puts them all on one captioned contact sheet,
# build/run/tour.png. Extra arguments go to quilla-host (for example --frames 3000).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

build=build/native
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${QUILLA_JOBS:-$(nproc)}" --target quilla quilla-host quilla-title quilla-sheet

run=build/run
mkdir -p "$run"
"$build/tools/quilla-title" --speech "$run/Device/Title" "$run/Device/Downloads"

args=(--module "$build/game/libquilla.so" --device "$run/Device" --player 1)
if [ -n "${DISPLAY:-}" ]; then
    exec "$build/host/quilla-host" "${args[@]}" --window "$@"
fi

# The tour plays a new player (its own player-data folder, so that the window's saved
# game stays), at 100 ms a frame as its frame numbers expect.
tour=$run/tour
rm -rf "$tour"
mkdir -p "$tour"
"$build/host/quilla-host" "${args[@]}" --player-data "$tour/PlayerData" --frame-ms 100 \
    --script scripts/tour.txt --shots "$tour" "$@"
# Each screenshot under its name as the caption, dashes read as spaces.
shots=()
while read -r name; do
    shots+=("${name//-/ }=$tour/$name.png")
done < <(sed -n 's/^[0-9]\+ \+screenshot \+\([^ #]\+\).*/\1/p' scripts/tour.txt)
"$build/tools/quilla-sheet" "$run/tour.png" "${shots[@]}"
echo "run-game: $((${#shots[@]})) scenes in $tour/, on one sheet in $run/tour.png"
