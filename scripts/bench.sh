#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmarks: a Release build in build-bench/, then every figure with its floor from the same run
# and its target. Start-up runs under Xvfb (a real X server: the first frame must reach it); the rest
# needs no display and runs on Qt's offscreen platform. Takes a few minutes; bench/README.md explains
# each figure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench

build_dir=${BENCH_BUILD_DIR:-build-bench}
runs=${STARTUP_RUNS:-10}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target fodrina_benchmarks -j "$(nproc)"

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
log_dir="$build_dir/bench-results"
mkdir -p "$log_dir"

echo "== window paths (Google Benchmark)"
QT_QPA_PLATFORM=offscreen "$build_dir/bench/fodrina_bench" --benchmark_color=false | tee "$log_dir/bench.txt"
echo "== fitting a day's amounts to the targets"
"$build_dir/bench/fodrina_bench_fit" --benchmark_color=false | tee "$log_dir/fit.txt"
echo "== memory of 100,000 products"
QT_QPA_PLATFORM=offscreen "$build_dir/bench/fodrina_bench_memory" 100000 | tee "$log_dir/memory.txt"
echo "== start-up to the first painted frame, median of $runs runs"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/bench/fodrina_startup_runner" "$runs" \
    "bare=$build_dir/bin/fodrina_bare_window" \
    "designed=$build_dir/bin/fodrina_designed_window" \
    "fodrina=$build_dir/bin/fodrina_startup_probe" \
    "first_start=$build_dir/bin/fodrina_startup_probe@fresh" \
    "diary_3650=$build_dir/bin/fodrina_startup_probe@diary" | tee "$log_dir/startup.txt"

# figure | value | floor | ratio | target | met
row() {
    local met="-"
    if [ -n "$6" ]; then
        if awk -v v="$5" -v t="$6" 'BEGIN { exit !(v <= t) }'; then met="yes"; else met="MISSED"; fi
    fi
    printf '%-58s %12s %12s %8s %10s  %s\n' "$1" "$2" "$3" "$4" "${7:--}" "$met"
}
field() { grep "^$1|" "$2" | head -n 1 | cut -d'|' -f"$3"; }

echo
echo "Fodrina benchmarks on $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
printf '%-58s %12s %12s %8s %10s  %s\n' "figure" "value" "floor" "ratio" "target" "met"
f=$log_dir/startup.txt
# Against the bare window (a Qt window with one empty table) and against the designed window alone
# (the stored layout and the page widgets, no data and no logic): the second ratio is what the
# program's own start-up work adds to Qt painting the designed frame.
for label in fodrina first_start diary_3650; do
    ratio=$(field "startup|$label" "$f" 6)
    row "start-up to first frame ($label)" "$(field "startup|$label" "$f" 3) ms" "$(field "startup|bare" "$f" 3) ms" \
        "${ratio}x" "$ratio" 1.4 "<= 1.4x"
done
designed=$(field "startup|designed" "$f" 3)
for label in fodrina first_start diary_3650; do
    ms=$(field "startup|$label" "$f" 3)
    ratio=$(awk -v a="$ms" -v b="$designed" 'BEGIN { printf "%.2f", a / b }')
    name="start-up to first frame vs designed frame"
    [ "$label" = fodrina ] || name="$name ($label)"
    row "$name" "$ms ms" "$designed ms" "${ratio}x" "$ratio" 1.1 "<= 1.1x"
done
row "  designed frame vs bare window" "$designed ms" "$(field "startup|bare" "$f" 3) ms" \
    "$(field "startup|designed" "$f" 6)x" "" ""
for label in designed fodrina first_start; do # the processor time of the whole run, for comparison
    row "  processor time, median ($label)" "$(field "startup|$label" "$f" 7) ms" \
        "$(field "startup|bare" "$f" 7) ms" "$(field "startup|$label" "$f" 8)x" "" ""
