#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: every fuzz target for 30 seconds, with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_SECONDS=30 WERROR=ON FUZZ_BUILD_DIR=build-ci-fuzz scripts/fuzz.sh
