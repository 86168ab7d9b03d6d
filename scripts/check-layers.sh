#!/usr/bin/env bash
# Fails when an include points upward through the layers, or when code outside the
# stand-in, the host, the tests and the benchmarks includes the stand-in's control
# interface. Each offending include is reported with its file and line.
set -euo pipefail
cd "$(dirname "$0")/.."

# The layers, lowest first: folder, layer, rank, and what the layer may reach.
# Inside the game the shell is the base; the menus, exploration and the activities
# stand on it (and may include each other); the module (the application entry and the
# table of scene factories, the one place that knows every scene class) stands on
# them all. A file may include files of its own layer and, when the last column is
# "-", of every layer of lower rank; otherwise only the layers named there ("*": any
# layer). The control layer has no rank: only the layers that name it reach it. A file
# belongs to the row of the longest folder that holds it.
LAYERS="
platform/include  platform    0   platform
platform/src      platform    0   platform control
platform/control  control     -   platform
engine/core       core        1   -
engine/graphics   graphics    2   -
engine/sound      sound       2   -
engine/physics    physics     3   -
engine/render3d   render3d    4   -
engine/world      world       5   -
framework         framework   6   -
game/shell        game-shell  7   -
game/menus        game-scenes 8   -
game/explore      game-scenes 8   -
game/activities   game-scenes 8   -
game/module       module      9   -
tools             tools       10  platform core graphics sound physics render3d world
host              host        10  platform control
tests             tests       11  *
bench             bench       11  *
"

declare -A layer_of_folder rank_of_layer reach_of_layer
while read -r folder layer rank reach; do
    [ -n "$folder" ] || continue
    layer_of_folder[$folder]=$layer
    rank_of_layer[$layer]=$rank
    reach_of_layer[$layer]=$reach
done <<<"$LAYERS"

# Helpers answer through globals rather than $(...): a fork per include would make the
# check take minutes.

# Sets layer to the layer of the file at path (the row of the longest folder that
# holds it), or to nothing.
find_layer() {
    local folder=${1%/*}
    [ "$folder" = "$1" ] && folder=.
    layer=
    while [ "$folder" != . ]; do
        if [ -n "${layer_of_folder[$folder]+set}" ]; then
            layer=${layer_of_folder[$folder]}
            return
        fi
        [[ $folder == */* ]] && folder=${folder%/*} || folder=.
    done
}

# Sets target to the tree's file an include names, as the build's include paths find
# it, or to nothing for a system header. Quoted names are looked for beside the
# includer first.
resolve() {
    local includer=$1 quote=$2 name=$3 folder
    local folders=(. platform/include platform/control)
    [ "$quote" = '"' ] && [[ $includer == */* ]] && folders=("${includer%/*}" "${folders[@]}")
    target=
    for folder in "${folders[@]}"; do
        if [ -f "$folder/$name" ]; then
            target=$folder/$name
            target=${target#./}
            return
        fi
    done
}

# Whether a file of layer from may include a file of layer to.
may_reach() {
    local from=$1 to=$2 reach
    [ "$from" = "$to" ] && return 0
    reach=${reach_of_layer[$from]}
    if [ "$reach" = - ]; then
        [ "${rank_of_layer[$to]}" != - ] && [ "${rank_of_layer[$to]}" -lt "${rank_of_layer[$from]}" ]
    else
        [ "$reach" = '*' ] || [[ " $reach " == *" $to "* ]]
    fi
}

INCLUDE_PATTERN='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'

failures=0
report() {
    echo "$1" >&2
    failures=$((failures + 1))
}

while IFS= read -r -d '' file; do
    find_layer "$file"
    [ -n "$layer" ] || report "$file: in no folder of the layer table (scripts/check-layers.sh)"
done < <(bash scripts/list-sources.sh)

while IFS=: read -r file line text; do
    [[ $text =~ $INCLUDE_PATTERN ]] || continue
    name=${BASH_REMATCH[2]}
    find_layer "$file"
    from=$layer
    [ -n "$from" ] || continue
    resolve "$file" "${BASH_REMATCH[1]}" "$name"
    if [ -n "$target" ]; then
        find_layer "$target"
        to=$layer
    elif [[ ${name##*/} == StandIn*.h ]]; then
        to=control
    else
        continue
    fi
    [ -n "$to" ] || continue
    may_reach "$from" "$to" || report "$file:$line: includes $name ($to), which the $from layer may not reach"
done < <(bash scripts/list-sources.sh | xargs -0 -r grep -nH '^[[:space:]]*#[[:space:]]*include')

if [ "$failures" -ne 0 ]; then
    echo "check-layers: $failures include(s) point the wrong way" >&2
    exit 1
fi
echo "check-layers: every include points down"
