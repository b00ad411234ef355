#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every page in every language, taken of the real window under Xvfb, into docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh screenshots
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target fodrina_screenshots
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/fodrina_screenshots docs/screenshots
# The printed plan: the first page of each language's PDF as a picture; the PDFs are not kept.
for pdf in docs/screenshots/plan-*.pdf; do
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$pdf" "${pdf%.pdf}"
    rm -f -- "$pdf"
done
