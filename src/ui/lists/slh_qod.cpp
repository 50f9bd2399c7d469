#include "ui/lists/slh_qod.h"

void SLH_QOD::add_sorted(std::vector<Keyed_Row> rows) {
    put(std::move(rows));
    sort([](const Any_Row& row) { return static_cast<ListableDO*>(row.get())->id; });
}

// That very row when it is held, or else the first of its id.
QString SLH_QOD::key_of(const ListableDO& row) const {
    QString first_of_id;
    for (int index = 0; index < GetItemCount(); ++index) {
        const auto held = row_at<ListableDO>(index);
        if (held.get() == &row)
            return key_at(index);
        if (held->id == row.id && first_of_id.isNull())
            first_of_id = key_at(index);
    }
    return first_of_id;
}
