// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A filled rectangle with separate fill and outline colours. Along its top and bottom edges it draws
// the symbol of what its colour means (▼ too little, − rather little, ✓ on track, ▲ too much), so the
// meaning does not rest on telling the colours apart.

#include "model/meal_totals.h"

#include <QColor>
#include <QWidget>

namespace Fodrina {

class ColorBox : public QWidget
{
public:
    explicit ColorBox(QWidget *Parent = nullptr) : QWidget(Parent) {}

    void SetColors(const QColor &Fill, const QColor &Outline);
    QColor Fill() const { return FillColor; }
    QColor Outline() const { return OutlineColor; }

    void SetCue(StatusCue Cue);
    StatusCue Cue() const { return CurrentCue; }
    // The symbol drawn for Cue, as text for tooltips: "▼", "−", "✓", "▲".
    static QString CueSymbol(StatusCue Cue);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QColor FillColor = Qt::white;
    QColor OutlineColor = Qt::black;
    StatusCue CurrentCue = StatusCue::OnTrack; // the box starts green
};

} // namespace Fodrina
