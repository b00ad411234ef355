#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The diary reader's tests under ThreadSanitizer: the Progress page reads the diary on a pool thread
# and hands its result back to the window's thread. Only those tests and the libraries they link are
# built, so the step stays short. Qt itself is not built with ThreadSanitizer: its locks (futexes)
# are invisible to it, so only what our own code does is checked (ignore_noninstrumented_modules);
# a race between our threads is still found.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build_dir=${TSAN_BUILD_DIR:-build-tsan}
tests=(test_day_sum test_progress_files test_progress_reading)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFODRINA_WERROR=ON -DFODRINA_TSAN=ON >/dev/null
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" --target "${tests[@]}"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1"
cd "$build_dir"
ctest --output-on-failure -R "^($(IFS='|'; echo "${tests[*]}"))\$"
