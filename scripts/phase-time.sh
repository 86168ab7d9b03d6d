# Phase timing for the test scripts (sourced): `phase NAME COMMAND...` runs the
# command, prints its wall time and the CPU time (user + system) of every process it
# waited for, and keeps a line for the summary that `phase_summary` prints last.
# CPU time is the steadier figure on a shared machine; wall time is what CI waits.

phase_lines=()
phase_start_wall=$EPOCHREALTIME

# Sets phase_cpu to the CPU seconds (user + system) of this shell's waited-for
# children so far, from the kernel's count in clock ticks (fields 16 and 17 of stat).
phase_ticks=$(getconf CLK_TCK)
phase_read_cpu() {
    local stat fields
    read -r stat </proc/$BASHPID/stat
    read -r -a fields <<<"${stat##*) }"
    phase_cpu=$(((fields[13] + fields[14]) * 10 / phase_ticks))
    phase_cpu=$((phase_cpu / 10)).$((phase_cpu % 10))
}

# Prints and keeps one phase's figures.
phase_report() {
    local name=$1 wall cpu line
    wall=$(awk -v a="$2" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
    cpu=$(awk -v a="$3" -v b="$4" 'BEGIN { printf "%.1f", b - a }')
    printf -v line '%-26s %8s s wall %9s s CPU' "$name" "$wall" "$cpu"
    echo "=== time: $line"
    phase_lines+=("$line")
}

phase() {
    local name=$1 start cpu_before status=0
    shift
    start=$EPOCHREALTIME
    phase_read_cpu
    cpu_before=$phase_cpu
    "$@" || status=$?
    phase_read_cpu
    phase_report "$name" "$start" "$cpu_before" "$phase_cpu"
    return "$status"
}

phase_summary() {
    local line
    echo "=== time per phase"
    for line in "${phase_lines[@]}"; do
        echo "    $line"
    done
    phase_read_cpu
    phase_report total "$phase_start_wall" 0 "$phase_cpu" >/dev/null
    echo "    ${phase_lines[-1]}"
}
