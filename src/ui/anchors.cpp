// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/anchors.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace Fodrina {

void Anchors::Add(QWidget *Control, Anchor Kind, QSize DesignedParent)
{
    const QRect G = Control->geometry();
    Entries.push_back({Control, Kind, DesignedParent.height() - G.top(), DesignedParent.width() - (G.x() + G.width()),
                       DesignedParent.height() - (G.y() + G.height())});
    QWidget *Parent = Control->parentWidget();
    if (std::find(Parents.begin(), Parents.end(), Parent) == Parents.end()) {
        Parents.push_back(Parent);
        Parent->installEventFilter(this);
    }
    // Applied when the parent gets its real size; until then the control keeps its designed place.
}

void Anchors::Apply(const Entry &E, QSize Parent) const
{
    QRect G = E.Control->geometry();
    switch (E.Kind) {
    case Anchor::LeftBottom: G.moveTop(Parent.height() - E.TopFromBottom); break;
    case Anchor::LeftRightBottom:
        G.moveTop(Parent.height() - E.TopFromBottom);
        G.setWidth(std::max(0, Parent.width() - E.RightGap - G.x()));
        break;
    case Anchor::All:
        G.setWidth(std::max(0, Parent.width() - E.RightGap - G.x()));
        G.setHeight(std::max(0, Parent.height() - E.BottomGap - G.y()));
        break;
    }
    E.Control->setGeometry(G);
}

bool Anchors::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Resize) {
        const QSize Size = static_cast<QWidget *>(Watched)->size();
        for (const Entry &E : Entries) {
            if (E.Control->parentWidget() == Watched)
                Apply(E, Size);
        }
    }
    return QObject::eventFilter(Watched, Event);
}

// A page fills its tab sheet; its controls stand where they were designed on the sheet.
void PutOnTabSheet(QWidget *Page, QWidget *TabSheet)
{
    auto *Layout = new QVBoxLayout(TabSheet);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Page);
}

// The controls that Tab reaches in Part (Part itself or those inside it), in their Tab order.
QList<QWidget *> TabStops(QWidget *Part)
{
    QList<QWidget *> Stops;
    if (Part->focusPolicy() & Qt::TabFocus)
        Stops.append(Part);
    for (QWidget *W = Part->nextInFocusChain(); W != Part && Part->isAncestorOf(W); W = W->nextInFocusChain())
        if (W->focusPolicy() & Qt::TabFocus)
            Stops.append(W);
    return Stops;
}

// Puts the Tab stops of Parts after Last, one part after another.
void ChainTabStops(QWidget *Last, const QList<QWidget *> &Parts)
{
    for (QWidget *Part : Parts) {
        for (QWidget *Stop : TabStops(Part)) {
            QWidget::setTabOrder(Last, Stop);
            Last = Stop;
        }
    }
}

void FitCaptionsOf(QWidget *Window)
{
    for (QLabel *Label : Window->findChildren<QLabel *>())
        Label->adjustSize();
    for (QAbstractButton *Button : Window->findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QRadioButton *>(Button) && !qobject_cast<QCheckBox *>(Button) &&
            !qobject_cast<QPushButton *>(Button))
            continue;
        const char *Designed = "designedWidth";
        if (!Button->property(Designed).isValid())
            Button->setProperty(Designed, Button->width());
        Button->resize(std::max(Button->property(Designed).toInt(), Button->sizeHint().width()), Button->height());
    }
}

} // namespace Fodrina
