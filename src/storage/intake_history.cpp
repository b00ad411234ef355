// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/intake_history.h"

#include "model/day_sum.h"
#include "storage/diary.h"
#include "storage/meal_list_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Fodrina {

namespace {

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
    return FileError::OfSystem(FileError::Operation::Read, FileName, Error);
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

} // namespace

DayIntake IntakeOfSum(const DaySum &Sum)
{
    DayIntake Day;
    Day.Kcal = Sum.Kcal;
    Day.Grams = Sum.Nutrients.Grams;
    Day.UnknownNutrientRows = Sum.Nutrients.Unknown;
    Day.Rows = Sum.Rows;
    Day.More = Sum.More;
    return Day;
}

void IntakeHistory::SetFolder(const QString &Folder)
{
    if (Folder == DiaryFolder)
        return;
    DiaryFolder = Folder;
    Forget();
}

void IntakeHistory::Forget()
{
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
    std::vector<TableRow> Rows;
    QString ErrorFile;
};

// One day file of the open folder: only looked at when Known (its size and time when last read) is
// still right, read into rows as ReadMealList reads them otherwise. As a listing of the readable
// files would have it, a folder, a pipe, a file gone or one that may not be read is no day. Throws
// nothing but std::bad_alloc.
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
        Look.Rows = MealListRowsOfBytes(FileName(), ReadAllOf(File.Get(), Status.st_size, FileName()), CodePage);
    } catch (const FileError &Error) {
        Look.What = DayLook::Result::Unreadable;
        Look.ErrorFile = Error.FileName;
    }
    return Look;
}

} // namespace

void IntakeHistory::Refresh(LegacyCodePage CodePage, const NutrientLookup &Lookup, QStringList *Unreadable)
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
                    continue; // no day file: not worth decoding
                if (const QDate Day = DiaryDateOfFile(QFile::decodeName(Name)); Day.isValid())
                    Names.emplace_back(Day, Name);
            }
            ::closedir(List);
        }
    }
    // In the order of the days, as the unreadable ones are named; the diary's one name rule gives
    // each day one file.
    std::sort(Names.begin(), Names.end(), [](const auto &A, const auto &B) { return A.first < B.first; });
    std::vector<DayLook> Looks(Names.size());
    for (size_t N = 0; N < Names.size(); ++N) {
        std::optional<std::pair<qint64, qint64>> Known;
        if (const auto Found = Files.find(Names[N].first); Found != Files.end())
            Known = std::pair(Found->second.Size, Found->second.ModifiedMs);
        Looks[N] = LookAtDay(Folder.Get(), DiaryFolder, Names[N].second, Known, CodePage);
    }
    // Rows without nutrients take them as the meal list's rows do, with one look-up for all the
    // days read: the product table is gone through once, not once a day.
    if (Lookup) {
        std::vector<TableRow> All;
        std::vector<size_t> Ends;
        for (DayLook &Look : Looks) {
            std::move(Look.Rows.begin(), Look.Rows.end(), std::back_inserter(All));
            Ends.push_back(All.size());
        }
        FillMissingNutrients(All, Lookup);
        size_t Start = 0;
        for (size_t N = 0; N < Looks.size(); ++N) {
            Looks[N].Rows.assign(std::make_move_iterator(All.begin() + qsizetype(Start)),
                                 std::make_move_iterator(All.begin() + qsizetype(Ends[N])));
            Start = Ends[N];
        }
    }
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
        // A list of blank lines is no list; a file that cannot be read is a day without a list.
        const DayIntake Read = IntakeOfSum(DaySumOf(Look.Rows));
        if (Look.What == DayLook::Result::Read && Read.Rows > 0)
            Intake[Day] = Read;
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
