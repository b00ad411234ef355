// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/shipped_references.h"

#include <QFile>

namespace Fodrina {

const ReferenceIntakes &ShippedReferenceIntakes()
{
    // Built by the lambda on the first call only; the language makes concurrent first calls wait
    // for that one initialization.
    static const ReferenceIntakes Table = [] {
        QFile File(QStringLiteral(":/references/dri.csv"));
        // A resource that cannot be opened yields an empty table, which is kept for every later
        // call.
        if (!File.open(QIODevice::ReadOnly))
            return ReferenceIntakes();
        return ReferenceIntakes::FromText(QString::fromUtf8(File.readAll()));
    }();
    return Table;
}

} // namespace Fodrina
