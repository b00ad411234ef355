// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/anchors.h"

#include <QEvent>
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

} // namespace Fodrina
