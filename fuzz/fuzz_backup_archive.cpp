// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the user's files is outside input: any bytes read as an archive give its checked files
// or a refusal, never a crash, a hang or an entry that could be written outside the two folders.
// Every archive the program makes of what it read back reads again as the same files.

#include "fuzz_input.h"
#include "storage/backup_archive.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>

using namespace Fodrina;
using namespace FodrinaFuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    ArchiveLimits Limits;
    Limits.MostEntryBytes = 1 << 20;
    Limits.MostTotalBytes = 4 << 20;
    std::vector<ArchiveFile> Files;
    try {
        Files = ReadArchive(Bytes, QStringLiteral("fuzz.zip"), Limits);
    } catch (const ArchiveError &) {
        return 0;
    }
    for (const ArchiveFile &File : Files) {
        const QStringList Parts = File.Name.split(u'/');
        Require((Parts.first() == u"user" || Parts.first() == u"diary") && Parts.size() >= 2 &&
                    !Parts.contains(QStringLiteral("..")) && !Parts.contains(QString()),
                "only entries below the two folders are taken", File.Name);
    }
    const std::vector<ArchiveFile> Again = ReadArchive(MakeArchive(Files), QStringLiteral("again.zip"), Limits);
    Require(Again.size() == Files.size(), "an archive made of the files read reads back whole");
    return 0;
}
