/*
 * Recycles the cells of a list between rows. A cell that scrolls away comes in through give_back
 * and waits in spares_, and take prefers it to building new items: first for the same row with its
 * handler, then for another row of its kind with a fresh handler. settle closes each round, after
 * which a spare is still there to be taken but no longer reserved.
 */
#include "ui/lists/view/cell_pool.h"

#include "ui/lists/icontentfiller.h"
#include "ui/scenes/stage.h"

#include <QQmlProperty>
#include <QQuickWindow>

#include <algorithm>

namespace {

QQuickItem* focus_within(const QQuickItem& item) {
    QQuickItem* focused = item.window() ? item.window()->activeFocusItem() : nullptr;
    return focused && item.isAncestorOf(focused) ? focused : nullptr;
}

} // namespace

Live_Cell Cell_Pool::take(const IContentFiller& filler, int index, QQuickItem& parent) {
    const int kind = filler.GetItemType(index);
    const QString key = filler.key_at(index);

    // The kind is compared as well as the key, because a replaced row may keep its key and need
    // another template.
    const auto own = std::ranges::find_if(
        spares_, [&](const Spare& spare) { return spare.cell.kind == kind && spare.cell.key == key; });
    if (own != spares_.end()) {
        Live_Cell cell = take_out(own);
        cell.index = index;
        filler.refill(*cell.handler, index);
        return cell;
    }

    Live_Cell cell{.kind = kind, .key = key, .index = index};
    cell.handler = filler.GetListItem(index);
    if (!cell.handler)
        return cell;

    const auto other =
        std::ranges::find_if(spares_, [&](const Spare& spare) { return spare.cell.kind == kind && !spare.reserved; });
    if (other != spares_.end()) {
        // The old handler lives in `former` until this block ends, so the item is pointed at the
        // new one before the old is destroyed.
        Live_Cell former = take_out(other);
        cell.item = std::move(former.item);
        QQmlProperty::write(cell.item.get(), "handler", QVariant::fromValue<QObject*>(cell.handler.get()));
    } else {
        cell.item = Stage::Instance().create_item(filler.template_of(kind), *cell.handler, parent);
    }
    if (cell.item)
        cell.item->setObjectName("cell " + key);
    return cell;
}

void Cell_Pool::give_back(Live_Cell cell, bool reserved) {
    if (!cell.item)
        return;
    // What is being typed in a cell belongs to its row, and must not reach the next one.
    reserved = reserved || focus_within(*cell.item);
    spares_.push_back({std::move(cell), reserved});
}

void Cell_Pool::settle() {
    for (Spare& spare : spares_) {
        spare.reserved = false;
        if (QQuickItem* field = focus_within(*spare.cell.item))
            field->setFocus(false);
        spare.cell.item->setVisible(false);
    }
}

Live_Cell Cell_Pool::take_out(std::vector<Spare>::iterator spare) {
    Live_Cell cell = std::move(spare->cell);
    spares_.erase(spare);
    cell.item->setVisible(true);
    return cell;
}
