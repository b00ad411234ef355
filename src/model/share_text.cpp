// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/share_text.h"

namespace Fodrina {

QString GuardedAgainstFormula(const QString &Text)
{
    if (Text.isEmpty())
        return Text;
    switch (Text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r': return u'\'' + Text;
    default: return Text;
    }
}

QString CsvField(const QString &Text)
{
    const bool Quoted = Text.contains(u',') || Text.contains(u'"') || Text.contains(u'\n') || Text.contains(u'\r') ||
                        (!Text.isEmpty() && (Text.front().isSpace() || Text.back().isSpace()));
    if (!Quoted)
        return Text;
    QString Inner = Text;
    Inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + Inner + u'"';
}

namespace {

template <typename FieldOf>
QString JoinRows(const QList<QStringList> &Rows, const QList<int> &TextColumns, QChar Separator, const QString &LineEnd,
                 FieldOf &&Field)
{
    QString Out;
    for (const QStringList &Row : Rows) {
        for (qsizetype Col = 0; Col < Row.size(); ++Col) {
            if (Col > 0)
                Out += Separator;
            const QString &Cell = Row[Col];
            Out += Field(TextColumns.contains(int(Col)) ? GuardedAgainstFormula(Cell) : Cell);
        }
        Out += LineEnd;
    }
    return Out;
}

} // namespace

QString CsvText(const QList<QStringList> &Rows, const QList<int> &TextColumns)
{
    return JoinRows(Rows, TextColumns, u',', QStringLiteral("\r\n"), CsvField);
}

QString TabSeparatedText(const QList<QStringList> &Rows, const QList<int> &TextColumns)
{
    return JoinRows(Rows, TextColumns, u'\t', QStringLiteral("\n"), [](QString Cell) {
        for (QChar &C : Cell)
            if (C == u'\t' || C == u'\n' || C == u'\r')
                C = u' ';
        return Cell;
    });
}

} // namespace Fodrina
