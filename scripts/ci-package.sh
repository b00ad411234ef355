#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: the Debian package built and checked by lintian (no error, no warning; informational notes may
# stay), its desktop entry and AppStream metadata validated, installed with apt-get, started under
# Xvfb (window shown, shipped tables copied into a fresh home) and removed again, leaving nothing of
# the program behind.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "ci-package.sh: FAILED: $*" >&2
    exit 1
}

scripts/install-deps.sh package lintian
scripts/package.sh
deb=$(ls build-package/fodrina_*.deb 2>/dev/null) || fail "no package in build-package/"
echo "== package $deb"
dpkg-deb --field "$deb" Depends

echo "== lintian"
# CI runs as root, which lintian warns about on stderr; that is no finding about the package.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings on $deb"

echo "== validating the desktop entry and the AppStream metadata"
desktop-file-validate packaging/fodrina.desktop || fail "desktop-file-validate rejects packaging/fodrina.desktop"
appstreamcli validate --pedantic --no-net packaging/org.brevane.Fodrina.metainfo.xml ||
    fail "appstreamcli rejects packaging/org.brevane.Fodrina.metainfo.xml"

echo "== installing"
if dpkg-query -W -f='${Status}' fodrina 2>/dev/null | grep -q 'install ok installed'; then
    echo "an earlier fodrina is installed; purging it first"
    apt-get purge -y -qq fodrina
fi
export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y -qq "./$deb"; then
    apt-get update -qq
    apt-get install -y -qq "./$deb" || fail "apt-get cannot install $deb"
fi
[ "$(readlink /usr/bin/fodrina)" = ../lib/fodrina/bin/fodrina ] ||
    fail "/usr/bin/fodrina is not the relative link ../lib/fodrina/bin/fodrina"
for f in /usr/lib/fodrina/Resources/Fodrina_{en,ru,lt}.txt /usr/share/applications/fodrina.desktop \
    /usr/share/metainfo/org.brevane.Fodrina.metainfo.xml /usr/share/icons/hicolor/48x48/apps/fodrina.png \
    /usr/share/icons/hicolor/scalable/apps/fodrina.svg /usr/share/man/man1/fodrina.1.gz \
    /usr/share/doc/fodrina/copyright /usr/share/doc/fodrina/changelog.gz; do
    [ -f "$f" ] || fail "the package did not install $f"
done
[ "$(man -w fodrina 2>/dev/null)" = /usr/share/man/man1/fodrina.1.gz ] || fail "man does not find the page fodrina(1)"

echo "== starting /usr/bin/fodrina under Xvfb"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# Started in the background with a fresh home; the window must appear within 10 seconds.
# shellcheck disable=SC2016 # expanded by the inner shell
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    HOME="$1" XDG_DATA_HOME= /usr/bin/fodrina >"$1/fodrina.log" 2>&1 &
    pid=$!
    shown=""
    for _ in $(seq 50); do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "fodrina exited early:" >&2
            cat "$1/fodrina.log" >&2
            exit 1
        fi
        if xdotool search --onlyvisible --name "Fodrina" >/dev/null 2>&1; then
            shown=yes
            break
        fi
        sleep 0.2
    done
    xwininfo -root -tree | grep -i fodrina || true
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ -n "$shown" ] || { echo "no window named Fodrina appeared" >&2; exit 1; }
' _ "$home" || fail "the installed program did not show its window"

user_data="$home/.local/share/Brevane/Fodrina"
for lang in en ru lt; do
    cmp -s "/usr/lib/fodrina/Resources/Fodrina_$lang.txt" "$user_data/Fodrina_$lang.txt" ||
        fail "the shipped table Fodrina_$lang.txt was not copied into $user_data/"
done
echo "window shown; the three shipped tables were copied into $user_data/"

echo "== removing"
apt-get remove -y -qq fodrina || fail "apt-get cannot remove fodrina"
for f in /usr/lib/fodrina /usr/bin/fodrina /usr/share/applications/fodrina.desktop \
    /usr/share/metainfo/org.brevane.Fodrina.metainfo.xml /usr/share/icons/hicolor/scalable/apps/fodrina.svg \
    /usr/share/man/man1/fodrina.1.gz /usr/share/doc/fodrina; do
    if [ -e "$f" ] || [ -L "$f" ]; then
        fail "$f is still there after removal"
    fi
done
echo "ci-package.sh: the package builds, validates, installs, runs and removes cleanly"
