// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/share_text.h"

#include "model/number_text.h"

#include <QRegularExpression>

namespace Fodrina {

QString GuardedAgainstFormula(const QString &Text)
{
    if (Text.isEmpty())
        return Text;
    // What the program writes as a figure: an optional minus, digits, a point (or the decimal comma
    // of a reader's language), an exponent.
    static const QRegularExpression PlainNumber(QStringLiteral(R"(^-?[0-9]+([.,][0-9]+)?(E[-+]?[0-9]+)?$)"),
                                                QRegularExpression::CaseInsensitiveOption);
    // A leading minus counts as a formula only when the whole text is not a plain number: "-5" and
    // "-1.5E-6" come back unchanged, while "-A1" or "-1+2" fail the anchored pattern and get the
    // apostrophe below.
    if (Text.front() == u'-' && PlainNumber.match(Text).hasMatch())
        return Text;
    // Only the first character decides, so "=SUM(A1)" becomes "'=SUM(A1)" while "a=b" stays as it
    // is.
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

QString SharedFigure(QStringView Cell)
{
    if (Cell.trimmed().isEmpty())
        return {};
    // A blank cell stays empty so that an unknown value is not mistaken for zero; any other text
    // goes through the program's own reading and back to text, so "4.80" leaves as "4.8".
    return FloatToText(TextToFloat(Cell, 0));
}

QList<QStringList> WithDecimalComma(QList<QStringList> Rows)
{
    // The pattern needs digits on both sides of a single point, so "4.8" becomes "4,8" while "12",
    // ".5" and "1.2.3" stay; a matched cell has only one point, so the replace touches that point
    // alone.
    static const QRegularExpression Decimal(QStringLiteral(R"(^-?[0-9]+\.[0-9]+(E[-+]?[0-9]+)?$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (QStringList &Row : Rows)
        for (QString &Cell : Row)
            if (Decimal.match(Cell).hasMatch())
                Cell.replace(u'.', u',');
    return Rows;
}

QString CsvField(const QString &Text, QChar Delimiter)
{
    // A blank at either end forces quotes because a reader that trims unquoted fields would
    // otherwise lose it.
    const bool Quoted = Text.contains(Delimiter) || Text.contains(u'"') || Text.contains(u'\n') ||
                        Text.contains(u'\r') || (!Text.isEmpty() && (Text.front().isSpace() || Text.back().isSpace()));
    if (!Quoted)
        return Text;
    QString Inner = Text;
    Inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + Inner + u'"';
}

namespace {

template <typename FieldOf>
QString JoinRows(const QList<QStringList> &Rows, QChar Separator, const QString &LineEnd, FieldOf &&Field)
{
    QString Out;
    for (const QStringList &Row : Rows) {
        for (qsizetype Col = 0; Col < Row.size(); ++Col) {
            if (Col > 0)
                Out += Separator;
            // The guard runs before the field is quoted, so the apostrophe ends up inside the
            // quotes: "=1,2" becomes "\"'=1,2\"".
            Out += Field(GuardedAgainstFormula(Row[Col]));
        }
        Out += LineEnd;
    }
    return Out;
}

} // namespace

QString CsvText(const QList<QStringList> &Rows, QChar Delimiter)
{
    return JoinRows(Rows, Delimiter, QStringLiteral("\r\n"),
                    [Delimiter](const QString &Field) { return CsvField(Field, Delimiter); });
}

QString TabSeparatedText(const QList<QStringList> &Rows)
{
    // The cell is taken by value so its characters can be changed in place and returned.
    return JoinRows(Rows, u'\t', QStringLiteral("\n"), [](QString Cell) {
        for (QChar &C : Cell)
            if (C == u'\t' || C == u'\n' || C == u'\r')
                C = u' ';
        return Cell;
    });
}

} // namespace Fodrina
