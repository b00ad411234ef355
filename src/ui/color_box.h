#pragma once
// A filled rectangle with separate fill and outline colours.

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

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QColor FillColor = Qt::white;
    QColor OutlineColor = Qt::black;
};

} // namespace Fodrina
