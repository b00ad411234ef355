#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, NUL-separated and sorted, every C++ source and header that carries the licence line and is
# kept in clang-format's style: src/ tests/ bench/ fuzz/ tools/ and the generator in data/. Paths are
# relative to the repository's top. Used by format-tree.sh and ci-format.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
{
    find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) -print0
    find data -maxdepth 1 -type f -name '*.cpp' -print0
} | sort -z
