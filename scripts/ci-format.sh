#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI, first step: every C++ source and header (scripts/cxx-sources.sh) starts with the licence line
# and is as clang-format (the project's .clang-format) would write it. Fails naming each file that is
# not; scripts/format-tree.sh fixes both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh format
# shellcheck source=scripts/clang-format-command.sh
. scripts/clang-format-command.sh

spdx='// SPDX-License-Identifier: GPL-3.0-or-later'
mapfile -d '' files < <(scripts/cxx-sources.sh)
[ ${#files[@]} -gt 0 ] || { echo "ci-format.sh: no C++ files found" >&2; exit 1; }

no_licence=()
unformatted=()
for f in "${files[@]}"; do
    [ "$(head -n 1 -- "$f")" = "$spdx" ] || no_licence+=("$f")
    if ! report=$("$clang_format" --dry-run --Werror --style=file -- "$f" 2>&1); then
        places=$(grep -c ': error: code should be clang-formatted' <<<"$report" || true)
        first=$(grep -m 1 ': error: ' <<<"$report" | cut -d : -f 2,3 || true)
        unformatted+=("$f: $places to change, the first at line:column $first")
    fi
done

status=0
if [ ${#no_licence[@]} -gt 0 ]; then
    echo "ci-format.sh: ${#no_licence[@]} files do not start with the line '$spdx':"
    printf '  %s\n' "${no_licence[@]}"
    status=1
fi
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "ci-format.sh: ${#unformatted[@]} files differ from what $clang_format makes of them:"
    printf '  %s\n' "${unformatted[@]}"
    status=1
fi
if [ $status -ne 0 ]; then
    echo "ci-format.sh: FAILED; scripts/format-tree.sh (make format) puts the tree right" >&2
    exit 1
fi
echo "ci-format.sh: ${#files[@]} files carry the licence line and are formatted"
