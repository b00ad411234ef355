// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Virtual key codes as the key handlers of the window see them, and an event filter that hands
// every key press of a control to such a handler.

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace Fodrina {

namespace VK {
inline constexpr int Backspace = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Alt = 18, Escape = 27, Space = 32,
                     PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                     Insert = 45, Delete = 46, Digit0 = 48, Digit9 = 57, LetterA = 65, LetterZ = 90, Numpad0 = 96,
                     Numpad9 = 105, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111, F1 = 112,
                     F12 = 123, Semicolon = 186, Plus = 187, Comma = 188, Minus = 189, Period = 190, Slash = 191,
                     Unknown = 229;
}

// The virtual key code of a key press: Return 13, digits 48..57, keypad digits 96..105, comma 188,
// period 190 and so on. A key without a code of its own gives VK::Unknown, which every numeric
// filter discards.
int KeyCodeOf(const QKeyEvent &Event);

inline bool IsDigitKey(int Key)
{
    return (Key >= VK::Digit0 && Key <= VK::Digit9) || (Key >= VK::Numpad0 && Key <= VK::Numpad9);
}

// The keys that every filter lets pass: Tab, Backspace, Delete, Left, Right, Home, End.
bool IsPassingKey(int Key);

// The numeric filters of edits and cells: the passing keys always; other keys only while Text is
// shorter than MaxLength, and then digits only, or digits and one point.
bool DigitKeyAllowed(int Key, const QString &Text, int MaxLength);
bool DecimalKeyAllowed(int Key, const QString &Text, int MaxLength);

// The text a key typed into Edit joins: its text without the selection, which the key replaces (so a
// full edit still takes a digit typed over selected text).
QString TextAroundSelection(const QLineEdit *Edit);

// What an edit or a grid cell takes. Each edit and each grid column names one rule; its key filter
// and the check of text that comes any other way (paste, drop, input method) are both made from it.
struct TypingRule
{
    enum class Kind {
        Digits,       // digits only
        Decimal,      // digits and one point
        MeasureGrams, // digits and one decimal separator, a point or a comma (read as a point)
        Text,         // any text but ";" (it would split the table file's line) and line breaks: the
                      // keys are not taken, pasted ones become "," and a blank
    };
    Kind Of = Kind::Text;
    int MaxLength = 0; // characters typed; 0: no bound

    static constexpr TypingRule Digits(int Max) { return {Kind::Digits, Max}; }
    static constexpr TypingRule Decimal(int Max) { return {Kind::Decimal, Max}; }
    static constexpr TypingRule MeasureGrams(int Max) { return {Kind::MeasureGrams, Max}; }
    static constexpr TypingRule FreeText() { return {Kind::Text, 0}; }
    // The Measure cell: "1 large = 50 g", "350,5 g"; free text to the filter, read when committed.
    static constexpr TypingRule MeasureText() { return {Kind::Text, 0}; }
};
// Whether the key may be typed into Text (the edit's text without its selection) under Rule.
bool KeyAllowed(int Key, const QString &Text, TypingRule Rule);

// The text an edit holds after the user turned Before into After (pasting, dropping, typing): every
// character put in is kept only if the rule would have let it be typed at its place, what was there
// before stays as it was. Cursor, when given, receives the place after the kept characters.
QString CleanInsertedText(const QString &Before, const QString &After, TypingRule Rule, int *Cursor = nullptr);

// Gives Edit its rule: what the user puts in by any way other than keys is kept within it, as
// CleanInsertedText does (text set from code is taken as it is), and TypedKeyAllowed filters keys.
void ApplyTypingRule(QLineEdit *Edit, TypingRule Rule);
// The rule given to Edit; free text for an edit without one.
TypingRule TypingRuleOf(const QLineEdit *Edit);
// Whether a key typed into Edit passes its rule (a typed key replaces the selection).
bool TypedKeyAllowed(const QLineEdit *Edit, int Key);

// Calls Handler(Key) for every key press on the watched object and swallows the press when the
// handler set Key to 0. Clipboard and undo shortcuts (Ctrl+C, Ctrl+V, Ctrl+Z, ...), modifier keys
// alone and the menu key are not typing and pass untouched.
class KeyFilter : public QObject
{
public:
    using Handler = std::function<void(int &Key)>;
    KeyFilter(QObject *Watched, Handler OnKeyDown);
    static void Install(QObject *Watched, Handler OnKeyDown) { new KeyFilter(Watched, std::move(OnKeyDown)); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    Handler OnKeyDown;
};

} // namespace Fodrina
