// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/intake_history.h"

#include "model/columns.h"
#include "model/meal_totals.h"
#include "model/number_text.h"
#include "model/table_row.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Fodrina {

namespace {

// A day file larger than this is read through the decoded text: no diary day comes near it.
constexpr qsizetype DirectBytesLimit = 1 << 20;

// How a cell's bytes stand to QString::trimmed().isEmpty() of its decoded text.
enum class Blankness { Blank, NotBlank, Unsure };

Blankness BlanknessOf(QByteArrayView Cell)
{
    bool Other = false;
    for (const char Byte : Cell) {
        const auto Code = uchar(Byte);
        if (Code >= 0x80)
            Other = true; // a letter, or a blank such as U+00A0: the code page decides
        else if (Code != ' ' && (Code < 0x09 || Code > 0x0D))
            return Blankness::NotBlank;
    }
    return Other ? Blankness::Unsure : Blankness::Blank;
}

// TextToFloat of a cell's bytes. A byte above 0x7F is a character that is no digit, sign, point or
// blank in UTF-8 and in every code page, so such a cell is no number whatever it decodes to; any
// other byte is the ASCII character it decodes to.
double NumberOfCell(QByteArrayView Cell, double Default)
{
    char16_t Characters[64];
    if (Cell.size() > qsizetype(std::size(Characters)))
        return TextToFloat(QString::fromLatin1(Cell), Default);
    for (qsizetype i = 0; i < Cell.size(); ++i) {
        if (uchar(Cell[i]) >= 0x80)
            return Default;
        Characters[i] = char16_t(uchar(Cell[i]));
    }
    return TextToFloat(QStringView(Characters, Cell.size()), Default);
}

// The day straight from the bytes, without decoding: in UTF-8 and in the single-byte code pages ";",
// the line ends, the digits and the ASCII blanks are the same bytes, and no byte of another
// character is one of them. The cells are split as TableRow::FromLine splits them and added as
// IntakeOfText adds them. Nothing when only the decoded text can tell: UTF-16, a NUL (that error is
// the decoded path's to give), a row whose name and kcal hold no ASCII letter but other bytes.
std::optional<DayIntake> IntakeOfBytesDirect(QByteArrayView Bytes)
{
    if (Bytes.size() > DirectBytesLimit || Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF") ||
        Bytes.contains('\0'))
        return std::nullopt;
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes = Bytes.sliced(3); // only the one mark: a second one is text
    DayIntake Day;
    long double Kcal = 0;
    std::array<long double, 3> Sums{};
    for (const QByteArrayView Line : SplitLineViews(Bytes)) {
        std::array<QByteArrayView, MealColumnCount> Cells{};
        qsizetype Start = 0;
        int Field = 0;
        for (; Field < MealFieldCount; ++Field) {
            const qsizetype End = Line.indexOf(';', Start);
            if (End < 0)
                break;
            Cells[size_t(Field)] = Line.sliced(Start, End - Start);
            Start = End + 1;
        }
        if (Field < MealFieldCount && Start < Line.size())
            Cells[size_t(Field)] = Line.sliced(Start); // a last field without its ";"
        const Blankness Name = BlanknessOf(Cells[MealColumn::Name]), KcalCell = BlanknessOf(Cells[MealColumn::Kcal]);
        if (Name == Blankness::Blank && KcalCell == Blankness::Blank)
            continue; // a blank line
        if (Name != Blankness::NotBlank && KcalCell != Blankness::NotBlank)
            return std::nullopt;
        ++Day.Rows;
        Kcal += NumberOfCell(Cells[MealColumn::Kcal], 0);
        const std::array<QByteArrayView, 3> Nutrients{Cells[MealColumn::Protein], Cells[MealColumn::Fat],
                                                      Cells[MealColumn::Carbohydrate]};
        // As NutrientTotalsOf: a row with an empty nutrient cell is counted, not added.
        if (Nutrients[0].isEmpty() || Nutrients[1].isEmpty() || Nutrients[2].isEmpty()) {
            ++Day.UnknownNutrientRows;
            continue;
        }
        for (size_t N = 0; N < 3; ++N)
            Sums[N] += NumberOfCell(Nutrients[N], 0);
    }
    Day.Kcal = HoldFinite(Kcal);
    for (size_t N = 0; N < 3; ++N)
        Day.Grams[N] = HoldFinite(Sums[N]);
    return Day;
}

// An open file descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int Fd) : Fd(Fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    int Get() const { return Fd; }

private:
    int Fd;
};

FileError ReadError(const QString &FileName, int Error)
{
    return FileError(FileError::Operation::Read, FileName, QString::fromLocal8Bit(std::strerror(Error)));
}

