// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Anchors for absolutely placed controls: a control keeps its distances to the edges it is
// anchored to when its parent is resized.

#include <QObject>
#include <QSize>
#include <QWidget>
#include <vector>

namespace Fodrina {

enum class Anchor {
    LeftBottom,      // keeps its distance to the bottom edge
    LeftRightBottom, // ... and stretches with the right edge
    All,             // stretches with the right and bottom edges
};

class Anchors : public QObject
{
public:
    explicit Anchors(QObject *Owner) : QObject(Owner) {}

    // Records the control's distances to its parent's edges, taking the parent to be DesignedParent
    // in size (the size it has in the stored layout, not yet the size it will get when shown).
    void Add(QWidget *Control, Anchor Kind, QSize DesignedParent);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    struct Entry
    {
        QWidget *Control;
        Anchor Kind;
        int TopFromBottom; // parent height - top
        int RightGap;      // parent width - right edge
        int BottomGap;     // parent height - bottom edge
    };
    void Apply(const Entry &E, QSize Parent) const;
    std::vector<Entry> Entries;
    std::vector<QWidget *> Parents;
};

} // namespace Fodrina

namespace Fodrina {
// A page fills its tab sheet; its controls stand where they were designed on the sheet.
void PutOnTabSheet(QWidget *Page, QWidget *TabSheet);
// The controls that Tab reaches in Part (Part itself or those inside it), in their Tab order.
QList<QWidget *> TabStops(QWidget *Part);
// Puts the Tab stops of Parts after Last, one part after another.
void ChainTabStops(QWidget *Last, const QList<QWidget *> &Parts);
// Labels inside Window take the size of their text, and buttons and check boxes grow where a
// translation is longer than the designed width, so that no caption is cut off in any language.
void FitCaptionsOf(QWidget *Window);

// Left (or top) edge that centres a window of Size on a screen of ScreenSize; negative when the
// window is the larger. Truncates toward zero.
inline int CentredLeft(int ScreenSize, int Size)
{
    return (ScreenSize - Size) / 2;
}
} // namespace Fodrina
