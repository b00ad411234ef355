// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plan_print.h"

#include "ui/energy_split_bar.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace Fodrina {

namespace {

// Column widths as parts of the page width: the name gets the most, the five figures share the rest.
constexpr std::array<double, 6> PlanColumnParts{0.35, 0.13, 0.13, 0.13, 0.13, 0.13};

// The listed families are tried in turn. Points become pixels as Points × dpiY / 72, and never
// less than 1. For example, 10 pt at 300 dpi gives 41.67, which rounds to 42 px.
QFont FontOf(const QPagedPaintDevice &Device, double Points, bool Bold = false)
{
    QFont Font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Helvetica"),
                           QStringLiteral("Arial")});
    Font.setPixelSize(std::max(1, int(std::lround(Points * Device.logicalDpiY() / 72.0))));
    Font.setBold(Bold);
    return Font;
}

// The fonts and sizes are measured once against the device, so every page uses the same line
// height.
struct Metrics
{
    const QPaintDevice *Device = nullptr;
    QFont Heading, Body, Bold, Small;
    double Line = 0;  // the height of a line of body text with its spacing
    double Width = 0; // of the paintable area
    double Height = 0;
};

Metrics MetricsOf(const QPagedPaintDevice &Device)
{
    Metrics M;
    M.Device = &Device;
    M.Heading = FontOf(Device, 16, true);
    M.Body = FontOf(Device, 10);
    M.Bold = FontOf(Device, 10, true);
    M.Small = FontOf(Device, 8);
    // Every vertical position and height on the pages is a multiple of Line.
    M.Line = QFontMetricsF(M.Body, &Device).height() * 1.35;
    M.Width = Device.width();
    M.Height = Device.height();
    return M;
}

// Where each page's rows start and end, and whether the summary fits after the last rows.
struct PageBreaks
{
    // The do-while loop always adds a first entry, so there is at least one table page even when
    // Rows is empty.
    QList<qsizetype> FirstRows; // the first row of each page that shows rows
    bool SummaryOnOwnPage = false;
};

double HeaderHeight(const Metrics &M, const PlanSheet &Sheet)
{
    // This matches what PaintPlan draws above the table: a two-line title, the targets title with
    // one line per target, and a half-line gap. With 3 target lines the header is 2 + 4 + 0.5 =
    // 6.5 lines. Change both together.
    return M.Line * 2 + M.Line * (1 + Sheet.TargetLines.size()) + M.Line * 0.5;
}

// The energy split bar and, beside it, its words, wrapped into as many lines as they need (the note
// of the products without nutrient data makes them longer than the page is wide).
QRectF SplitBarOf(const Metrics &M, double Y)
{
    // The bar takes the left quarter of the width, 0.6 of a line high, starting 0.2 of a line
    // below Y.
    return {0, Y + M.Line * 0.2, M.Width * 0.25, M.Line * 0.6};
}

QRectF SplitWordsOf(const Metrics &M, double Y, const QString &Words)
{
    const double Left = SplitBarOf(M, Y).right() + M.Line * 0.5;
    const QRectF Room(Left, Y, M.Width - Left, M.Line);
    // Word wrap is measured within the room beside the bar. The result is never less than one line
    // high.
    const QRectF Needed = QFontMetricsF(M.Body, M.Device).boundingRect(Room, Qt::TextWordWrap, Words);
    return {Room.left(), Y, Room.width(), std::max(M.Line, Needed.height())};
}

double SummaryHeight(const Metrics &M, const PlanSheet &Sheet)
{
    const double Split = SplitWordsOf(M, 0, Sheet.SplitLine).height();
    // These steps mirror DrawSummary's advances: 5.5 lines plus the wrapped split words. Keep both
    // in step, or the summary may overrun the footer.
    return M.Line * 0.5 + M.Line + M.Line * 1.5 + Split + M.Line * 0.5 + M.Line * 2;
}

