# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by format-tree.sh and ci-format.sh: sets clang_format to the clang-format the tree is
# formatted with. Versions differ in their output, so version 14 (Debian 12's) is used where it is
# installed; CLANG_FORMAT names another one.
if [ -n "${CLANG_FORMAT:-}" ]; then
    clang_format=$CLANG_FORMAT
elif command -v clang-format-14 >/dev/null; then
    clang_format=clang-format-14
else
    clang_format=clang-format
fi
command -v "$clang_format" >/dev/null || {
    echo "$0: $clang_format is not installed (scripts/install-deps.sh format)" >&2
    exit 1
}
case "$("$clang_format" --version)" in
    *"version 14."*) ;;
    *) echo "$0: warning: $("$clang_format" --version) is not version 14, the one the tree is kept in" >&2 ;;
esac
