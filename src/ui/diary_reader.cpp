// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diary_reader.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <utility>

namespace Fodrina {

// What a read gives back to the window's thread.
struct DiaryReader::Result
{
    // The refreshed copy; it replaces Days only when the read did not fail.
    IntakeHistory History;
    // The reader's generation when the read began; ReadFinished takes the result in only while
    // this still equals the reader's present generation.
    quint64 Generation = 0;
    bool Failed = false;
    QString Failure;
};

DiaryReader::DiaryReader(LegacyCodePage CodePage, QObject *Parent) : QObject(Parent), CodePage(CodePage)
{
    Watcher = new QFutureWatcher<Result>(this);
    connect(Watcher, &QFutureWatcherBase::finished, this, &DiaryReader::ReadFinished);
}

DiaryReader::~DiaryReader()
{
    Drop();
}

bool DiaryReader::SetFolder(const QString &Folder)
{
    if (Folder == Days.Folder())
        return false;
    Days.SetFolder(Folder);
    // A new generation makes a read still running for the old folder come back as not current, and
    // LastFailed is cleared so an old failure is not shown for the new folder.
    ++Generation;
    LastFailed = false;
    return true;
}

void DiaryReader::SetNutrientSource(std::function<NutrientLookup()> Source)
{
    NutrientSource = std::move(Source);
}

void DiaryReader::ReadAllAgain(LegacyCodePage NewCodePage)
{
    CodePage = NewCodePage;
    // The raised generation keeps a read under the old code page out of Days; ReadAll makes the
    // next Start forget its copy, so every day is read again.
    ++Generation;
    ReadAll = true;
}

DiaryReader::Result DiaryReader::Read(IntakeHistory History, LegacyCodePage CodePage, NutrientLookup Lookup,
                                      quint64 Generation)
{
    // Runs on a pool thread with values only; nothing it meets leaves it (the diary names its own
    // unreadable days, here they count as days without a list).
    Result Reading;
    Reading.Generation = Generation;
    // Any exception stays on the pool thread. Failure is filled only for a std::exception, and a
    // throw while building that text leaves it empty.
    try {
        History.Refresh(CodePage, Lookup);
        Reading.History = std::move(History);
    } catch (...) {
        Reading.Failed = true;
        try {
            // Rethrowing inside a nested try tells a std::exception apart from any other thrown
            // type.
            std::rethrow_exception(std::current_exception());
        } catch (const std::exception &Error) {
            try {
                Reading.Failure = QString::fromLocal8Bit(Error.what());
            } catch (...) {
            }
        } catch (...) {
        }
    }
    return Reading;
}

bool DiaryReader::Start()
{
    if (Days.Folder().isEmpty())
        return false;
    if (Pending) {
        ReadAgain = true; // when this one is in
        return false;
    }
    // The pool works on a copy, so Days does not change until ReadFinished runs on this thread.
    IntakeHistory Copy = Days;
    if (std::exchange(ReadAll, false))
        Copy.Forget();
    Watcher->setFuture(QtConcurrent::run(&DiaryReader::Read, std::move(Copy), CodePage,
                                         NutrientSource ? NutrientSource() : NutrientLookup(), Generation));
    Pending = true;
    return true;
}

void DiaryReader::ReadFinished()
{
    Pending = false;
    Result Reading;
    try {
        Reading = Watcher->result();
    } catch (...) {
        Reading.Failed = true; // the pool reported an exception of its own
        Reading.Generation = Generation;
    }
    // Example: a read starts at generation 3 and SetFolder raises it to 4; the result carries 3,
    // so Days and LastFailed stay as they were and Finished(false) is emitted.
    const bool Current = Reading.Generation == Generation;
    if (Current) {
        LastFailed = Reading.Failed;
        LastFailure = Reading.Failure;
        if (!Reading.Failed)
            Days = std::move(Reading.History);
    }
    // The queued read starts only after Days took this result in, so it copies the newest days.
    if (std::exchange(ReadAgain, false))
        Start();
    Q_EMIT Finished(Current);
}

void DiaryReader::Drop()
{
    ++Generation;
    ReadAgain = false;
}

} // namespace Fodrina
