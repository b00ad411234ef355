// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/energy_split_bar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Fodrina {

EnergySplitBar::EnergySplitBar(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("EnergySplitBar"));
}

const std::array<QColor, 3> &EnergySplitBar::Colours()
{
    // One colour per share, in the order SetShares takes them; the same array is returned on every
    // call.
    static const std::array<QColor, 3> Three{QColor(0x3b, 0x6f, 0xc9), QColor(0xe8, 0xa3, 0x17),
                                             QColor(0x4c, 0xa6, 0x4c)};
    return Three;
}

void EnergySplitBar::SetShares(const std::array<double, 3> &Shares)
{
    for (size_t i = 0; i < Parts.size(); ++i)
        Parts[i] = std::isfinite(Shares[i]) ? std::clamp(Shares[i], 0.0, 100.0) : 0.0;
    update();
}

void EnergySplitBar::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    // One pixel smaller, so the outline drawn last stays inside the widget.
    const QRect Frame = rect().adjusted(0, 0, -1, -1);
    Painter.fillRect(Frame, palette().color(QPalette::Base));
    const double Sum = Parts[0] + Parts[1] + Parts[2];
    if (Sum > 0) {
        double Left = 0;
        for (size_t i = 0; i < Parts.size(); ++i) {
            // Shares are scaled by their sum, not by 100: 20, 30 and 30 on a 160-pixel frame give
            // 40, 60 and 60 pixels. Each part starts where the last ended, in doubles, so rounding
            // leaves no gap.
            const double Right = Left + Parts[i] / Sum * Frame.width();
            Painter.fillRect(QRectF(Frame.left() + Left, Frame.top(), Right - Left, Frame.height()), Colours()[i]);
            Left = Right;
        }
    }
    Painter.setPen(palette().color(QPalette::Mid));
    Painter.drawRect(Frame);
}

} // namespace Fodrina
