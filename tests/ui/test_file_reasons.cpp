// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file failed, told in the user's language: by the system's error number, by what Qt
// reported without one, and for the program's own causes, with the system's words only as a
// detail; and real failed saves in a Russian window.

#include "form_fixture.h"
#include "i18n/texts.h"
#include "ui/file_error_report.h"

#include <QAction>
#include <QRegularExpression>

#include <cerrno>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

const QString SystemWords = u"Words of the system"_s;

FileError Own(FileError::Problem Kind)
{
    FileError Error(FileError::Operation::Write, u"/home/jurate/day.ca"_s, SystemWords, Kind);
    Error.Argument = u"/home/jurate/day.ca.orig"_s;
    return Error;
}

FileError Numbered(int Number)
{
    FileError Error = FileError::OfSystem(FileError::Operation::Write, u"/home/jurate/day.ca"_s, Number);
    Error.Reason = SystemWords;
    return Error;
}

FileError OfDevice(QFileDevice::FileError Device)
{
    FileError Error(FileError::Operation::Write, u"/home/jurate/day.ca"_s, SystemWords);
    Error.DeviceError = Device;
    return Error;
}

// Every cause the window has words for, and some it has none for.
QList<std::pair<QString, FileError>> Causes()
{
    QList<std::pair<QString, FileError>> List;
    for (const int Number :
         {EACCES, EPERM, ENOENT,       ENOSPC, EDQUOT, EROFS,   EISDIR, ENOTDIR,   EEXIST, ENOTEMPTY, EMFILE,
          ENFILE, EIO,   ENAMETOOLONG, ELOOP,  EBUSY,  ETXTBSY, EFBIG,  EOVERFLOW, ENOMEM, EXDEV})
        List.append({u"errno %1"_s.arg(Number), Numbered(Number)});
    for (const auto Device :
         {QFileDevice::OpenError, QFileDevice::ReadError, QFileDevice::WriteError, QFileDevice::RenameError,
          QFileDevice::RemoveError, QFileDevice::ResourceError, QFileDevice::FatalError, QFileDevice::NoError})
        List.append({u"device %1"_s.arg(int(Device)), OfDevice(Device)});
    for (int Kind = int(FileError::Problem::NotRegularFile); Kind <= int(FileError::Problem::PlaceTaken); ++Kind)
        List.append({u"own %1"_s.arg(Kind), Own(FileError::Problem(Kind))});
    return List;
}

// Root ignores file modes; without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH in this thread's
// effective set it is refused as any user is. Nothing to do for any other user.
class WithoutModeOverride
{
public:
    WithoutModeOverride()
    {
        if (::geteuid() != 0)
            return;
        Held = ::syscall(SYS_capget, &Header, Saved) == 0;
        if (!Held)
            return;
        __user_cap_data_struct Lowered[2] = {Saved[0], Saved[1]};
        Lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        Held = ::syscall(SYS_capset, &Header, Lowered) == 0;
    }
    ~WithoutModeOverride()
    {
        if (Held)
            ::syscall(SYS_capset, &Header, Saved);
    }
    WithoutModeOverride(const WithoutModeOverride &) = delete;
    WithoutModeOverride &operator=(const WithoutModeOverride &) = delete;

private:
    __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Saved[2] = {};
    bool Held = false;
};

} // namespace

class TestFileReasons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCause_isSaidInTheLanguage_data();
    void everyCause_isSaidInTheLanguage();
    void reasons_readAsWritten_data();
    void reasons_readAsWritten();
    void failedSave_saysWhyInRussian_data();
    void failedSave_saysWhyInRussian();
};

void TestFileReasons::everyCause_isSaidInTheLanguage_data()
{
    QTest::addColumn<int>("Language");
    QTest::newRow("Russian") << 2;
    QTest::newRow("Lithuanian") << 3;
}

// Every reason is the language's own: a Russian one holds no Latin letter and a Lithuanian one is
// not the English, outside the system's words in parentheses, which come last when they come.
void TestFileReasons::everyCause_isSaidInTheLanguage()
{
    QFETCH(int, Language);
    const LanguageTexts &T = *TextsFor(Language);
    const LanguageTexts &En = *TextsFor(1);
    const QString Detail = u" ("_s + SystemWords + u')';
    for (const auto &[Name, Error] : Causes()) {
        QString Reason = FileFailureReason(Error, T);
        if (Reason.endsWith(Detail))
            Reason.chop(Detail.size());
        QVERIFY2(!Reason.trimmed().isEmpty(), qPrintable(Name));
        QVERIFY2(!Reason.contains(SystemWords), qPrintable(Name + u": "_s + Reason));
        // The program's name and a file name the reason speaks of keep their letters in every language.
        if (Language == 2)
            QVERIFY2(!QString(Reason)
                          .remove(u"Fodrina"_s)
                          .remove(Error.Argument)
                          .contains(QRegularExpression(u"[A-Za-z]"_s)),
                     qPrintable(Name + u": "_s + Reason));
        else
            QVERIFY2(FileFailureReason(Error, En) != FileFailureReason(Error, T), qPrintable(Name + u": "_s + Reason));
        // The message still names the file.
        QVERIFY(FileErrorText(Error, T).contains(Error.FileName));
    }
}

