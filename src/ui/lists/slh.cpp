#include "ui/lists/slh.h"

void SLH::Clear() {
    keys_by_id_.clear();
    Keyed_List::Clear();
}

// An identifier is often a mere position, which means another row after the next Clear; a key
// is never given twice.
QString SLH::new_key(const IListable& row) {
    return *keys_by_id_.insert(row.Get_Id(), QString::number(++last_key_));
}

QString SLH::key_of(const IListable& row) const {
    QString oldest;
    for (const QString& key : keys_by_id_.values(row.Get_Id())) {
        if (row_at<IListable>(index_of(key)).get() == &row)
            return key;
        oldest = key;
    }
    return oldest;
}

QString SLH::take_key(const IListable& row) {
    const QString key = key_of(row);
    keys_by_id_.remove(row.Get_Id(), key);
    return key;
}
