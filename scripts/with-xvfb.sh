#!/usr/bin/env bash
# Runs a command with DISPLAY set to a virtual X server of its own, started for it on
# a free display number and stopped afterwards; the command's exit status is kept.
set -euo pipefail

number_file=$(mktemp)
trap 'rm -f "$number_file"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
for _ in $(seq 1 100); do
    [ -s "$number_file" ] && break
    kill -0 "$server" 2>/dev/null || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$number_file" ] || { echo "with-xvfb: Xvfb gave no display number" >&2; kill "$server"; exit 1; }

status=0
DISPLAY=":$(head -n1 "$number_file")" "$@" || status=$?
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
exit "$status"
