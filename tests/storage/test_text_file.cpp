// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_file.h"

#include "storage_test_helpers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace Fodrina;
using namespace StorageTest;

// This registers TextEncoding with Qt's meta-type system, so it can serve as a QTest data column
// and be fetched with QFETCH.
Q_DECLARE_METATYPE(Fodrina::TextEncoding)

namespace {

// Latin, Lithuanian, Cyrillic and a character outside the basic plane (a surrogate pair in UTF-16).
const QString Mixed = QString::fromUtf8("Ąžuolas;Яблоко;\xF0\x9F\x8D\x8E\n");

} // namespace

// The tests cover decoding and encoding with byte order marks and splitting text into lines. They
// also cover reads, atomic writes and change checks on real files inside a temporary folder.
class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodeText_recognisesByteOrderMark_data();
    void decodeText_recognisesByteOrderMark();
    void encodeText_writesEachEncodingWithItsMark_data();
    void encodeText_writesEachEncodingWithItsMark();
    void splitLines_endsLinesAtEveryLineEnd_data();
    void splitLines_endsLinesAtEveryLineEnd();
    void linesToBytes_endsEveryLineWithLineFeed_data();
    void linesToBytes_endsEveryLineWithLineFeed();
    void readTextLines_decodesAndSplitsFile();

    void writeFileAtomically_replacesWholeContent();
    void writeFileAtomically_impossiblePath_throwsAndLeavesObstacle_data();
    void writeFileAtomically_impossiblePath_throwsAndLeavesObstacle();
    void writeFileAtomically_failedWrite_keepsOldFileByteForByte();
    void readFileBytes_missingFileOrFolder_throws_data();
    void readFileBytes_missingFileOrFolder_throws();
    void decodeText_notUtf8_readsInLegacyCodePage_data();
    void decodeText_notUtf8_readsInLegacyCodePage();
    void fileChangedSince_seesOnlyOtherBytes_data();
    void fileChangedSince_seesOnlyOtherBytes();
};

void TestTextFile::decodeText_recognisesByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<TextEncoding>("Encoding");

    // Valid UTF-8 without a mark decodes as Utf8. The marked rows check that the mark is removed
    // from Text but recorded in Encoding.
    QTest::newRow("UTF-8 without mark") << Mixed.toUtf8() << Mixed << TextEncoding::Utf8;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + Mixed.toUtf8() << Mixed
                                     << TextEncoding::Utf8WithMark;
    QTest::newRow("UTF-16 LE with mark") << Utf16WithMark(Mixed, Endian::Little) << Mixed << TextEncoding::Utf16LE;
    QTest::newRow("UTF-16 BE with mark") << Utf16WithMark(Mixed, Endian::Big) << Mixed << TextEncoding::Utf16BE;
    // Empty bytes decode to an empty text and count as plain UTF-8, because there is no mark to
    // detect.
    QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::Utf8;
    // A mark with nothing after it still sets Utf8WithMark, with an empty text.
    QTest::newRow("UTF-8 mark alone") << QByteArray("\xEF\xBB\xBF") << QString() << TextEncoding::Utf8WithMark;
    // A mark in the middle of the text is a character of the text, not a mark.
    QTest::newRow("UTF-8 mark not at start")
        << QByteArray("a\xEF\xBB\xBF") << QString::fromUtf8("a\xEF\xBB\xBF") << TextEncoding::Utf8;
    // Only one mark is skipped: a second one is the first character of the text.
    QTest::newRow("UTF-8 mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                    "a")
                                      << QChar(0xFEFF) + QStringLiteral("a") << TextEncoding::Utf8WithMark;
    // The explicit length of 6 keeps the final zero byte, the high byte of the UTF-16 LE letter a,
    // which the C string literal would otherwise end before.
    QTest::newRow("UTF-16 LE mark twice") << QByteArray("\xFF\xFE\xFF\xFE"
                                                        "a\0",
                                                        6)
                                          << QChar(0xFEFF) + QStringLiteral("a") << TextEncoding::Utf16LE;
}

void TestTextFile::decodeText_recognisesByteOrderMark()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Text);
    QFETCH(TextEncoding, Encoding);

    const DecodedText Decoded = DecodeText(Bytes);

    QCOMPARE(Decoded.Text, Text);
    QCOMPARE(Decoded.Encoding, Encoding);
}

