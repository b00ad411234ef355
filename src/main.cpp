// SPDX-License-Identifier: GPL-3.0-or-later
// Program start-up: the application and its title, the one window, the event loop.

#include "app/single_instance.h"
#include "i18n/texts.h"
#include "storage/settings.h"
#include "storage/storage_locations.h"
#include "ui/dialogs.h"
#include "ui/fodrina_form.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Windows are built from their stored layout (the .ui compiled into the program); Qt 6 scales
    // for the screen's resolution by itself.
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fodrina"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fodrina"));
    QApplication::setApplicationVersion(QStringLiteral(FODRINA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("fodrina"));

    // One window per account: a second start brings the running window to the front and ends. The
    // per-user folder is made here already, as the lock lives in it.
    const Fodrina::StorageLocations Storage =
        Fodrina::PrepareStorage(Fodrina::UserHomeFolder(), QApplication::applicationFilePath());
    Fodrina::SingleInstance Instance(Storage.UserDataFolder);
    switch (Instance.Start()) {
    case Fodrina::SingleInstance::Role::HandedOver: return 0;
    case Fodrina::SingleInstance::Role::Unanswered: {
        // Started from a desktop menu nobody reads stderr: say it in a box, in the user's language.
        std::fprintf(stderr, "Fodrina is already running for this user but does not answer.\n");
        const int Language = Fodrina::ReadSettings(Storage.IniFileName).Language;
        const Fodrina::LanguageTexts *Texts = Fodrina::TextsFor(Language);
        if (!Texts)
            Texts = Fodrina::TextsFor(Fodrina::English);
        Fodrina::Dialogs::SetLanguage(Language, Texts->Everyday);
        Fodrina::Dialogs::ShowError(nullptr, Texts->Folders.NotAnswering);
        return 1;
    }
    case Fodrina::SingleInstance::Role::First:
    case Fodrina::SingleInstance::Role::Alone: break;
    }

    // The shipped product tables are found from the real path of the running program.
    Fodrina::TFodrinaForm FodrinaForm(QApplication::applicationFilePath());
    QObject::connect(&Instance, &Fodrina::SingleInstance::Activate, &FodrinaForm,
                     [&FodrinaForm] { Fodrina::BringToFront(&FodrinaForm); });
    FodrinaForm.show();
    return App.exec();
}
