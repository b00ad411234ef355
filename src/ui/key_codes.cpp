// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_codes.h"

#include "model/table_row.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QValidator>

namespace Fodrina {

int KeyCodeOf(const QKeyEvent &Event)
{
    const int Key = Event.key();
    const bool Keypad = Event.modifiers() & Qt::KeypadModifier;
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9)
        return (Keypad ? VK::Numpad0 : VK::Digit0) + (Key - Qt::Key_0);
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z)
        return VK::LetterA + (Key - Qt::Key_A);
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F12)
        return VK::F1 + (Key - Qt::Key_F1);
    switch (Key) {
    case Qt::Key_Backspace: return VK::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK::Return;
    case Qt::Key_Shift: return VK::Shift;
    case Qt::Key_Control:
    case Qt::Key_Meta: return VK::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VK::Alt;
    case Qt::Key_Escape: return VK::Escape;
    case Qt::Key_Space: return VK::Space;
    case Qt::Key_PageUp: return VK::PageUp;
    case Qt::Key_PageDown: return VK::PageDown;
    case Qt::Key_End: return VK::End;
    case Qt::Key_Home: return VK::Home;
    case Qt::Key_Left: return VK::Left;
    case Qt::Key_Up: return VK::Up;
    case Qt::Key_Right: return VK::Right;
    case Qt::Key_Down: return VK::Down;
    case Qt::Key_Insert: return VK::Insert;
    case Qt::Key_Delete: return VK::Delete;
    case Qt::Key_Asterisk: return Keypad ? VK::Multiply : VK::Unknown;
    case Qt::Key_Plus: return Keypad ? VK::Add : VK::Plus;
    case Qt::Key_Equal: return VK::Plus;
    case Qt::Key_Minus: return Keypad ? VK::Subtract : VK::Minus;
    case Qt::Key_Comma: return VK::Comma;
    // The keypad's decimal key types a point: treat it as the point key.
    case Qt::Key_Period: return VK::Period;
    case Qt::Key_Slash: return Keypad ? VK::Divide : VK::Slash;
    case Qt::Key_Semicolon: return VK::Semicolon;
    default: return VK::Unknown;
    }
}

bool IsPassingKey(int Key)
{
    switch (Key) {
    case VK::Tab:
    case VK::Backspace:
    case VK::Delete:
    case VK::Left:
    case VK::Right:
    case VK::Home:
    case VK::End: return true;
    default: return false;
    }
}

bool DigitKeyAllowed(int Key, const QString &Text, int MaxLength)
{
    return IsPassingKey(Key) || (Text.size() < MaxLength && IsDigitKey(Key));
}

bool DecimalKeyAllowed(int Key, const QString &Text, int MaxLength)
{
    if (IsPassingKey(Key))
        return true;
    if (Text.size() >= MaxLength || Key == VK::Comma)
        return false;
    if (Key == VK::Period)
        return !Text.contains(u'.');
    return IsDigitKey(Key);
}

QString TextAroundSelection(const QLineEdit *Edit)
{
    QString Text = Edit->text();
    if (Edit->hasSelectedText())
        Text.remove(Edit->selectionStart(), Edit->selectedText().size());
    return Text;
}

namespace {

bool SeparatorKey(int Key)
{
    return Key == VK::Period || Key == VK::Comma;
}

// The key that types Char, as far as the numeric filters tell keys apart.
int KeyOfChar(QChar Char)
{
    if (Char >= u'0' && Char <= u'9')
        return VK::Digit0 + (Char.unicode() - u'0');
    if (Char == u'.')
        return VK::Period;
    if (Char == u',')
        return VK::Comma;
    if (Char == u';')
        return VK::Semicolon;
    return VK::Unknown;
}

bool BelowBound(const QString &Text, TypingRule Rule)
{
    return Rule.MaxLength <= 0 || Text.size() < Rule.MaxLength;
}

bool CharAllowed(QChar Char, const QString &Text, TypingRule Rule)
{
    if (Rule.Of == TypingRule::Kind::Text)
        return Char != u';' && Char != u'\n' && Char != u'\r' && BelowBound(Text, Rule);
    return KeyAllowed(KeyOfChar(Char), Text, Rule);
}

class InsertedTextValidator : public QValidator
{
public:
    InsertedTextValidator(QLineEdit *Edit, TypingRule Rule)
        : QValidator(Edit), Rule(Rule), Edit(Edit), Known(Edit->text())
    {
        connect(Edit, &QLineEdit::textChanged, this, [this](const QString &Text) { Known = Text; });
    }