void TestTextFile::encodeText_writesEachEncodingWithItsMark_data()
{
    QTest::addColumn<TextEncoding>("Encoding");
    QTest::addColumn<QByteArray>("Bytes");

    QTest::newRow("UTF-8") << TextEncoding::Utf8 << Mixed.toUtf8();
    QTest::newRow("UTF-8 with mark") << TextEncoding::Utf8WithMark << QByteArray("\xEF\xBB\xBF") + Mixed.toUtf8();
    QTest::newRow("UTF-16 LE") << TextEncoding::Utf16LE << Utf16WithMark(Mixed, Endian::Little);
    QTest::newRow("UTF-16 BE") << TextEncoding::Utf16BE << Utf16WithMark(Mixed, Endian::Big);
}

// Each encoding must produce exactly the expected bytes and decode back to the same text and
// encoding, so any mark that is written is also recognised on reading.
void TestTextFile::encodeText_writesEachEncodingWithItsMark()
{
    QFETCH(TextEncoding, Encoding);
    QFETCH(QByteArray, Bytes);

    QCOMPARE(EncodeText(Mixed, Encoding), Bytes);
    const DecodedText Back = DecodeText(Bytes);
    QCOMPARE(Back.Text, Mixed);
    QCOMPARE(Back.Encoding, Encoding);
}

void TestTextFile::splitLines_endsLinesAtEveryLineEnd_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QStringList>("Lines");

    const QStringList AB{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("LF") << QStringLiteral("a\nb\n") << AB;
    QTest::newRow("CR") << QStringLiteral("a\rb\r") << AB;
    QTest::newRow("CRLF") << QStringLiteral("a\r\nb\r\n") << AB;
    // LF followed by CR is also one line end, so no empty line appears between a and b.
    QTest::newRow("LFCR") << QStringLiteral("a\n\rb\n\r") << AB;
    QTest::newRow("mixed") << QStringLiteral("a\nb\r\nc\rd\n\re\n")
                           << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                          QStringLiteral("d"), QStringLiteral("e")};
    QTest::newRow("last line without line end") << QStringLiteral("a\nb") << AB;
    QTest::newRow("single line without line end") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
    // A trailing line end closes the last line. An empty text has no lines at all, while a text
    // made of one line end is a single empty line.
    QTest::newRow("trailing line end adds no empty line") << QStringLiteral("a\n") << QStringList{QStringLiteral("a")};
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("line end alone is one empty line") << QStringLiteral("\r\n") << QStringList{QString()};
    QTest::newRow("empty lines between LF")
        << QStringLiteral("a\n\nb\n") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("empty line between CRLF")
        << QStringLiteral("a\r\n\r\nb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // The lone CR ends the first line and the following CRLF ends an empty second line. A CR LF or
    // LF CR pair counts once, but only as one pair.
    QTest::newRow("CR CR LF is two line ends")
        << QStringLiteral("a\r\r\nb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // Blanks and tabs belong to the line and are not trimmed.
    QTest::newRow("blanks are kept") << QStringLiteral(" a \n\t\n")
                                     << QStringList{QStringLiteral(" a "), QStringLiteral("\t")};
}

void TestTextFile::splitLines_endsLinesAtEveryLineEnd()
{
    QFETCH(QString, Text);
    QFETCH(QStringList, Lines);

    QCOMPARE(SplitLines(Text), Lines);
}

void TestTextFile::linesToBytes_endsEveryLineWithLineFeed_data()
{
    QTest::addColumn<QStringList>("Lines");
    QTest::addColumn<QByteArray>("Bytes");

    // No lines give no bytes, but one empty line still gets its line feed.
    QTest::newRow("no lines") << QStringList{} << QByteArray();
    QTest::newRow("one empty line") << QStringList{QString()} << QByteArray("\n");
    // Lines are written as UTF-8 without a mark, each ending in a single LF and no CR.
    QTest::newRow("UTF-8 without mark")
        << QStringList{QString::fromUtf8("Ąžuolas;"), QString::fromUtf8("Яблоко;")}
        << QByteArray("\xC4\x84\xC5\xBEuolas;\n\xD0\xAF\xD0\xB1\xD0\xBB\xD0\xBE\xD0\xBA\xD0\xBE;\n");
    // Text that begins with U+FEFF gets a mark in front, or reading would take it for the mark.
    QTest::newRow("first line begins with U+FEFF") << QStringList{QChar(0xFEFF) + QStringLiteral("a;")}
                                                   << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                 "a;\n");
}

