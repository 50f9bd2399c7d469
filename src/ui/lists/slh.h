#pragma once

#include "core/rows/listable.h"
#include "ui/lists/keyed_list.h"

#include <ranges>

/// A list of rows with integer identifiers, in the order given: options and downloads. Its cells
/// and its template are set up like those of `SLH2`. Rows that share an identifier are all shown.
class SLH : public Keyed_List {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Keyed_List::Keyed_List;

    template <class Cell, class... Arguments>
    void add_cell(const QString& qml, Arguments... arguments) {
        add_template(cell_template<IListable, Cell>(qml, arguments...));
    }

    template <std::ranges::range Rows>
    void Add(const Rows& rows) {
        put(keyed<IListable>(rows, [this](const IListable& row) { return new_key(row); }));
    }
    void Add(const std::shared_ptr<IListable>& row) { put({{new_key(*row), row}}); }

    template <std::ranges::range Rows>
    void Remove(const Rows& rows) {
        QStringList keys;
        for (const auto& row : rows)
            keys << take_key(*row);
        remove(keys);
    }
    void Remove(const std::shared_ptr<IListable>& row) { remove({take_key(*row)}); }

    /// Replaces the row of the same identifier, and fills its cell alone.
    void Notify_Change(const std::shared_ptr<IListable>& row) { replace(key_of(*row), row); }

    void Clear() override;
    void Set_Position(int position) { Go_Scroll_Position(position); }

    /// The rows of that class, in the order shown.
    template <class Row = IListable>
    std::vector<std::shared_ptr<Row>> Cells() const {
        return rows_of_class<IListable, Row>();
    }
    int Cells_Count() const { return GetItemCount(); }

private:
    QString new_key(const IListable& row);
    QString key_of(const IListable& row) const;
    QString take_key(const IListable& row);

    QMultiHash<int, QString> keys_by_id_;
    qint64 last_key_ = 0;
};
