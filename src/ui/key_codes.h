// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an edit or a grid cell takes: one rule per edit and per grid column, kept by one validator
// that sees every way text comes in (keys, paste, drop, input methods) alike.

#include <QSet>
#include <QString>
#include <QValidator>

class QLineEdit;

namespace Fodrina {

struct TypingRule
{
    enum class Kind {
        Digits,       // digits only
        Decimal,      // digits and one point; a comma typed or pasted goes in as the point
        MeasureGrams, // digits and one decimal separator, a point or a comma (read as a point)
        Text,         // any text but ";" (it would split the table file's line) and line breaks: typed
                      // ones are refused, pasted ones become "," and a blank
    };
    Kind Of = Kind::Text;
    int MaxLength = 0; // characters put in by the user; 0: no bound

    static constexpr TypingRule Digits(int Max) { return {Kind::Digits, Max}; }
    static constexpr TypingRule Decimal(int Max) { return {Kind::Decimal, Max}; }
    static constexpr TypingRule MeasureGrams(int Max) { return {Kind::MeasureGrams, Max}; }
    static constexpr TypingRule FreeText() { return {Kind::Text, 0}; }
    // The Measure cell: "1 large = 50 g", "350,5 g"; free text here, read when committed.
    static constexpr TypingRule MeasureText() { return {Kind::Text, 0}; }

    // A rule for numbers: its cells keep Up, Down, Page Up and Page Down (they move to no other row).
    constexpr bool IsNumeric() const { return Of != Kind::Text; }
};

// Whether Char may be put into Text (what the edit holds around the place, without what Char
// replaces) under Rule: the bound counts the characters already there.
bool CharAllowed(QChar Char, const QString &Text, TypingRule Rule);

// The text an edit holds after the user turned Before into After (typing, pasting, dropping): the
// characters put in are taken as if typed one by one, each kept only if the rule lets it in at its
// place; what was there before stays as it was. When none of them is kept the change is none:
// Before comes back whole, with the selection the new text would have replaced. Cursor, when given,
// receives the place after the kept characters.
QString CleanInsertedText(const QString &Before, const QString &After, TypingRule Rule, int *Cursor = nullptr);

// The validator of an edit under a rule. Text set from code is taken as it is; a change by the user
// keeps what CleanInsertedText keeps; a change that keeps nothing is refused whole, so the edit's
// undo history and selection stay as they were. A text the edit held since it was last set (undo,
// redo) comes back as it was.
class TypingRuleValidator : public QValidator
{
public:
    TypingRuleValidator(QLineEdit *Edit, TypingRule Rule);

    State validate(QString &Input, int &Position) const override;

    const TypingRule Rule;

private:
    QLineEdit *Edit;
    QString Known;              // the edit's text before the change being validated
    mutable QSet<QString> Held; // the texts the user's changes gave the edit since it was last set
};

// Gives Edit its rule (an edit made again for another cell keeps one rule: the last one given).
void ApplyTypingRule(QLineEdit *Edit, TypingRule Rule);
// The rule given to Edit; free text for an edit without one.
TypingRule TypingRuleOf(const QLineEdit *Edit);

} // namespace Fodrina
