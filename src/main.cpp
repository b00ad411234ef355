// Program start-up: the application and its title, the one window, the event loop.

#include "ui/fodrina_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Windows are built from their stored layout (the .ui compiled into the program); Qt 6 scales
    // for the screen's resolution by itself.
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fodrina"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fodrina"));
    QApplication::setApplicationVersion(QStringLiteral(FODRINA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("fodrina"));

    // The shipped product tables are found from the real path of the running program.
    Fodrina::TFodrinaForm FodrinaForm(QApplication::applicationFilePath());
    FodrinaForm.show();
    return App.exec();
}
