#pragma once

#include "core/rows/generic_rows.h"
#include "ui/lists/keyed_list.h"

#include <ranges>

/// A list of Maximo view rows, sorted by `id`; rows of equal `id` stay in the order given. Its
/// cells and its template are set up like those of `SLH2`.
class SLH_QOD : public Keyed_List {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Keyed_List::Keyed_List;

    template <class Cell, class... Arguments>
    void add_cell(const QString& qml, Arguments... arguments) {
        add_template(cell_template<ListableDO, Cell>(qml, arguments...));
    }

    template <std::ranges::range Rows>
    void Add(const Rows& rows) {
        add_sorted(keyed<ListableDO>(rows, [this](const ListableDO&) { return new_key(); }));
    }
    void Add(const std::shared_ptr<ListableDO>& row) { add_sorted({{new_key(), row}}); }

    template <std::ranges::range Rows>
    void Remove(const Rows& rows) {
        QStringList keys;
        for (const auto& row : rows)
            keys << key_of(*row);
        remove(keys);
    }
    void Remove(const std::shared_ptr<ListableDO>& row) { remove({key_of(*row)}); }

    /// Replaces the row of the same `id`, and fills its cell alone. False when there is none.
    bool Update_Data(const std::shared_ptr<ListableDO>& row) { return replace(key_of(*row), row); }

    template <std::ranges::range Rows>
    void Update_Or_Add(const Rows& rows) {
        for (const auto& row : rows)
            if (!Update_Data(row))
                Add(row);
    }

    void Set_Position(int position) { Go_Scroll_Position(position); }

    /// The rows of that class, in the order shown.
    template <class Row = ListableDO>
    std::vector<std::shared_ptr<Row>> Cells() const {
        return rows_of_class<ListableDO, Row>();
    }
    int Cells_Count() const { return GetItemCount(); }

private:
    void add_sorted(std::vector<Keyed_Row> rows);
    QString new_key() { return QString::number(++last_key_); }
    QString key_of(const ListableDO& row) const;

    qint64 last_key_ = 0;
};
