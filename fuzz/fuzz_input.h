// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the fuzz targets. A broken property prints what broke and aborts, so libFuzzer keeps the
// input as a reproducer (crash-<hash> in the working folder).

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace FodrinaFuzz {

[[noreturn]] inline void Fail(const char *Property, const QString &Detail)
{
    std::fprintf(stderr, "\n*** property broken: %s\n%s\n", Property, Detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

inline void Require(bool Holds, const char *Property, const QString &Detail = {})
{
    if (!Holds)
        Fail(Property, Detail);
}

// Bytes spelled out for a report: printable ASCII as is, everything else as \xNN.
inline QString Escaped(const QByteArray &Bytes)
{
    QString Text;
    for (const char Byte : Bytes) {
        const auto Unit = static_cast<unsigned char>(Byte);
        if (Unit >= 0x20 && Unit < 0x7F && Unit != '\\')
            Text += QChar(char16_t(Unit));
        else
            Text += QStringLiteral("\\x%1").arg(Unit, 2, 16, QChar(u'0'));
    }
    return Text;
}

inline QString Escaped(const QString &Text)
{
    return Escaped(Text.toUtf8());
}

} // namespace FodrinaFuzz
