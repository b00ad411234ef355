// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diary's days for a page that shows many of them (the Progress and Nutrients pages), read on a
// pool thread: each read works on a copy of what was read before (only the days that changed are
// read again) and is taken in on the window's thread; a read of an older generation (another
// folder, another language, a page closing) is dropped, and while one runs, a second waits for it.

#include "storage/intake_history.h"

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>

template <typename T> class QFutureWatcher;

namespace Fodrina {

class DiaryReader : public QObject
{
    Q_OBJECT

public:
    // CodePage: of the interface's language, for diary files that are not UTF-8.
    explicit DiaryReader(LegacyCodePage CodePage, QObject *Parent = nullptr);
    ~DiaryReader() override;

    // The days as the last read that counted left them.
    const IntakeHistory &History() const { return Days; }
    // Another folder: what was read of the old one is not taken in. False when the folder is the same.
    bool SetFolder(const QString &Folder);
    // Where diary rows without nutrients take them from (a snapshot made at each read).
    void SetNutrientSource(std::function<NutrientLookup()> Source);
    // Another language: another code page and another product table for rows without nutrients,
    // so the next read reads every day again, and a read under the old language is not taken in.
    void ReadAllAgain(LegacyCodePage NewCodePage);
    // Starts a read; while one runs, another follows it. False when none started now (no folder,
    // or one is running).
    bool Start();
    bool Reading() const { return Pending; }
    // The last read that counted failed; the reason, when one was told, for a tooltip.
    bool Failed() const { return LastFailed; }
    const QString &Failure() const { return LastFailure; }
    // A read still running is not taken in: the page goes away or shows another diary.
    void Drop();

Q_SIGNALS:
    // A read came back. Current: of the present generation, so Failed() and Failure() tell of it and,
    // when it did not fail, History() holds what it read.
    void Finished(bool Current);

private:
    struct Result;
    static Result Read(IntakeHistory History, LegacyCodePage CodePage, NutrientLookup Lookup, quint64 Generation);
    void ReadFinished();

    IntakeHistory Days;
    LegacyCodePage CodePage;
    std::function<NutrientLookup()> NutrientSource;
    QFutureWatcher<Result> *Watcher = nullptr;
    quint64 Generation = 0;
    // Pending: a read was started and its result is not yet taken in.
    bool Pending = false, ReadAgain = false, ReadAll = false, LastFailed = false;
    QString LastFailure;
};

} // namespace Fodrina
