#include "ui/key_codes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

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