void TestTextFile::linesToBytes_endsEveryLineWithLineFeed()
{
    QFETCH(QStringList, Lines);
    QFETCH(QByteArray, Bytes);

    QCOMPARE(LinesToBytes(Lines), Bytes);
}

void TestTextFile::readTextLines_decodesAndSplitsFile()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("table.txt"));
    // The file is UTF-16 LE with a mark and CRLF line ends, and its last line has no line end.
    // ReadTextLines must decode it and split it into three lines with no CR left.
    QVERIFY(WriteBytes(Name, Utf16WithMark(QString::fromUtf8("Молоко;64;\r\nMilk;64;\r\nlast"), Endian::Little)));

    QCOMPARE(ReadTextLines(Name),
             (QStringList{QString::fromUtf8("Молоко;64;"), QStringLiteral("Milk;64;"), QStringLiteral("last")}));
}

void TestTextFile::writeFileAtomically_replacesWholeContent()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("table.txt"));

    WriteFileAtomically(Name, QByteArray("a long first content\r\n"));
    QCOMPARE(ReadBytes(Name), QByteArray("a long first content\r\n"));

    // Shorter content must not leave the tail of the old one behind.
    WriteFileAtomically(Name, QByteArray("new\n"));
    QCOMPARE(ReadBytes(Name), QByteArray("new\n"));

    // Writing empty content must leave a file of size 0 rather than remove it. The entry list
    // below shows that the file is still there.
    WriteFileAtomically(Name, QByteArray());
    QCOMPARE(ReadBytes(Name), QByteArray(""));
    QCOMPARE(QFileInfo(Name).size(), 0);

    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("table.txt")});
}

void TestTextFile::writeFileAtomically_impossiblePath_throwsAndLeavesObstacle_data()
{
    QTest::addColumn<QString>("Target");   // relative to the temporary folder
    QTest::addColumn<QString>("Obstacle"); // what is in the way, made before the write
    QTest::addColumn<int>("Number");       // the system's error number the window words the reason by

    QTest::newRow("a folder where the file must go")
        << QStringLiteral("table.txt") << QStringLiteral("folder") << EISDIR;
    QTest::newRow("a parent that is a regular file")
        << QStringLiteral("plain.txt/table.txt") << QStringLiteral("file") << ENOTDIR;
    // With no obstacle, the parent folder is simply missing.
    QTest::newRow("a parent that does not exist") << QStringLiteral("missing/table.txt") << QString() << ENOENT;
}

void TestTextFile::writeFileAtomically_impossiblePath_throwsAndLeavesObstacle()
{
    QFETCH(QString, Target);
    QFETCH(QString, Obstacle);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(Target);
    if (Obstacle == QStringLiteral("folder")) {
        // The folder gets a file inside it, so a write that replaced or removed the folder would
        // change the snapshot.
        QVERIFY(QDir(Dir.path()).mkdir(Target));
        QVERIFY(WriteBytes(Name + QStringLiteral("/inside.txt"), QByteArray("kept\n")));
    } else if (Obstacle == QStringLiteral("file")) {
        QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("plain.txt")), QByteArray("kept\r\n")));
    }
    // The folder must look the same to Snapshot after the failed write as it does here.
    const QStringList Before = Snapshot(Dir.path());

    const auto Error = FileErrorOf([&] { WriteFileAtomically(Name, QByteArray("new;1;2;3;4;\n")); });

    QVERIFY(Error);
    QCOMPARE(Error->Op, FileError::Operation::Write);
    QCOMPARE(Error->FileName, Name);
    QVERIFY2(!Error->Reason.trimmed().isEmpty(), "a failed write must say why");
    QCOMPARE(Error->Kind, FileError::Problem::System);
    // QTEST compares against the Number column of the current data row, so EISDIR, ENOTDIR or
    // ENOENT is expected according to the obstacle.
    QTEST(Error->ErrorNumber, "Number");
    // The message from what() must name the file, so the path that failed can be told apart.
    QVERIFY(QString::fromUtf8(Error->what()).contains(Name));
    QCOMPARE(Snapshot(Dir.path()), Before);
}

