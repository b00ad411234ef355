#include "ui/color_box.h"

#include <QPainter>

namespace Fodrina {

void ColorBox::SetColors(const QColor &Fill, const QColor &Outline)
{
    if (Fill == FillColor && Outline == OutlineColor)
        return;
    FillColor = Fill;
    OutlineColor = Outline;
    update();
}

void ColorBox::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.setPen(OutlineColor);
    Painter.setBrush(FillColor);
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Fodrina
