// SPDX-License-Identifier: GPL-3.0-or-later
// CSV files for spreadsheet programs: the byte order mark, CRLF lines, the name rule, and a round
// trip through a CSV reader written here after RFC 4180 that gives every name back unchanged,
// except the apostrophe before a would-be formula.

#include "storage/csv_file.h"
#include "storage_test_helpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

// RFC 4180: fields separated by commas, records by CRLF (a lone LF accepted too); a quoted field
// may hold commas, line breaks and doubled quotes. Anything malformed fails the test.
QList<QStringList> ReadCsv(const QString &Text)
{
    QList<QStringList> Records;
    QStringList Record;
    QString Field;
    qsizetype I = 0;
    bool FieldStarted = false;
    const auto EndField = [&] {
        Record.append(Field);
        Field.clear();
        FieldStarted = false;
    };
    while (I < Text.size()) {
        const QChar C = Text[I];
        // A quote opens a quoted field only when nothing is in the field yet, so a quote in the
        // middle of an unquoted field is kept by the last branch as a plain character.
        if (C == u'"' && !FieldStarted) {
            ++I;
            while (true) {
                if (I >= Text.size()) {
                    qWarning("unterminated quoted field");
                    return {};
                }
                if (Text[I] == u'"') {
                    // A doubled quote inside a quoted field stands for one quote: "a""b" gives
                    // a"b, and both characters are stepped over.
                    if (I + 1 < Text.size() && Text[I + 1] == u'"') {
                        Field += u'"';
                        I += 2;
                        continue;
                    }
                    ++I;
                    break;
                }
                Field += Text[I++];
            }
            // The field counts as started even when it is empty, so a closing "" at the very end
            // of the text still yields an empty field at the final check.
            FieldStarted = true;
            // Only a comma, a line break or the end may follow a closing quote; "a"b is refused,
            // and the empty list returned makes the comparison in the test fail.
            if (I < Text.size() && Text[I] != u',' && Text[I] != u'\r' && Text[I] != u'\n') {
                qWarning("text after a closing quote");
                return {};
            }
        } else if (C == u',') {
            EndField();
            ++I;
        } else if (C == u'\r' || C == u'\n') {
            EndField();
            // std::exchange moves the finished row into Records and leaves Record empty for the
            // next one; a blank line becomes a row with one empty field.
            Records.append(std::exchange(Record, {}));
            // CRLF is stepped over as one break so it does not add an empty record; a lone CR or
            // LF moves on by one.
            I += (C == u'\r' && I + 1 < Text.size() && Text[I + 1] == u'\n') ? 2 : 1;
        } else {
            Field += C;
            FieldStarted = true;
            ++I;
        }
    }
    // The text need not end in a line break; after a final CRLF both tests are false, so no empty
    // trailing record is added.
    if (FieldStarted || !Record.isEmpty()) {
        EndField();
        Records.append(Record);
    }
    return Records;
}

} // namespace

class TestCsvFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenFile_hasMarkAndCrlfLines()
    {
        QTemporaryDir Dir;
        const QString Name = Dir.filePath(u"day.csv"_s);
        WriteCsvFile(Name, {{u"Продукт"_s, u"Вес, г"_s}, {u"Žuvis"_s, u"150"_s}});
        // Expected bytes: the mark, then fields quoted only where they hold the separator, with
        // every line ending in CRLF, the last one included.
        QCOMPARE(StorageTest::ReadBytes(Name), ("\xEF\xBB\xBF" + u"Продукт,\"Вес, г\"\r\nŽuvis,150\r\n"_s.toUtf8()));
    }

    void unwritableName_throwsWithTheName()
    {
        QTemporaryDir Dir;
        // A folder with the file's name makes opening the file for writing fail.
        QVERIFY(QDir(Dir.path()).mkdir(u"taken.csv"_s)); // a folder where the file must go
        const QString Name = Dir.filePath(u"taken.csv"_s);
        // WriteCsvFile must throw FileError carrying the exact path and a non-empty reason;
        // returning normally reaches QFAIL.
        try {
            WriteCsvFile(Name, {{u"a"_s}});
            QFAIL("no error");
        } catch (const FileError &Error) {
            QCOMPARE(Error.FileName, Name);
            QVERIFY(!Error.Reason.isEmpty());
        }
    }

    // Each name is paired with what the reader must give back; only the two formula rows,
    // beginning with = or @, differ, by a leading apostrophe.
    void roundTrip_givesNamesBack_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("ReadBack");
        QTest::newRow("plain") << u"Apple"_s << u"Apple"_s;
        QTest::newRow("separator") << u"Bread, rye, sliced"_s << u"Bread, rye, sliced"_s;
        QTest::newRow("quotes") << u"\"Best\" cheese \"\""_s << u"\"Best\" cheese \"\""_s;
        QTest::newRow("line feed") << u"two\nlines"_s << u"two\nlines"_s;
        QTest::newRow("crlf") << u"two\r\nlines"_s << u"two\r\nlines"_s;
        QTest::newRow("all at once") << u"a,\"b\"\r\nc"_s << u"a,\"b\"\r\nc"_s;
        QTest::newRow("blanks around") << u"  tea  "_s << u"  tea  "_s;
        QTest::newRow("Cyrillic") << u"Молоко, 3.2 %"_s << u"Молоко, 3.2 %"_s;
        QTest::newRow("Lithuanian") << u"Žuvis ąčęėįšųūž"_s << u"Žuvis ąčęėįšųūž"_s;
        QTest::newRow("formula") << u"=1+2"_s << u"'=1+2"_s;
        QTest::newRow("formula with separator") << u"@a,b"_s << u"'@a,b"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void roundTrip_givesNamesBack()
    {
        QFETCH(QString, Name);
        QFETCH(QString, ReadBack);
        // The name sits between two plain rows, so a quoting slip that spills over, such as an
        // unclosed quote swallowing the last line, changes the row count or the last row.
        const QList<QStringList> Rows{{u"Product"_s, u"Energy, kcal"_s}, {Name, u"604.5"_s}, {u"last"_s, u"-1"_s}};
        QTemporaryDir Dir;
        const QString File = Dir.filePath(u"day.csv"_s);
        WriteCsvFile(File, Rows);
        const QByteArray Bytes = StorageTest::ReadBytes(File);
        QVERIFY(Bytes.startsWith("\xEF\xBB\xBF"));
        // mid(3) drops the three mark bytes so that the first header field compares as Product.
        const QList<QStringList> Read = ReadCsv(QString::fromUtf8(Bytes.mid(3)));
        QCOMPARE(Read, (QList<QStringList>{Rows[0], {ReadBack, u"604.5"_s}, Rows[2]}));
    }

    void fileName_endsInCsv_data()
    {
        QTest::addColumn<QString>("Chosen");
        QTest::addColumn<QString>("Written");
        QTest::newRow("kept") << u"day.csv"_s << u"day.csv"_s;
        QTest::newRow("any case") << u"day.CSV"_s << u"day.CSV"_s;
        // .csv is appended unless the name already ends in .csv in any letter case; a dot
        // elsewhere, as in 1.5kg or .txt, does not count as that ending.
        QTest::newRow("dot in the name") << u"diet 1.5kg"_s << u"diet 1.5kg.csv"_s;
        QTest::newRow("other extension") << u"lunch.txt"_s << u"lunch.txt.csv"_s;
        // The dot in the folder part is not taken for an extension either.
        QTest::newRow("dot in the folder") << u"week.d/menu"_s << u"week.d/menu.csv"_s;
    }
    void fileName_endsInCsv()
    {
        QFETCH(QString, Chosen);
        QFETCH(QString, Written);
        QCOMPARE(CsvFileName(Chosen), Written);
    }
};

QTEST_GUILESS_MAIN(TestCsvFile)
#include "test_csv_file.moc"
