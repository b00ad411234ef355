#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running Fodrina need, and only those that
# are missing, so repeated runs of `make run` and `make test` cost nothing.
set -euo pipefail

packages=(
    g++ cmake ninja-build make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-translations-l10n # qtbase_ru.qm: Qt's own buttons and dialogs in Russian
    qt6-tools-dev qt6-l10n-tools # lrelease compiles the translations at build; lupdate checks them
    libstemmer-dev # word stems of the quick search
    libzip-dev # copies of all the user's files as zip archives
    qt6-charts-dev libqt6opengl6-dev # the Progress page's charts (their CMake files need Qt OpenGL)
    fonts-dejavu-core fonts-liberation2
    xvfb xauth
    poppler-utils # pdftotext: the printed plan's text is checked in its PDF
    libeigen3-dev # the algebra of fitting a day's amounts to the targets
)
# Extra groups for the optional targets: `scripts/install-deps.sh screenshots` and so on.
for extra in "$@"; do
    case "$extra" in
        screenshots) packages+=(imagemagick openbox x11-utils) ;;
        bench) packages+=(libbenchmark-dev) ;;
        fuzz) packages+=(clang libclang-rt-14-dev) ;;
        package) packages+=(dpkg-dev file desktop-file-utils appstream xdotool x11-utils) ;;
        lintian) packages+=(lintian) ;;
        format) packages+=(clang-format) ;; # Debian 12: version 14, the one the tree is kept in
        *) echo "install-deps.sh: unknown group '$extra'" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
