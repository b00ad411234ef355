#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation files against the source texts.
#   scripts/translations.sh update   brings translations/fodrina_*.ts up to date with the source
#                                    (new texts appear unfinished, removed ones are dropped)
#   scripts/translations.sh check    fails, naming them, when a text of the source has no finished
#                                    translation or a translation has no text in the source any more
# English's file holds only the plural forms of the texts that hold a count.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-check}
lupdate=$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate || true)
lrelease=$(command -v lrelease6 || command -v /usr/lib/qt6/bin/lrelease || command -v lrelease || true)
if [[ -z "$lupdate" || -z "$lrelease" ]]; then
    echo "translations.sh: lupdate and lrelease are needed (Debian: qt6-l10n-tools)" >&2
    exit 2
fi

# Every language but English: its code.
languages=(ru lt)
sources=("$root/src")

update() { # <folder of the .ts files> <lupdate options...>
    local folder=$1
    shift
    for code in "${languages[@]}"; do
        "$lupdate" -silent -locations none "$@" "${sources[@]}" -ts "$folder/fodrina_$code.ts"
    done
    "$lupdate" -silent -locations none -pluralonly "$@" "${sources[@]}" -ts "$folder/fodrina_en.ts"
}

case "$mode" in
update)
    update "$root/translations" -no-obsolete
    ;;
check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$root"/translations/fodrina_*.ts "$work/"
    update "$work"
    failed=0
    for file in "$work"/fodrina_*.ts; do
        name=$(basename "$file")
        python3 - "$file" "$name" <<'PY' || failed=1
import sys
import xml.etree.ElementTree as ET
path, name = sys.argv[1], sys.argv[2]
bad = []
for context in ET.parse(path).getroot().iter('context'):
    for message in context.iter('message'):
        kind = message.find('translation').get('type')
        if kind in ('unfinished', 'vanished', 'obsolete'):
            what = 'no longer in the source' if kind != 'unfinished' else 'not translated'
            bad.append('%s: %s: "%s" (%s)' % (name, context.findtext('name'), message.findtext('source'), what))
for line in bad:
    print(line)
sys.exit(1 if bad else 0)
PY
        if ! "$lrelease" -silent "$root/translations/$name" -qm "$work/${name%.ts}.qm"; then
            failed=1
        fi
    done
    if ((failed)); then
        echo "translations.sh: the translation files do not match the source; run scripts/translations.sh update and translate" >&2
        exit 1
    fi
    echo "translations.sh: every text of the source is translated, and no translation is left over"
    ;;
*)
    echo "usage: translations.sh update|check" >&2
    exit 2
    ;;
esac