    State validate(QString &Input, int &Position) const override
    {
        // Text set from code (setText, a cell's text put into its editor) starts a new undo history;
        // everything the user does adds to it.
        if (!Edit->isUndoAvailable() || Input == Known)
            return Acceptable;
        int Cursor = Position;
        const QString Clean = CleanInsertedText(Known, Input, Rule, &Cursor);
        if (Clean != Input) {
            Input = Clean;
            Position = Cursor;
        }
        return Acceptable;
    }

    const TypingRule Rule;

private:
    QLineEdit *Edit;
    QString Known; // the edit's text before the change being validated
};

} // namespace

bool KeyAllowed(int Key, const QString &Text, TypingRule Rule)
{
    switch (Rule.Of) {
    case TypingRule::Kind::Digits: return DigitKeyAllowed(Key, Text, Rule.MaxLength);
    case TypingRule::Kind::Decimal: return DecimalKeyAllowed(Key, Text, Rule.MaxLength);
    case TypingRule::Kind::MeasureGrams:
        if (IsPassingKey(Key))
            return true;
        if (!BelowBound(Text, Rule))
            return false;
        if (SeparatorKey(Key))
            return !Text.contains(u'.') && !Text.contains(u',');
        return IsDigitKey(Key);
    case TypingRule::Kind::Text: return Key != VK::Semicolon && (IsPassingKey(Key) || BelowBound(Text, Rule));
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
    // Text puts in "," for ";" and a blank for a line break, as every cell the user fills gets them.
    const QStringView Changed = QStringView(After).sliced(Prefix, After.size() - Prefix - Suffix);
    const QString Inserted = Rule.Of == TypingRule::Kind::Text ? CleanCellText(Changed.toString()) : Changed.toString();
    QString Kept;
    for (const QChar Char : Inserted) {
        if (CharAllowed(Char, Left + Kept + Right, Rule))
            Kept += Char;
    }
    if (Cursor)
        *Cursor = int(Left.size() + Kept.size());
    return Left + Kept + Right;
}

void ApplyTypingRule(QLineEdit *Edit, TypingRule Rule)
{
    // An edit made again for another cell keeps one rule: the last one given.
    if (auto *Old = dynamic_cast<const InsertedTextValidator *>(Edit->validator()))
        delete Old;
    Edit->setValidator(new InsertedTextValidator(Edit, Rule));
}

TypingRule TypingRuleOf(const QLineEdit *Edit)
{
    const auto *Rule = Edit ? dynamic_cast<const InsertedTextValidator *>(Edit->validator()) : nullptr;
    return Rule ? Rule->Rule : TypingRule::FreeText();
}

bool TypedKeyAllowed(const QLineEdit *Edit, int Key)
{
    return KeyAllowed(Key, TextAroundSelection(Edit), TypingRuleOf(Edit));
}

KeyFilter::KeyFilter(QObject *Watched, Handler Handler) : QObject(Watched), OnKeyDown(std::move(Handler))
{
    Watched->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QObject::eventFilter(Watched, Event);
    const auto *KeyEvent = static_cast<QKeyEvent *>(Event);
    for (const auto Shortcut : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                                QKeySequence::Undo, QKeySequence::Redo}) {
        if (KeyEvent->matches(Shortcut))
            return false;
    }
    // Modifier keys alone type nothing, and the menu key opens the pop-up menu.
    switch (KeyEvent->key()) {
    case Qt::Key_Menu:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return false;
    default: break;
    }
    int Key = KeyCodeOf(*KeyEvent);
    OnKeyDown(Key);
    return Key == 0;
}

} // namespace Fodrina