PageBreaks BreaksOf(const Metrics &M, const PlanSheet &Sheet)
{
    PageBreaks Breaks;
    // The bottom 1.5 lines of each page are kept for the page number.
    const double Footer = M.Line * 1.5;
    // Only the first page carries the header. Top is reset to 0 after it.
    double Top = HeaderHeight(M, Sheet);
    qsizetype Row = 0;
    do {
        Breaks.FirstRows.append(Row);
        // At least one row per page, whatever the page's size, so that the loop always ends.
        const double Room = M.Height - Footer - Top - 2 * M.Line; // the column titles
        const qsizetype Fit = std::max<qsizetype>(1, qsizetype(Room / M.Line));
        Row = std::min(Sheet.Rows.size(), Row + Fit);
        if (Row >= Sheet.Rows.size()) {
            // The titles, the rows and the total.
            const double Used = Top + M.Line * double(2 + Sheet.Rows.size() - Breaks.FirstRows.last() + 1);
            // Without a summary this stays false, whatever room is left.
            Breaks.SummaryOnOwnPage = Sheet.WithSummary && Used + SummaryHeight(M, Sheet) > M.Height - Footer;
        }
        Top = 0;
    } while (Row < Sheet.Rows.size());
    return Breaks;
}

std::vector<double> PartsOf(const PlanSheet &Sheet)
{
    // The default parts add up to 1, so the columns fill the width exactly. Given parts should do
    // the same.
    return Sheet.ColumnParts.empty() ? std::vector<double>(PlanColumnParts.begin(), PlanColumnParts.end())
                                     : Sheet.ColumnParts;
}

