#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the tree into its house form: every C++ source and header (scripts/cxx-sources.sh) gets the
# licence line as its first line where it lacks it, then clang-format -i with the project's
# .clang-format. scripts/ci-format.sh checks the same, and CI runs it first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh format
# shellcheck source=scripts/clang-format-command.sh
. scripts/clang-format-command.sh

spdx='// SPDX-License-Identifier: GPL-3.0-or-later'
mapfile -d '' files < <(scripts/cxx-sources.sh)
added=0
for f in "${files[@]}"; do
    first=$(head -n 1 -- "$f")
    [ "$first" = "$spdx" ] && continue
    # Written through cat so that the file keeps its mode.
    tmp=$(mktemp)
    { printf '%s\n' "$spdx"; cat -- "$f"; } >"$tmp"
    cat -- "$tmp" >"$f"
    rm -f -- "$tmp"
    added=$((added + 1))
done
"$clang_format" -i --style=file -- "${files[@]}"
echo "format-tree.sh: ${#files[@]} files formatted with $("$clang_format" --version | sed 's/.*version //'), licence line added to $added"
