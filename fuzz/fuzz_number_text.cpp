// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: any text converts without a crash and gives either the default or the number it
// spells; every finite double is written as a text that reads back, and one with at most 15
// significant digits reads back as itself.
//
// Input: the first 8 bytes are the bits of a double, the first 4 of them also a 32-bit integer;
// all bytes, as UTF-8, are a text to convert.

#include "fuzz_input.h"
#include "model/number_text.h"

#include <QStringView>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace Fodrina;
using namespace FodrinaFuzz;

namespace {

const double Unset = std::numeric_limits<double>::quiet_NaN();

bool SameNumber(double A, double B)
{
    return A == B || (std::isnan(A) && std::isnan(B));
}

// A double that 15 significant digits spell exactly.
bool HasAtMost15Digits(double Value)
{
    char Buffer[40];
    const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific, 14);
    *Written.ptr = '\0';
    return std::strtod(Buffer, nullptr) == Value;
}

void CheckDouble(double Value)
{
    if (!std::isfinite(Value))
        return;
    const QString Text = FloatToText(Value);
    for (const QChar C : Text)
        Require(C.unicode() < 0x80 && (C.isDigit() || C == u'-' || C == u'.' || C == u'E'),
                "FloatToText writes digits, sign, point and exponent only", Text);
    const double Read = TextToFloat(Text, Unset);
    Require(!std::isnan(Read), "FloatToText writes a text that TextToFloat reads",
            QStringLiteral("%1 -> %2").arg(QString::number(Value, 'g', 17), Text));
    Require(FloatToText(Read) == Text, "a written number reads back as the same text",
            QStringLiteral("%1 -> %2 -> %3").arg(QString::number(Value, 'g', 17), Text, FloatToText(Read)));
    if (HasAtMost15Digits(Value))
        Require(Read == Value, "a number of at most 15 significant digits reads back exactly",
                QStringLiteral("%1 -> %2 -> %3")
                    .arg(QString::number(Value, 'g', 17), Text, QString::number(Read, 'g', 17)));
}

void CheckText(const QString &Text)
{
    const double Read = TextToFloat(Text, Unset);
    Require(std::isnan(Read) || std::isfinite(Read), "TextToFloat gives a finite number or the default", Text);
    // The C library reads the same grammar (and more); where we accept a text, both agree.
    if (!std::isnan(Read)) {
        QStringView Trimmed = Text; // blanks and control characters, as TextToFloat ignores them
        while (!Trimmed.isEmpty() && Trimmed.front().unicode() <= u' ')
            Trimmed = Trimmed.sliced(1);
        while (!Trimmed.isEmpty() && Trimmed.back().unicode() <= u' ')
            Trimmed.chop(1);
        const std::string Ascii = Trimmed.toString().toStdString();
        char *End = nullptr;
        const double Reference = std::strtod(Ascii.c_str(), &End);
        Require(SameNumber(Read, Reference), "TextToFloat agrees with strtod",
                QStringLiteral("%1: %2 vs %3")
                    .arg(Escaped(Text), QString::number(Read, 'g', 17), QString::number(Reference, 'g', 17)));
    }

    // TextToInt: an optional sign and ASCII digits within 32 bits, nothing else.
    const qint32 Sentinel = std::numeric_limits<qint32>::min() + 12345;
    const qint32 Int = TextToInt(Text, Sentinel);
    qsizetype Pos = Text.startsWith(u'+') || Text.startsWith(u'-') ? 1 : 0;
    bool Valid = Pos < Text.size();
    qint64 Magnitude = 0;
    for (; Valid && Pos < Text.size(); ++Pos) {
        const char16_t C = Text[Pos].unicode();
        Valid = C >= u'0' && C <= u'9';
        if (Valid && Magnitude <= qint64(1) << 32)
            Magnitude = Magnitude * 10 + (C - u'0');
    }
    const qint64 Signed = Text.startsWith(u'-') ? -Magnitude : Magnitude;
    Valid = Valid && Signed >= std::numeric_limits<qint32>::min() && Signed <= std::numeric_limits<qint32>::max();
    Require(Int == (Valid ? qint32(Signed) : Sentinel), "TextToInt reads exactly the 32-bit integers",
            QStringLiteral("%1 -> %2").arg(Escaped(Text)).arg(Int));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::setlocale(LC_ALL, "C"); // strtod, the reference, must read a point
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    if (Size >= sizeof(double)) {
        double Value = 0;
        std::memcpy(&Value, Data, sizeof Value);
        CheckDouble(Value);
        qint32 Int = 0;
        std::memcpy(&Int, Data, sizeof Int);
        Require(TextToInt(IntToText(Int), Int ^ 1) == Int, "IntToText reads back with TextToInt", QString::number(Int));
    }
    const QString Text = QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size));
    CheckText(Text);
    // The text's own number, when it has one, is written and read back like any other.
    const double Read = TextToFloat(Text, Unset);
    if (!std::isnan(Read))
        CheckDouble(Read);
    return 0;
}