// One row of cells; titles wrap within their column (two lines high), figures and names are elided.
void DrawCells(QPainter &Painter, const Metrics &M, double Y, const std::vector<double> &Parts,
               const QStringList &Cells, bool Titles = false)
{
    double X = 0;
    const double Pad = M.Line * 0.2;
    // Only as many columns as there are parts are drawn. A missing cell is drawn as empty text
    // through value().
    for (size_t Col = 0; Col < Parts.size(); ++Col) {
        const double W = Parts[Col] * M.Width;
        const QRectF Cell(X + Pad, Y, W - 2 * Pad, Titles ? 2 * M.Line : M.Line);
        const QString Text = Cells.value(qsizetype(Col));
        // The first column (the name) is left-aligned; the figures are right-aligned so their
        // digits line up.
        const int Align = (Col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        if (Titles)
            Painter.drawText(Cell, Align | Qt::TextWordWrap, Text);
        else
            Painter.drawText(Cell, Align, Painter.fontMetrics().elidedText(Text, Qt::ElideRight, int(Cell.width())));
        X += W;
    }
}

// The bold face, made smaller where a word of a title would not fit its column ("Angliavandeniai,").
QFont TitleFont(const QPainter &Painter, const Metrics &M, const std::vector<double> &Parts, const QStringList &Titles)
{
    QFont Font = M.Bold;
    const auto Fits = [&] {
        const QFontMetricsF Measure(Font, Painter.device());
        for (qsizetype Col = 0; Col < Titles.size() && Col < qsizetype(Parts.size()); ++Col)
            for (const QString &Word : Titles[Col].split(u' ', Qt::SkipEmptyParts))
                if (Measure.horizontalAdvance(Word) > Parts[size_t(Col)] * M.Width - M.Line * 0.4)
                    return false;
        return true;
    };
    // Each pass shrinks the size by a tenth in integer steps (41 → 36 → 32). It stops at 4 px even
    // if a word still does not fit.
    while (!Fits() && Font.pixelSize() > 4)
        Font.setPixelSize(Font.pixelSize() * 9 / 10);
    return Font;
}

double DrawTable(QPainter &Painter, const Metrics &M, double Y, const PlanSheet &Sheet, qsizetype First, qsizetype End,
                 bool WithTotal)
{
    const std::vector<double> Parts = PartsOf(Sheet);
    Painter.setFont(TitleFont(Painter, M, Parts, Sheet.ColumnTitles));
    // A grey band lies behind the two-line titles.
    Painter.fillRect(QRectF(0, Y, M.Width, 2 * M.Line), QColor(230, 230, 230));
    DrawCells(Painter, M, Y, Parts, Sheet.ColumnTitles, true);
    Y += 2 * M.Line;
    Painter.setFont(M.Body);
    for (qsizetype Row = First; Row < End; ++Row) {
        DrawCells(Painter, M, Y, Parts, Sheet.Rows[Row]);
        Y += M.Line;
        Painter.setPen(QColor(200, 200, 200));
        Painter.drawLine(QPointF(0, Y), QPointF(M.Width, Y));
        Painter.setPen(Qt::black);
    }
    // The total is drawn only on the table's last page, and only when the sheet has one.
    if (WithTotal && !Sheet.TotalRow.isEmpty()) {
        Painter.setFont(M.Bold);
        Painter.drawLine(QPointF(0, Y), QPointF(M.Width, Y));
        DrawCells(Painter, M, Y, Parts, Sheet.TotalRow);
        Y += M.Line;
    }
    return Y;
}

void DrawSummary(QPainter &Painter, const Metrics &M, double Y, const PlanSheet &Sheet)
{
    Y += M.Line * 0.5;
    Painter.setFont(M.Bold);
    Painter.drawText(QRectF(0, Y, M.Width, M.Line), Qt::AlignLeft | Qt::AlignVCenter, Sheet.PercentLine);
    Y += M.Line * 1.5;
    Painter.drawText(QRectF(0, Y, M.Width, M.Line), Qt::AlignLeft | Qt::AlignVCenter, Sheet.SplitTitle);
    Y += M.Line;
    // The bar, then its meaning in words beside it: colour is never the only cue.
    const QRectF Bar = SplitBarOf(M, Y);
    // The widths are shares of the sum of the first three, each clamped to 0..100. For example,
    // 50, 30 and 20 give half, three tenths and a fifth of the bar. A zero or non-finite sum
    // leaves the bar only outlined.
    const double Sum = Sheet.Shares[0] + Sheet.Shares[1] + Sheet.Shares[2];
    if (Sum > 0 && std::isfinite(Sum)) {
        double Left = Bar.left();
        for (size_t i = 0; i < Sheet.Shares.size(); ++i) {
            const double Part = std::clamp(Sheet.Shares[i], 0.0, 100.0) / Sum * Bar.width();
            Painter.fillRect(QRectF(Left, Bar.top(), Part, Bar.height()), EnergySplitBar::Colours()[i]);
            Left += Part;
        }
    }
    // The outline is drawn after the fill, so it shows over the colours.
    Painter.setPen(QColor(128, 128, 128));
    Painter.drawRect(Bar);
    Painter.setPen(Qt::black);
    Painter.setFont(M.Body);
    const QRectF Words = SplitWordsOf(M, Y, Sheet.SplitLine);
    Painter.drawText(Words, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Sheet.SplitLine);
    // Y moves on by the wrapped height, so a long split text pushes the forecast down.
    Y += Words.height() + M.Line * 0.5;
    Painter.setFont(M.Bold);
    Painter.drawText(QRectF(0, Y, M.Width, M.Line), Qt::AlignLeft | Qt::AlignVCenter, Sheet.ForecastTitle);
    Y += M.Line;
    Painter.setFont(M.Body);
    Painter.drawText(QRectF(0, Y, M.Width, M.Line), Qt::AlignLeft | Qt::AlignVCenter, Sheet.Forecast);
}

// The lines of the nutrients that fit a page under their heading (at least one).
qsizetype NutrientLinesPerPage(const Metrics &M)
{
    // This leaves out the 1.5-line footer, the 2-line heading and 2 lines for the note.
    const double Room = M.Height - M.Line * 1.5 - M.Line * 2 - M.Line * 2; // footer, heading, note
    return std::max<qsizetype>(1, qsizetype(Room / M.Line));
}

int NutrientPages(const Metrics &M, const PlanSheet &Sheet)
{
    if (Sheet.NutrientRows.isEmpty())
        return 0;
    const qsizetype PerPage = NutrientLinesPerPage(M);
    // This is a ceiling division: 45 lines at 20 per page give 3 pages.
    return int((Sheet.NutrientRows.size() + PerPage - 1) / PerPage);
}

// The nutrients from their first page on: a name on the left, its amount right-aligned beside it.
void DrawNutrients(QPagedPaintDevice &Device, QPainter &Painter, const Metrics &M, const PlanSheet &Sheet,
                   const std::function<void()> &NextPage)
{
    const qsizetype PerPage = NutrientLinesPerPage(M);
    const double NameWidth = M.Width * 0.45, AmountWidth = M.Width * 0.2;
    for (qsizetype First = 0; First < Sheet.NutrientRows.size(); First += PerPage) {
        // Each nutrient page starts a new page, even right after the summary. NextPage then draws
        // that page's footer.
        Device.newPage();
        NextPage();
        double Y = 0;
        Painter.setFont(M.Bold);
        Painter.drawText(QRectF(0, Y, M.Width, M.Line * 1.5), Qt::AlignLeft | Qt::AlignVCenter, Sheet.NutrientsTitle);
        Y += M.Line * 2;
        Painter.setFont(M.Body);
        const qsizetype End = std::min(Sheet.NutrientRows.size(), First + PerPage);
        for (qsizetype Row = First; Row < End; ++Row) {
            const QStringList &Line = Sheet.NutrientRows[Row];
            const QFontMetricsF Measure(M.Body, M.Device);
            Painter.drawText(QRectF(0, Y, NameWidth, M.Line), Qt::AlignLeft | Qt::AlignVCenter,
                             Measure.elidedText(Line.value(0), Qt::ElideRight, NameWidth));
            Painter.drawText(QRectF(NameWidth, Y, AmountWidth, M.Line), Qt::AlignRight | Qt::AlignVCenter,
                             Line.value(1));
            Y += M.Line;
            Painter.setPen(QColor(200, 200, 200));
            Painter.drawLine(QPointF(0, Y), QPointF(NameWidth + AmountWidth, Y));
            Painter.setPen(Qt::black);
        }
        // The note goes only on the page that holds the last nutrient.
        if (End == Sheet.NutrientRows.size() && !Sheet.NutrientsNote.isEmpty()) {
            Painter.setFont(M.Small);
            Painter.drawText(QRectF(0, Y + M.Line * 0.5, M.Width, M.Line * 1.5),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Sheet.NutrientsNote);
        }
    }
}

} // namespace

