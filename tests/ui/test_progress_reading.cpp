// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress page reads the diary on another thread: the window is never held up by it, a read
// that a later folder, language or close made stale is never shown, and a read that fails is
// reported on the page, not fatal.

#include "../storage/storage_test_helpers.h"
#include "document/profile.h"
#include "ui/named_control.h"
#include "ui/progress_page.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <new>
#include <stdexcept>

using namespace Fodrina;
using namespace StorageTest;
using namespace Qt::StringLiterals;

namespace {

const QDate Today(2026, 12, 17);

// A diary folder of one day with a list of Kcal kilocalories, without nutrients of its own.
QString DiaryOf(const QTemporaryDir &Dir, const QString &Name, int Kcal)
{
    const QString Folder = Dir.filePath(Name);
    QDir().mkpath(Folder);
    WriteBytes(Folder + u"/2026-12-16.ca"_s, "Milk;250 g;64;250;" + QByteArray::number(Kcal) + ";\n");
    return Folder;
}

// A page on its own, as the window makes it.
struct PageFixture
{
    QTemporaryDir Dir;
    WeightLogAccess Access;
    Profile Person;
    std::unique_ptr<ProgressPage> Page;
    PageFixture()
    {
        Access.FileName = Dir.filePath(u"Weight.txt"_s);
        Access.ShowFileError = [](const FileError &) {};
        Page = std::make_unique<ProgressPage>(Access, Person);
        Page->SetToday(Today);
        Page->SetLanguage(1);
    }
    QLabel *ReadingText() const { return Named<QLabel>(*Page, "DiaryReadingText"); }
    bool DiaryIsIn() const
    {
        return QTest::qWaitFor([&] { return !Page->ReadingDiary(); });
    }
};

NutrientLookup MilkLookup()
{
    return [](const QStringList &) {
        return QHash<QString, NutrientsPer100g>{{u"Milk"_s, {u"3.2"_s, u"3.6"_s, u"4.8"_s}}};
    };
}

} // namespace

class TestProgressReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void staleRead_neverShown_data();
    void staleRead_neverShown();
    void throwInTheReader_reportedOnThePage_nextReadWorks_data();
    void throwInTheReader_reportedOnThePage_nextReadWorks();
};

void TestProgressReading::staleRead_neverShown_data()
{
    QTest::addColumn<QString>("Change");
    QTest::addColumn<double>("Kcal"); // the day shown in the end; 0: none
    QTest::addColumn<QString>("Notice");
    QTest::newRow("another folder") << u"folder"_s << 160.0 << u"Reading the diary…"_s;
    QTest::newRow("another language") << u"language"_s << 3000.0 << u"Чтение дневника…"_s;
    QTest::newRow("the window closes") << u"close"_s << 0.0 << u"Reading the diary…"_s;
}

void TestProgressReading::staleRead_neverShown()
{
    QFETCH(QString, Change);
    QFETCH(double, Kcal);
    QFETCH(QString, Notice);
    PageFixture F;
    const QString First = DiaryOf(F.Dir, u"first"_s, 3000), Second = DiaryOf(F.Dir, u"second"_s, 160);
    int Lookups = 0;
    F.Page->SetNutrientSource([&Lookups] {
        ++Lookups; // on the window's thread, as a read starts
        return MilkLookup();
    });
    F.Page->SetDiaryFolder(First);
    QSignalSpy Shown(F.Page.get(), &ProgressPage::DiaryRead);
    F.Page->Refresh();
    QVERIFY(F.Page->ReadingDiary());
    QVERIFY(F.ReadingText()->isVisibleTo(F.Page.get()));
    QCOMPARE(F.ReadingText()->text(), u"Reading the diary…"_s);
    QVERIFY(F.Page->Intake().Days().empty()); // nothing waited for: the page is shown at once

    if (Change == u"folder"_s)
        F.Page->SetDiaryFolder(Second);
    else if (Change == u"language"_s)
        F.Page->SetLanguage(2);
    else
        F.Page->DropDiaryRead();
    QCOMPARE(F.ReadingText()->text(), Notice);
    QVERIFY(F.DiaryIsIn());

    // The first read's result never reached the page; the one after the change did.
    const IntakeByDay &Days = F.Page->Intake().Days();
    QCOMPARE(Shown.size(), Kcal > 0 ? 1 : 0);
    QCOMPARE(Days.size(), size_t(Kcal > 0 ? 1 : 0));
    if (Kcal > 0) {
        QCOMPARE(Days.begin()->second.Kcal, Kcal);
        QCOMPARE(Days.begin()->second.Grams[0], 8.0); // from the look-up, on the reading thread
        QCOMPARE(Lookups, 2);
    }
    QVERIFY(!F.ReadingText()->isVisibleTo(F.Page.get()));
}

void TestProgressReading::throwInTheReader_reportedOnThePage_nextReadWorks_data()
{
    QTest::addColumn<bool>("OutOfMemory");
    QTest::newRow("out of memory") << true;
    QTest::newRow("any other exception") << false;
}

void TestProgressReading::throwInTheReader_reportedOnThePage_nextReadWorks()
{
    QFETCH(bool, OutOfMemory);
    PageFixture F;
    F.Page->SetDiaryFolder(DiaryOf(F.Dir, u"diary"_s, 160));
    F.Page->SetNutrientSource([OutOfMemory] {
        return [OutOfMemory](const QStringList &) -> QHash<QString, NutrientsPer100g> {
            if (OutOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("broken table");
        };
    });
    QSignalSpy Shown(F.Page.get(), &ProgressPage::DiaryRead);
    F.Page->Refresh();
    QVERIFY(F.DiaryIsIn());
    QCOMPARE(Shown.size(), 0);
    QVERIFY(F.Page->Intake().Days().empty());
    QVERIFY(F.ReadingText()->isVisibleTo(F.Page.get()));
    QCOMPARE(F.ReadingText()->text(), u"The diary could not be read. Open this page again to try once more."_s);
    F.Page->SetLanguage(3);
    QVERIFY(F.DiaryIsIn());
    QCOMPARE(F.ReadingText()->text(),
             u"Nepavyko nuskaityti dienoraščio. Atidarykite šį puslapį dar kartą ir bandykite iš naujo."_s);

    F.Page->SetNutrientSource(MilkLookup);
    F.Page->Refresh();
    QVERIFY(F.DiaryIsIn());
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(F.Page->Intake().Days().at(QDate(2026, 12, 16)).Kcal, 160.0);
    QVERIFY(!F.ReadingText()->isVisibleTo(F.Page.get()));
}

QTEST_MAIN(TestProgressReading)
#include "test_progress_reading.moc"
