// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small bar split in three by the shares of the energy that protein, fat and carbohydrate give.
// Its text (the nutrient line) is its accessible name: the colours are never the only cue.

#include <QWidget>
#include <array>

namespace Fodrina {

class EnergySplitBar : public QWidget
{
public:
    explicit EnergySplitBar(QWidget *Parent = nullptr);

    // Percentages of protein, fat and carbohydrate; all 0 draws an empty bar.
    void SetShares(const std::array<double, 3> &Shares);
    const std::array<double, 3> &Shares() const { return Parts; }

    // Protein, fat, carbohydrate.
    static const std::array<QColor, 3> &Colours();

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    std::array<double, 3> Parts{};
};

} // namespace Fodrina