// The page count is fixed before anything is drawn, so every footer can show "page n of Pages". It
// returns 0 when painting cannot start.
int PaintPlan(QPagedPaintDevice &Device, const PlanSheet &Sheet)
{
    const Metrics M = MetricsOf(Device);
    const PageBreaks Breaks = BreaksOf(M, Sheet);
    // The table pages are the pages with rows, plus one when the summary needs its own page.
    const int TablePages = int(Breaks.FirstRows.size()) + (Breaks.SummaryOnOwnPage ? 1 : 0);
    const int Pages = TablePages + NutrientPages(M, Sheet);

    QPainter Painter(&Device);
    if (!Painter.isActive())
        return 0;
    Painter.setPen(Qt::black);
    const auto Footer = [&](int Page) {
        Painter.setFont(M.Small);
        Painter.drawText(QRectF(0, M.Height - M.Line, M.Width, M.Line), Qt::AlignRight | Qt::AlignBottom,
                         Sheet.PageWords.arg(Page).arg(Pages));
    };

    double Y = 0;
    Painter.setFont(M.Heading);
    Painter.drawText(QRectF(0, Y, M.Width, M.Line * 2), Qt::AlignLeft | Qt::AlignVCenter, Sheet.Title);
    Y += M.Line * 2;
    Painter.setFont(M.Bold);
    Painter.drawText(QRectF(0, Y, M.Width, M.Line), Qt::AlignLeft | Qt::AlignVCenter, Sheet.TargetsTitle);
    Y += M.Line;
    Painter.setFont(M.Body);
    for (const QString &Line : Sheet.TargetLines) {
        Painter.drawText(QRectF(M.Line, Y, M.Width - M.Line, M.Line), Qt::AlignLeft | Qt::AlignVCenter, Line);
        Y += M.Line;
    }
    Y += M.Line * 0.5;

    // The first page goes on below the header at Y. Later pages start at the top.
    for (qsizetype Page = 0; Page < Breaks.FirstRows.size(); ++Page) {
        if (Page > 0) {
            Device.newPage();
            Y = 0;
        }
        const bool Last = Page + 1 == Breaks.FirstRows.size();
        const qsizetype End = Last ? Sheet.Rows.size() : Breaks.FirstRows[Page + 1];
        Y = DrawTable(Painter, M, Y, Sheet, Breaks.FirstRows[Page], End, Last);
        Footer(int(Page) + 1);
    }
    if (Breaks.SummaryOnOwnPage) {
        Device.newPage();
        Y = 0;
        // The summary's own page is the last table page, so it is numbered TablePages.
        Footer(TablePages);
    }
    // The summary goes right below the total, or at the top of its own page.
    if (Sheet.WithSummary)
        DrawSummary(Painter, M, Y, Sheet);
    // The counter is pre-incremented, so the first nutrient page is numbered TablePages + 1.
    int Page = TablePages;
    DrawNutrients(Device, Painter, M, Sheet, [&] { Footer(++Page); });
    return Pages;
}

} // namespace Fodrina
