// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_codes.h"

#include "model/table_row.h"

#include <QLineEdit>

namespace Fodrina {

namespace {

bool BelowBound(const QString &Text, TypingRule Rule)
{
    return Rule.MaxLength <= 0 || Text.size() < Rule.MaxLength;
}

bool IsDigit(QChar Char)
{
    return Char >= u'0' && Char <= u'9';
}

// Texts a user's changes gave an edit are remembered for undo and redo; typing seldom gets near
// this many, and forgetting them only means an undo is checked like any other change.
constexpr qsizetype MostHeldTexts = 512;

} // namespace

bool CharAllowed(QChar Char, const QString &Text, TypingRule Rule)
{
    if (!BelowBound(Text, Rule))
        return false;
    switch (Rule.Of) {
    case TypingRule::Kind::Digits: return IsDigit(Char);
    case TypingRule::Kind::Decimal: return IsDigit(Char) || (Char == u'.' && !Text.contains(u'.'));
    case TypingRule::Kind::MeasureGrams:
        return IsDigit(Char) || ((Char == u'.' || Char == u',') && !Text.contains(u'.') && !Text.contains(u','));
    case TypingRule::Kind::Text: return Char != u';' && Char != u'\n' && Char != u'\r';
    }
    return false;
}

QString CleanInsertedText(const QString &Before, const QString &After, TypingRule Rule, int *Cursor)
{
    // The changed stretch: what After has between the beginning and the end it shares with Before.
    const qsizetype Shortest = std::min(Before.size(), After.size());
    qsizetype Prefix = 0;
    while (Prefix < Shortest && Before[Prefix] == After[Prefix])
        ++Prefix;
    qsizetype Suffix = 0;
    while (Suffix < Shortest - Prefix && Before[Before.size() - 1 - Suffix] == After[After.size() - 1 - Suffix])
        ++Suffix;
    const QString Left = After.first(Prefix);
    const QString Right = After.last(Suffix);
    const QString Changed = After.sliced(Prefix, After.size() - Prefix - Suffix);
    // Text put in whole (pasted, dropped) gets "," for ";" and a blank for a line break, as every
    // cell the user fills gets them; a single character is a key, and a typed ";" is refused.
    QString Inserted = Rule.Of == TypingRule::Kind::Text && Changed.size() > 1 ? CleanCellText(Changed) : Changed;
    // A decimal comma, as Russian and Lithuanian write it, goes in as the point the figure is kept with.
    if (Rule.Of == TypingRule::Kind::Decimal)
        Inserted.replace(u',', u'.');
    QString Kept;
    for (const QChar Char : Inserted) {
        if (CharAllowed(Char, Left + Kept + Right, Rule))
            Kept += Char;
    }
    if (Kept.isEmpty() && !Inserted.isEmpty()) {
        // Nothing of it could have been typed: the change is none, what it replaced included.
        if (Cursor)
            *Cursor = int(Prefix);
        return Before;
    }
    if (Cursor)
        *Cursor = int(Left.size() + Kept.size());
    return Left + Kept + Right;
}

TypingRuleValidator::TypingRuleValidator(QLineEdit *Edit, TypingRule Rule)
    : QValidator(Edit), Rule(Rule), Edit(Edit), Known(Edit->text())
{
    Held.insert(Known);
    connect(Edit, &QLineEdit::textChanged, this, [this](const QString &Text) {
        Known = Text;
        // Text set from code starts a new undo history.
        if (!this->Edit->isUndoAvailable() || Held.size() >= MostHeldTexts)
            Held.clear();
        Held.insert(Text);
    });
}

QValidator::State TypingRuleValidator::validate(QString &Input, int &Position) const
{
    // Text set from code (setText, a cell's text put into its editor) has no undo history yet;
    // everything the user does adds to it. Undo and redo give back a text the edit held.
    if (!Edit->isUndoAvailable() || Input == Known || Held.contains(Input))
        return Acceptable;
    int Cursor = Position;
    const QString Clean = CleanInsertedText(Known, Input, Rule, &Cursor);
    if (Clean == Input)
        return Acceptable;
    // Refused whole: the edit takes its change back, undo history, cursor and selection included.
    if (Clean == Known)
        return Invalid;
    // Partly kept (a paste with letters among the digits): the edit takes the cleaned text.
    Input = Clean;
    Position = Cursor;
    return Acceptable;
}

void ApplyTypingRule(QLineEdit *Edit, TypingRule Rule)
{
    // An edit made again for another cell keeps one rule: the last one given.
    if (auto *Old = dynamic_cast<const TypingRuleValidator *>(Edit->validator()))
        delete Old;
    Edit->setValidator(new TypingRuleValidator(Edit, Rule));
}

TypingRule TypingRuleOf(const QLineEdit *Edit)
{
    const auto *Validator = Edit ? dynamic_cast<const TypingRuleValidator *>(Edit->validator()) : nullptr;
    return Validator ? Validator->Rule : TypingRule::FreeText();
}

} // namespace Fodrina