// A write that fails half way (here: past the file size limit, which binds root as well, the way a
// full disk would) must leave the old file exactly as it was and no temporary file behind.
void TestTextFile::writeFileAtomically_failedWrite_keepsOldFileByteForByte()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina_en.txt"));
    const QByteArray Old("apple;52;0.3;0.2;14;\r\nMilk;64;3.2;3.6;4.8;\r\n");
    QVERIFY(WriteBytes(Name, Old));
    // 256 KiB is far above the 4096-byte limit set below, so the write must fail part way through.
    const QByteArray Large(256 * 1024, 'x');

    rlimit Saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &Saved), 0);
    rlimit Small = Saved;
    Small.rlim_cur = 4096;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring the
    // signal makes the failing write report EFBIG instead.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The limit is set only after the old file is written, so only the write under test is bound
    // by it.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &Small), 0);
    const auto Error = FileErrorOf([&] { WriteFileAtomically(Name, Large); });
    // The limit and the handler are restored straight after the write and before any check. A
    // failing QVERIFY returns from the function, which would otherwise leave them in place for
    // later tests.
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);

    QVERIFY(Error);
    QCOMPARE(Error->Op, FileError::Operation::Write);
    QCOMPARE(Error->FileName, Name);
    QVERIFY(!Error->Reason.isEmpty());
    QCOMPARE(Error->ErrorNumber, EFBIG); // taken from the failed write itself, not guessed afterwards
    QCOMPARE(ReadBytes(Name), Old);
    QCOMPARE(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Fodrina_en.txt")});
}

void TestTextFile::readFileBytes_missingFileOrFolder_throws_data()
{
    QTest::addColumn<bool>("MakeFolder");

    QTest::newRow("missing file") << false;
    QTest::newRow("folder") << true;
}

void TestTextFile::readFileBytes_missingFileOrFolder_throws()
{
    QFETCH(bool, MakeFolder);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    // The name is never created unless MakeFolder is set, so reading gives ENOENT. Made as a
    // folder, it gives EISDIR.
    const QString Name = Dir.filePath(QStringLiteral("lunch.ca"));
    if (MakeFolder)
        QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("lunch.ca")));

    // Both the raw read and the line read are checked, so ReadTextLines must pass on the same read
    // error rather than return no lines.
    for (const auto &Error : {FileErrorOf([&] { ReadFileBytes(Name); }), FileErrorOf([&] { ReadTextLines(Name); })}) {
        QVERIFY(Error);
        QCOMPARE(Error->Op, FileError::Operation::Read);
        QCOMPARE(Error->FileName, Name);
        QVERIFY(!Error->Reason.isEmpty());
        QCOMPARE(Error->ErrorNumber, MakeFolder ? EISDIR : ENOENT);
    }
}

void TestTextFile::decodeText_notUtf8_readsInLegacyCodePage_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<int>("CodePage");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<TextEncoding>("Encoding");

    // The code pages are stored as plain int so the column type needs no registration. The test
    // casts them back to LegacyCodePage.
    const int W1252 = int(LegacyCodePage::Windows1252);
    const int W1251 = int(LegacyCodePage::Windows1251);
    const int W1257 = int(LegacyCodePage::Windows1257);
    QTest::newRow("1252 letters and euro sign")
        << QByteArray("\xC9t\xE9 \x80 \x9C") << W1252 << QString::fromUtf8("Été € œ") << TextEncoding::Legacy;
    QTest::newRow("1251 letters, yo and euro sign")
        << QByteArray("\xC5\xF8\xB8 \xA8\x88") << W1251 << QString::fromUtf8("Ешё Ё€") << TextEncoding::Legacy;
    QTest::newRow("1257 letters") << QByteArray("\xE0\xE8\xE6\xEB\xE1\xF0\xF8\xFB\xFE \xC0\xDE") << W1257
                                  << QString::fromUtf8("ąčęėįšųūž ĄŽ") << TextEncoding::Legacy;
    // Bytes a code page leaves undefined still give a character of their own, never U+FFFD.
    QTest::newRow("1257 undefined bytes")
        << QByteArray("\xA1\xA5") << W1257 << QString::fromUtf8("\u00A1\u00A5") << TextEncoding::Legacy;
    // The byte left undefined comes back as the character with the same number as the byte.
    QTest::newRow("1251 undefined byte") << QByteArray("a\x98") << W1251 << QString::fromUtf8("a\u0098")
                                         << TextEncoding::Legacy;
    // Text that is valid UTF-8 is decoded as UTF-8 whatever code page is passed.
    QTest::newRow("valid UTF-8 stays UTF-8")
        << QString::fromUtf8("Ешё").toUtf8() << W1251 << QString::fromUtf8("Ешё") << TextEncoding::Utf8;
    // One stray byte makes the whole file a code page's: a letter of it is not half decoded.
    QTest::newRow("UTF-8 with one stray byte")
        << QByteArray("\xD0\x95 \xC0") << W1251 << QString::fromUtf8("Р• А") << TextEncoding::Legacy;
    // A UTF-8 mark does not force UTF-8. When the bytes after it are not valid UTF-8, the mark is
    // dropped and the rest is read in the code page.
    QTest::newRow("UTF-8 mark before code page text") << QByteArray("\xEF\xBB\xBF"
                                                                    "a\xC0")
                                                      << W1251 << QString::fromUtf8("aА") << TextEncoding::Legacy;
}

