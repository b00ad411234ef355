// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/color_box.h"

#include <QPainter>
#include <QPainterPath>

namespace Fodrina {

namespace {

// The symbols are drawn, not typed, so that no font can lack them. Size is the side of the square
// each one fills, at (X, Y) its top left corner.
void DrawSymbol(QPainter &Painter, StatusCue Cue, qreal X, qreal Y, qreal Size)
{
    QPainterPath Path;
    switch (Cue) {
    case StatusCue::TooLittle:
        Path.moveTo(X, Y);
        Path.lineTo(X + Size, Y);
        Path.lineTo(X + Size / 2, Y + Size);
        Path.closeSubpath();
        Painter.fillPath(Path, Painter.pen().color());
        return;
    case StatusCue::TooMuch:
        Path.moveTo(X, Y + Size);
        Path.lineTo(X + Size, Y + Size);
        Path.lineTo(X + Size / 2, Y);
        Path.closeSubpath();
        Painter.fillPath(Path, Painter.pen().color());
        return;
    case StatusCue::Little: Painter.drawLine(QPointF(X, Y + Size / 2), QPointF(X + Size, Y + Size / 2)); return;
    case StatusCue::OnTrack:
        Path.moveTo(X, Y + Size * 0.55);
        Path.lineTo(X + Size * 0.4, Y + Size);
        Path.lineTo(X + Size, Y);
        Painter.drawPath(Path);
        return;
    }
}

} // namespace

void ColorBox::SetColors(const QColor &Fill, const QColor &Outline)
{
    if (Fill == FillColor && Outline == OutlineColor)
        return;
    FillColor = Fill;
    OutlineColor = Outline;
    update();
}

void ColorBox::SetCue(StatusCue Cue)
{
    if (Cue == CurrentCue)
        return;
    CurrentCue = Cue;
    update();
}

QString ColorBox::CueSymbol(StatusCue Cue)
{
    switch (Cue) {
    case StatusCue::TooLittle: return QStringLiteral(u"▼");
    case StatusCue::Little: return QStringLiteral(u"−");
    case StatusCue::OnTrack: return QStringLiteral(u"✓");
    case StatusCue::TooMuch: return QStringLiteral(u"▲");
    }
    return {};
}

void ColorBox::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.setPen(OutlineColor);
    Painter.setBrush(FillColor);
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // A row of symbols in the margin above and below what the box frames, dark on a light fill and
    // light on a dark one.
    Painter.setRenderHint(QPainter::Antialiasing);
    const QColor Ink = FillColor.lightnessF() > 0.45 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    Painter.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal Size = 6;
    const qreal Step = 14;
    const int Count = std::max(1, int((width() - 8) / Step));
    const qreal Left = (width() - (Count - 1) * Step - Size) / 2;
    for (int i = 0; i < Count; ++i) {
        DrawSymbol(Painter, CurrentCue, Left + i * Step, 2, Size);
        DrawSymbol(Painter, CurrentCue, Left + i * Step, height() - 2 - Size, Size);
    }
}

} // namespace Fodrina