done
cpu_designed=$(field "startup|designed" "$f" 7)
cpu=$(field "startup|fodrina" "$f" 7)
row "  processor time vs designed frame (fodrina)" "$cpu ms" "$cpu_designed ms" \
    "$(awk -v a="$cpu" -v b="$cpu_designed" 'BEGIN { printf "%.2f", a / b }')x" "" ""
f=$log_dir/bench.txt
for size in 1000 10000 100000; do
    ratio=$(field "load/$size" "$f" 4)
    row "load $size products + per-day column" "$(field "load/$size" "$f" 2) ms" "$(field "load/$size" "$f" 3) ms" \
        "${ratio}x" "$ratio" 1.5 "<= 1.5x"
done
ratio=$(field search "$f" 4)
row "quick-search keystroke, 100000, no match" "$(field search "$f" 2) ms" "$(field search "$f" 3) ms" "${ratio}x" \
    "$ratio" 1.5 "<= 1.5x"
ratio=$(field search_ranked "$f" 4)
row "ranked search keystroke, words and stems" "$(field search_ranked "$f" 2) ms" "$(field search_ranked "$f" 3) ms" \
    "${ratio}x" "$ratio" 2 "<= 2x"
ms=$(field search_ranked "$f" 2)
row "  the same keystroke in milliseconds" "$ms ms" "-" "-" "$ms" 16 "<= 16 ms"
ms=$(field search_first "$f" 2)
row "  the first after a load, table seen" "$ms ms" "-" "-" "$ms" 16 "<= 16 ms"
row "  the first, typed ahead during a load" "$(field search_typed_ahead "$f" 2) ms" "-" "-" "" ""
ms=$(field search_slip "$f" 2)
row "  a keystroke forgiven a slip, no row has all" "$ms ms" "$(field search_slip "$f" 3) ms" \
    "$(field search_slip "$f" 4)x" "$ms" 16 "<= 16 ms"
mb=$(field "memory|100000" "$log_dir/memory.txt" 3)
row "memory added by 100000 products" "$mb MB" "-" "-" "$mb" 40 "<= 40 MB"
row "ShowMealTotals, 1000 meal rows" "$(field meal_totals/1000 "$f" 2) ms" "-" "-" "" ""
ms=$(field language_switch/1000 "$f" 2)
row "language switch, 1000 products (shipped size)" "$ms ms" "-" "-" "$ms" 16 "<= 16 ms"
ms=$(field language_switch/10000 "$f" 2)
row "language switch, 10000 products" "$ms ms" "-" "-" "$ms" 16 "<= 16 ms"
ms=$(field diary_switch "$f" 2)
row "day switched, 3650-day diary" "$ms ms" "-" "-" "$ms" 16 "<= 16 ms"
ms=$(field diary_month "$f" 2)
row "calendar marks of a month, 3650-day diary" "$ms ms" "-" "-" "$ms" 16 "<= 16 ms"
# The Progress page on ten years (3,650 day files, a weigh-in a day): the time against 100 ms, the
# ratio against reading the same files alone.
for name in progress_open progress_range; do
    row "$name, ten-year diary" "$(field $name "$f" 2) ms" "$(field $name "$f" 3) ms" "$(field $name "$f" 4)x" \
        "$(field $name "$f" 2)" 100 "<= 100 ms"
done
# The same opening as the longest stretch the window's thread is busy: the diary is read on another
# thread, so this is the page's own work and the drawing of the days, not the read.
ms=$(field progress_stall "$f" 2)
row "progress open, longest GUI stall (3650 days)" "$ms ms" "-" "-" "$ms" 50 "<= 50 ms"
ms=$(field shopping_list_365 "$f" 2)
row "shopping list over 365 planned days" "$ms ms" "-" "-" "$ms" 100 "<= 100 ms"
ms=$(field fit_day "$log_dir/fit.txt" 2)
row "fit a day: 20 foods, 6 targets" "$ms ms" "-" "-" "$ms" 16 "<= 16 ms"
row "  the same, 50 foods and 10 targets" "$(field fit_day_50 "$log_dir/fit.txt" 2) ms" "-" "-" "" ""
echo "Raw output in $log_dir/."