void TestTextFile::decodeText_notUtf8_readsInLegacyCodePage()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(int, CodePage);
    QFETCH(QString, Text);
    QFETCH(TextEncoding, Encoding);

    const DecodedText Decoded = DecodeText(Bytes, LegacyCodePage(CodePage));
    QCOMPARE(Decoded.Text, Text);
    QCOMPARE(Decoded.Encoding, Encoding);
}

void TestTextFile::fileChangedSince_seesOnlyOtherBytes_data()
{
    QTest::addColumn<QByteArray>("Before"); // null: missing when read
    QTest::addColumn<QByteArray>("After");  // null: missing now
    QTest::addColumn<bool>("Changed");

    QTest::newRow("untouched") << QByteArray("Milk;64;") << QByteArray("Milk;64;") << false;
    // The bytes match the untouched row, but the test function writes the file again, which gives
    // it a new modification time. Equal bytes must still count as unchanged.
    QTest::newRow("same bytes written again") << QByteArray("Milk;64;") << QByteArray("Milk;64;") << false;
    QTest::newRow("one byte, same size") << QByteArray("Milk;64;") << QByteArray("Milk;65;") << true;
    QTest::newRow("grown") << QByteArray("Milk;64;") << QByteArray("Milk;64;\n") << true;
    QTest::newRow("emptied") << QByteArray("Milk;64;") << QByteArray("") << true;
    QTest::newRow("deleted") << QByteArray("Milk;64;") << QByteArray() << true;
    // A file missing both times counts as unchanged, and a file that appears, even an empty one,
    // counts as changed.
    QTest::newRow("missing and still missing") << QByteArray() << QByteArray() << false;
    QTest::newRow("missing, then made") << QByteArray() << QByteArray("") << true;
}

void TestTextFile::fileChangedSince_seesOnlyOtherBytes()
{
    QFETCH(QByteArray, Before);
    QFETCH(QByteArray, After);
    QFETCH(bool, Changed);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("table.txt"));
    // Stamp is filled only by ReadFileBytes below. When there is no Before, it stays as
    // constructed.
    FileStamp Stamp;
    if (!Before.isNull()) {
        QVERIFY(WriteBytes(Name, Before));
        QFile Stamped(Name);
        QVERIFY(Stamped.open(QIODevice::ReadWrite));
        // A fixed modification time in the past ensures that any rewrite below gets a different
        // time from the stamped one.
        QVERIFY(Stamped.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC),
                                    QFileDevice::FileModificationTime));
        Stamped.close();
        // Along with the bytes, ReadFileBytes fills Stamp with whether the file exists, its size
        // and its modification time in milliseconds since the epoch.
        QCOMPARE(ReadFileBytes(Name, &Stamp), Before);
        QVERIFY(Stamp.Exists);
        QCOMPARE(Stamp.Size, Before.size());
        QCOMPARE(Stamp.ModifiedMs, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC).toMSecsSinceEpoch());
    }
    // Only the untouched row skips the rewrite and keeps the stamped time. Every other row that
    // has After writes the file again.
    if (After.isNull())
        QFile::remove(Name);
    else if (QTest::currentDataTag() != QByteArrayLiteral("untouched"))
        QVERIFY(WriteBytes(Name, After)); // a new modification time as well

    QCOMPARE(FileChangedSince(Name, Stamp), Changed);
}

// As in the other test file, this generates a main without a GUI, and the moc include supplies the
// class's meta-object.
QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