// The whole of an open regular file of about Size bytes.
QByteArray ReadAllOf(int Fd, qint64 Size, const QString &FileName)
{
    QByteArray Bytes(qsizetype(std::max<qint64>(Size, 0)) + 1, Qt::Uninitialized);
    qsizetype Filled = 0;
    for (;;) {
        if (Filled == Bytes.size())
            Bytes.resize(Bytes.size() * 2);
        const ssize_t Got = ::read(Fd, Bytes.data() + Filled, size_t(Bytes.size() - Filled));
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got < 0)
            throw ReadError(FileName, errno);
        if (Got == 0)
            break;
        Filled += Got;
    }
    Bytes.truncate(Filled);
    return Bytes;
}

qint64 ModifiedMsOf(const struct stat &Status)
{
    return qint64(Status.st_mtim.tv_sec) * 1000 + Status.st_mtim.tv_nsec / 1000000;
}

// What ReadMealList makes of the bytes, added up: the rule the direct reading follows.
DayIntake IntakeOfText(const QString &FileName, const QByteArray &Bytes, LegacyCodePage CodePage)
{
    DayIntake Day;
    std::vector<std::array<QString, 3>> Nutrients;
    // As ReadMealList reads a file.
    const QString Text = DecodeText(Bytes, CodePage).Text;
    RequireText(FileName, Text);
    std::vector<TableRow> Rows;
    for (const QStringView Line : SplitLineViews(Text))
        Rows.push_back(TableRow::FromLine(Line, MealFieldCount, MealColumnCount));
    Nutrients.reserve(Rows.size());
    long double Kcal = 0;
    for (const TableRow &Row : Rows) {
        if (Row.CellView(MealColumn::Name).trimmed().isEmpty() && Row.CellView(MealColumn::Kcal).trimmed().isEmpty())
            continue; // a blank line
        ++Day.Rows;
        Kcal += TextToFloat(Row.Cell(MealColumn::Kcal), 0);
        Nutrients.push_back(
            {Row.Cell(MealColumn::Protein), Row.Cell(MealColumn::Fat), Row.Cell(MealColumn::Carbohydrate)});
    }
    const NutrientTotals Totals = NutrientTotalsOf(Nutrients);
    Day.Kcal = HoldFinite(Kcal);
    Day.Grams = Totals.Grams;
    Day.UnknownNutrientRows = Totals.Unknown;
    return Day;
}

} // namespace

QDate DiaryDayOfFileName(const QString &FileName)
{
    if (FileName.size() != 13 || !FileName.endsWith(QLatin1String(".ca")))
        return {};
    const QDate Day = QDate::fromString(FileName.first(10), Qt::ISODate);
    return Day.isValid() && Day.year() >= 1900 && Day.year() <= 9999 ? Day : QDate();
}

DayIntake IntakeOfList(const QString &FileName, LegacyCodePage CodePage)
{
    return IntakeOfBytes(FileName, ReadFileBytes(FileName), CodePage);
}

DayIntake IntakeOfBytes(const QString &FileName, const QByteArray &Bytes, LegacyCodePage CodePage)
{
    if (const std::optional<DayIntake> Direct = IntakeOfBytesDirect(Bytes))
        return *Direct;
    return IntakeOfText(FileName, Bytes, CodePage);
}

void IntakeHistory::SetFolder(const QString &Folder)
{
    if (Folder == DiaryFolder)
        return;
    DiaryFolder = Folder;
    Files.clear();
    Intake.clear();
    ReadCount = 0;
}

