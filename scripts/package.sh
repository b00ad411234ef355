#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: a Release build in build-package/ packed by CPack into
# build-package/fodrina_<version>_<arch>.deb. Dependencies come from dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

build_dir=${BUILD_DIR:-build-package}
# Only what the package holds is built: the program, which brings the shipped tables with it, and the
# compressed manual page and changelog. Without CMAKE_SKIP_INSTALL_ALL_DEPENDENCY cpack would build
# every test first.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFODRINA_WERROR="${WERROR:-OFF}" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build_dir" --target fodrina fodrina_docs -j "$(nproc)"
rm -f "$build_dir"/fodrina_*.deb
(cd "$build_dir" && cpack -G DEB)

deb=$(ls "$build_dir"/fodrina_*.deb)
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
