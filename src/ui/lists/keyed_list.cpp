/*
 * Holds the rows twice: order_ owns the entries in display order, and by_key_ points to the same
 * entries for lookup. Each entry also carries its index, so a key gives a position without a
 * search, and whatever moves entries must number them again. Changes end in items_changed or
 * item_changed. For a cell, GetItemType picks the template, GetListItem makes the cell and refill
 * gives it the row.
 */
#include "ui/lists/keyed_list.h"

#include "core/log.h"
#include "core/rows/listable.h"
#include "ui/controls/guarded.h"

#include <algorithm>

void Keyed_List::Clear() {
    by_key_.clear();
    order_.clear();
    emit items_changed();
    Go_Scroll_Position(0);
}

void Keyed_List::Go_To_List_Item(int index) {
    // An empty list takes any index from 0 up, but a negative one throws even then.
    if (index < 0 || !order_.empty())
        require_item("GoToListItem", index);
    Go_Scroll_Position(index);
}

int Keyed_List::GetItemType(int index) const {
    int kind = -1;
    auto best = Cell_Template::Fit::none;
    for (int each = 0; each < std::ssize(templates_); ++each) {
        // Fit is ordered none, derived, exact, and only a better fit wins: an exact template 2
        // beats a derived template 0, while between two derived ones the first stays.
        if (const auto fit = templates_[each].fit(order_[index]->row); fit > best) {
            best = fit;
            kind = each;
        }
    }
    return kind;
}

std::unique_ptr<SLCH2> Keyed_List::GetListItem(int index) const {
    const int kind = GetItemType(index);
    if (kind < 0) {
        report_error("Tipo de dato no soportado en SLH: " + objectName());
        return nullptr;
    }
    auto cell = templates_[kind].make();
    // Get_UID reads this name, so it is set before the cell gets its row.
    cell->setObjectName(key_at(index));
    refill(*cell, index);
    cell->start_with_parts();
    return cell;
}

void Keyed_List::refill(SLCH2& cell, int index) const {
    // One row that cannot be shown must not take the others with it.
    try {
        templates_[GetItemType(index)].fill(cell, order_[index]->row);
    } catch (const std::exception& error) {
        report_failure(error);
    }
}

int Keyed_List::index_of(const QString& key) const {
    const Entry* entry = by_key_.value(key);
    return entry ? entry->index : -1;
}

void Keyed_List::add_template(Cell_Template cell) {
    for (const Cell_Template& earlier : templates_) {
        if (*earlier.row_class == *cell.row_class) {
            report_error(QString("Los prefabs %1 y %2 renderizan el mismo tipo de objeto: %3")
                             .arg(cell.qml, earlier.qml, type_key(*cell.row_class)));
            return;
        }
    }
    templates_.push_back(std::move(cell));
}

void Keyed_List::put(std::vector<Keyed_Row> rows) {
    for (Keyed_Row& each : rows) {
        // A new entry is in by_key_ at once, so a key repeated in one batch replaces its row: A,
        // B, A gives two rows, A with its last data and then B.
        if (Entry* held = by_key_.value(each.key))
            held->row = std::move(each.row);
        else
            order_.push_back(enter(std::move(each), GetItemCount()));
    }
    emit items_changed();
}

void Keyed_List::synchronise(int count, const std::function<Keyed_Row()>& next_row) {
    // What this pass does not see has an older mark, and goes.
    ++pass_;
    std::vector<std::unique_ptr<Entry>> fresh;
    for (int place = 0, expected = 0; place < count; ++place) {
        Keyed_Row given = next_row();
        // Most rows come in their old order, and are found without a search.
        const bool in_order = expected < GetItemCount() && order_[expected]->key == given.key;
        if (Entry* held = in_order ? order_[expected].get() : by_key_.value(given.key)) {
            // With A, B, C, D held and A, C, D given, C needs a search, but D is then expected
            // right after it.
            expected = held->index + 1;
            held->row = std::move(given.row);
            held->pass = pass_;
        } else {
            fresh.push_back(enter(std::move(given), place));
        }
    }
    drop_unwanted();

    // From the end, the rows that stay make room for the new ones. Those before the first new one keep their place.
    int staying = GetItemCount();
    order_.resize(order_.size() + fresh.size());
    // Needs the gaps closed and the indexes set by drop_unwanted. With A, B, C held and A, X, C
    // given, A and C stay and X wants place 1: C moves to 2, X goes to 1, and the loop ends with A
    // untouched.
    for (int place = GetItemCount() - 1; !fresh.empty(); --place) {
        if (staying > 0 && fresh.back()->index < place) {
            order_[place] = std::move(order_[--staying]);
        } else {
            order_[place] = std::move(fresh.back());
            fresh.pop_back();
        }
        order_[place]->index = place;
    }
    emit items_changed();
}

bool Keyed_List::replace(const QString& key, Any_Row row) {
    Entry* held = by_key_.value(key);
    if (!held)
        return false;
    held->row = std::move(row);
    emit item_changed(held->index);
    return true;
}

void Keyed_List::remove(const QStringList& keys) {
    for (const QString& key : keys)
        if (Entry* held = by_key_.value(key))
            held->wanted = false;
    drop_unwanted();
    emit items_changed();
}

void Keyed_List::sort(int (*rank)(const Any_Row&)) {
    // This sort is not stable by itself, so the old index settles ties: ranks 1, 0, 1 give the old
    // rows 1, 0, 2.
    std::ranges::sort(order_, {}, [rank](const auto& entry) { return std::pair(rank(entry->row), entry->index); });
    renumber();
}

std::unique_ptr<Keyed_List::Entry> Keyed_List::enter(Keyed_Row row, int index) {
    // The entry stays at its address when its unique_ptr moves, which keeps the pointer in by_key_
    // good. Without the current pass, the next drop_unwanted would take it out.
    auto entry = std::make_unique<Entry>(Entry{std::move(row), index, pass_});
    by_key_.insert(entry->key, entry.get());
    return entry;
}

/// Numbers the rows that stay as it goes, so that a long list is walked once.
void Keyed_List::drop_unwanted() {
    std::size_t kept = 0;
    for (std::unique_ptr<Entry>& entry : order_) {
        if ((!entry->wanted || entry->pass != pass_) && by_key_.remove(entry->key))
            continue;
        // Set before the move below, which leaves this pointer null.
        entry->index = int(kept);
        if (&order_[kept] != &entry)
            order_[kept] = std::move(entry);
        ++kept;
    }
    order_.resize(kept);
}

void Keyed_List::renumber() {
    for (int index = 0; const auto& entry : order_)
        entry->index = index++;
    emit items_changed();
}