void TestFileReasons::reasons_readAsWritten_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("CauseName");
    QTest::addColumn<QString>("Reason");

    const auto Row = [](const char *Name, int Language, const QString &Cause, const QString &Reason) {
        QTest::newRow(Name) << Language << Cause << Reason;
    };
    Row("en access", 1, u"errno %1"_s.arg(EACCES), u"Access denied"_s);
    Row("ru access", 2, u"errno %1"_s.arg(EACCES), u"Нет доступа"_s);
    Row("lt access", 3, u"errno %1"_s.arg(EACCES), u"Prieiga uždrausta"_s);
    Row("ru disk full", 2, u"errno %1"_s.arg(ENOSPC), u"Диск заполнен"_s);
    Row("lt folder not file", 3, u"errno %1"_s.arg(EISDIR), u"Tai aplankas, o ne failas"_s);
    // A number without words of ours: its number, and the system's words as the detail.
    Row("ru unknown number", 2, u"errno %1"_s.arg(EXDEV), u"Системная ошибка %1 (%2)"_s.arg(EXDEV).arg(SystemWords));
    // Qt failed without a number from the system: what failed, and Qt's words as the detail.
    Row("lt write failed", 3, u"device %1"_s.arg(int(QFileDevice::WriteError)),
        u"Failo nepavyko įrašyti (%1)"_s.arg(SystemWords));
    Row("ru no diary file", 2, u"own %1"_s.arg(int(FileError::Problem::NoDiaryFile)),
        u"Для этой даты нет файла дневника"_s);
    Row("ru original bytes", 2, u"own %1"_s.arg(int(FileError::Problem::OriginalBytesNotKept)),
        u"Не удаётся сохранить исходное содержимое файла: имя /home/jurate/day.ca.orig и девять следующих заняты"_s);
    Row("lt archive with library words", 3, u"own %1"_s.arg(int(FileError::Problem::ArchiveNotMade)),
        u"Nepavyksta sukurti archyvo (%1)"_s.arg(SystemWords));
}

void TestFileReasons::reasons_readAsWritten()
{
    QFETCH(int, Language);
    QFETCH(QString, CauseName);
    QFETCH(QString, Reason);
    for (const auto &[Name, Error] : Causes())
        if (Name == CauseName) {
            QCOMPARE(FileFailureReason(Error, *TextsFor(Language)), Reason);
            return;
        }
    QFAIL("no such cause");
}

void TestFileReasons::failedSave_saysWhyInRussian_data()
{
    QTest::addColumn<QString>("Target"); // below the test's folder
    QTest::addColumn<QString>("Reason");

    QTest::newRow("a folder in place of the file") << u"folder.ca"_s << u"Это папка, а не файл"_s;
    QTest::newRow("a file in place of a folder") << u"plain/lunch.ca"_s << u"Часть пути — файл, а не папка"_s;
    QTest::newRow("a missing folder") << u"missing/lunch.ca"_s << u"Нет такого файла или папки"_s;
    QTest::newRow("a read-only folder") << u"locked/lunch.ca"_s << u"Нет доступа"_s;
}

// The whole way a user takes: a portion typed in, "Save" chosen in the meal list's menu, a file
// name that cannot be written; the box names the file and says why in Russian.
void TestFileReasons::failedSave_saysWhyInRussian()
{
    QFETCH(QString, Target);
    QFETCH(QString, Reason);

    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1); // Русский
    Type(Named<QLineEdit>(W, "SearchEdit"), u"хлеб"_s);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    Retype(Named<QLineEdit>(W, "ProductGEdit"), u"250"_s);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 2);

    QVERIFY(QDir().mkpath(F.Path(u"folder.ca"_s)));
    FormFixture::Write(F.Path(u"plain"_s), "not a folder\n");
    QVERIFY(QDir().mkpath(F.Path(u"locked"_s)));
    QVERIFY(QFile::setPermissions(F.Path(u"locked"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const QString FileName = F.Path(Target);
    Dialogs::QueueFileName(FileName);
    {
        const WithoutModeOverride AsAnyUser;
        Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
    }
    QFile::setPermissions(F.Path(u"locked"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(Dialogs::TakeShown(),
             (QList<Dialogs::Shown>{{Dialogs::DialogKind::Error, TextsFor(2)->CannotWriteFile.arg(FileName, Reason)}}));
    QVERIFY(!QFileInfo(F.Path(u"locked/lunch.ca"_s)).exists());
}

QTEST_MAIN(TestFileReasons)
#include "test_file_reasons.moc"
