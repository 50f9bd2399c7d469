#pragma once

#include "ui/lists/slch2.h"

#include <QQuickItem>

#include <memory>
#include <vector>

class IContentFiller;

/// A cell on the screen: the items of a template, the handler behind them, and its place.
struct Live_Cell {
    int kind = -1;
    QString key;
    int index = 0;
    qreal start = 0;
    qreal extent = 0;
    std::unique_ptr<SLCH2> handler;
    std::unique_ptr<QQuickItem> item; ///< Null for a row that has no template.

    qreal end() const { return start + extent; }
};

/// Creating a template's items is what costs, so those that leave a list wait here for another row.
class Cell_Pool {
public:
    /// A cell that shows the item: the one that showed it before, another of its kind, or a new one.
    Live_Cell take(const IContentFiller& filler, int index, QQuickItem& parent);

    /// A reserved cell is kept for its own row until `settle`.
    void give_back(Live_Cell cell, bool reserved = false);

    /// Hides the cells that were not taken again, which commits a field being edited in one.
    void settle();

    void clear() { spares_.clear(); }

private:
    struct Spare {
        Live_Cell cell;
        bool reserved;
    };

    Live_Cell take_out(std::vector<Spare>::iterator spare);

    std::vector<Spare> spares_;
};