namespace {

// What became of one day file in a refresh.
struct DayLook
{
    enum class Result { NoDay, Unchanged, Read, Unreadable };
    Result What = Result::NoDay;
    qint64 Size = -1, ModifiedMs = 0;
    DayIntake Intake;
    QString ErrorFile;
};

// One day file of the open folder: only looked at when Known (its size and time when last read) is
// still right, read otherwise. As a listing of the readable files would have it, a folder, a pipe,
// a file gone or one that may not be read is no day. Never throws: it runs on a helper thread too.
DayLook LookAtDay(int Folder, const QString &FolderName, const QByteArray &Name,
                  const std::optional<std::pair<qint64, qint64>> &Known, LegacyCodePage CodePage)
{
    DayLook Look;
    const auto FileName = [&] { return FolderName + u'/' + QFile::decodeName(Name); };
    struct stat Status = {};
    if (Known) {
        if (::fstatat(Folder, Name.constData(), &Status, 0) != 0 || !S_ISREG(Status.st_mode))
            return Look;
        if (Known->first == qint64(Status.st_size) && Known->second == ModifiedMsOf(Status)) {
            Look.What = DayLook::Result::Unchanged;
            Look.Size = Known->first;
            Look.ModifiedMs = Known->second;
            return Look;
        }
    }
    try {
        const Descriptor File(::openat(Folder, Name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (File.Get() < 0) {
            if (errno == EACCES || errno == EPERM || errno == ENOENT || errno == ELOOP)
                return Look;
            throw ReadError(FileName(), errno);
        }
        // The type, size and time of the open file: those of the bytes read.
        if (::fstat(File.Get(), &Status) != 0)
            throw ReadError(FileName(), errno);
        if (!S_ISREG(Status.st_mode))
            return Look;
        Look.Size = qint64(Status.st_size);
        Look.ModifiedMs = ModifiedMsOf(Status);
        Look.What = DayLook::Result::Read;
        const QByteArray Bytes = ReadAllOf(File.Get(), Status.st_size, FileName());
        const std::optional<DayIntake> Direct = IntakeOfBytesDirect(Bytes);
        Look.Intake = Direct ? *Direct : IntakeOfText(FileName(), Bytes, CodePage);
    } catch (const FileError &Error) {
        Look.What = DayLook::Result::Unreadable;
        Look.ErrorFile = Error.FileName;
    }
    return Look;
}

// Ten years are 3,650 files; two threads read them in about three fifths of the time of one, as
// the other core is mostly idle while the page opens. A few files are not worth a thread.
constexpr size_t FilesForTwoThreads = 256;

} // namespace

void IntakeHistory::Refresh(LegacyCodePage CodePage, QStringList *Unreadable)
{
    if (DiaryFolder.isEmpty())
        return;
    // The folder's names, then each day file by its name in the open folder: ten years of days
    // are 3,650 files, and every system call saved on each is felt.
    const Descriptor Folder(::open(QFile::encodeName(DiaryFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<std::pair<QDate, QByteArray>> Names;
    if (Folder.Get() >= 0) {
        if (DIR *List = ::fdopendir(::fcntl(Folder.Get(), F_DUPFD_CLOEXEC, 0))) {
            while (const dirent *Entry = ::readdir(List)) {
                const QByteArray Name(Entry->d_name);
                if (Name.size() != 13 || !Name.endsWith(".ca"))
                    continue;
                if (const QDate Day = DiaryDayOfFileName(QFile::decodeName(Name)); Day.isValid())
                    Names.emplace_back(Day, Name);
            }
            ::closedir(List);
        }
    }
    // In the order of the days, as the unreadable ones are named.
    std::sort(Names.begin(), Names.end(), [](const auto &A, const auto &B) { return A.first < B.first; });
    // Each day looked at on its own, and written to its own entry: from a few hundred files to read,
    // a second thread takes the later half.
    std::vector<DayLook> Looks(Names.size());
    size_t ToRead = 0;
    std::vector<std::optional<std::pair<qint64, qint64>>> Known(Names.size());
    for (size_t N = 0; N < Names.size(); ++N) {
        if (const auto Found = Files.find(Names[N].first); Found != Files.end())
            Known[N] = std::pair(Found->second.Size, Found->second.ModifiedMs);
        else
            ++ToRead;
    }
    const auto LookAt = [&](size_t From, size_t To) {
        for (size_t N = From; N < To; ++N)
            Looks[N] = LookAtDay(Folder.Get(), DiaryFolder, Names[N].second, Known[N], CodePage);
    };
    std::optional<std::thread> Helper;
    if (ToRead >= FilesForTwoThreads) {
        try {
            Helper.emplace(LookAt, Names.size() / 2, Names.size());
        } catch (const std::system_error &) {
            // no thread to be had: this one reads them all
        }
    }
    LookAt(0, Helper ? Names.size() / 2 : Names.size());
    if (Helper)
        Helper->join();
    std::map<QDate, Seen> Now;
    for (size_t N = 0; N < Names.size(); ++N) {
        const QDate Day = Names[N].first;
        const DayLook &Look = Looks[N];
        if (Look.What == DayLook::Result::NoDay)
            continue;
        if (Look.Size >= 0)
            Now[Day] = Seen{Look.Size, Look.ModifiedMs};
        if (Look.What == DayLook::Result::Unchanged)
            continue;
        ++ReadCount;
        // A list with no rows is no list; a file that cannot be read is a day without a list.
        if (Look.What == DayLook::Result::Read && Look.Intake.Rows > 0)
            Intake[Day] = Look.Intake;
        else
            Intake.erase(Day);
        if (Look.What == DayLook::Result::Unreadable && Unreadable)
            Unreadable->append(Look.ErrorFile);
    }
    for (const auto &[Day, Stamp] : Files)
        if (!Now.count(Day))
            Intake.erase(Day);
    Files = std::move(Now);
}

} // namespace Fodrina
