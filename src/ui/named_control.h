// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control of a window by its object name, as assistive technology finds it: how tests, the
// benchmarks and the screenshot tool reach the window's controls, which are private to it.

#include <QObject>
#include <QString>

namespace Fodrina {

// Stops the program when the window has no such control: a caller that names one relies on it.
template <typename T> T *Named(const QObject &Window, const char *Name)
{
    T *Found = Window.findChild<T *>(QString::fromLatin1(Name));
    if (!Found)
        qFatal("The window has no %s named %s", T::staticMetaObject.className(), Name);
    return Found;
}

} // namespace Fodrina
