#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz/ (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for FUZZ_SECONDS (default 60), starting from the seeds in fuzz/corpus/<target>/.
# New inputs go to build-fuzz/corpus/<target>/, so the seeds in the tree stay small. A broken
# property or a crash stops with the reproducer's path; replay it with
#   build-fuzz/fuzz/fuzz_<target> <reproducer>
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh fuzz

seconds=${FUZZ_SECONDS:-60}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
targets=(ini_file number_text table_files csv_reader backup_archive)

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFODRINA_FUZZ=ON \
    -DFODRINA_WERROR="${WERROR:-OFF}" >/dev/null
cmake --build "$build_dir" --target fodrina_fuzzers -j "$(nproc)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for target in "${targets[@]}"; do
    work="$build_dir/corpus/$target"
    artifacts="$build_dir/artifacts/$target/"
    mkdir -p "$work" "$artifacts"
    echo "== fuzz_$target for ${seconds}s"
    if "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "fuzz/corpus/$target" \
        >"$build_dir/fuzz_$target.log" 2>&1; then
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build_dir/fuzz_$target.log" || true
    else
        failed+=("$target")
        tail -n 40 "$build_dir/fuzz_$target.log"
        echo "fuzz_$target failed; reproducer in $artifacts" >&2
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
echo "All fuzz targets ran ${seconds}s without a finding."
