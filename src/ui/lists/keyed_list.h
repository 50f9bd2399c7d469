#pragma once

#include "ui/lists/cell_template.h"
#include "ui/lists/icontentfiller.h"

#include <QHash>

#include <vector>

/// The rows of a list, by key and in order, with the templates of their cells. The list handlers
/// put their own row interface and operations on it. However many changes are made, the view
/// follows once, before the next frame, and keeps its first visible row in place.
class Keyed_List : public IContentFiller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using IContentFiller::IContentFiller;

    /// Fills the visible cells again.
    void Refresh() { emit items_changed(); }
    virtual void Clear();

    /// Brings a row to the top. Throws std::out_of_range for a row that a non-empty list lacks.
    void Go_To_List_Item(int index);

    int GetItemCount() const final { return static_cast<int>(order_.size()); }
    int GetItemType(int index) const final;
    QString template_of(int kind) const final { return templates_[kind].qml; }
    std::unique_ptr<SLCH2> GetListItem(int index) const final;
    void refill(SLCH2& cell, int index) const final;
    QString key_at(int index) const final { return order_[index]->key; }
    int index_of(const QString& key) const final;

protected:
    struct Keyed_Row {
        QString key;
        Any_Row row;
    };

    void add_template(Cell_Template cell);

    /// Appends the rows, but one whose key is held takes the place of the row held.
    void put(std::vector<Keyed_Row> rows);

    /// Makes these the rows. Those already held keep their order; a new one goes where it stands.
    /// They are asked for one by one, which spares a long list a copy of itself.
    void synchronise(int count, const std::function<Keyed_Row()>& next_row);

    /// Changes a row that is held and fills its cell at once. False when the key is not held.
    bool replace(const QString& key, Any_Row row);
    void remove(const QStringList& keys);

    /// Rows of equal rank keep their order.
    void sort(int (*rank)(const Any_Row&));

    template <class Interface>
    std::shared_ptr<Interface> row_at(int index) const {
        return index < 0 ? nullptr : std::static_pointer_cast<Interface>(order_[index]->row);
    }

    template <class Interface, class Row>
    std::vector<std::shared_ptr<Row>> rows_of_class() const {
        std::vector<std::shared_ptr<Row>> rows;
        for (int index = 0; index < GetItemCount(); ++index)
            if (auto row = std::dynamic_pointer_cast<Row>(row_at<Interface>(index)))
                rows.push_back(std::move(row));
        return rows;
    }

    /// `synchronise` with a range of rows, each keyed by `key_of`.
    template <class Interface, class Rows, class Key_Of>
    void synchronise_with(const Rows& rows, Key_Of key_of) {
        auto next = std::begin(rows);
        synchronise(static_cast<int>(std::size(rows)), [&next, &key_of]() -> Keyed_Row {
            std::shared_ptr<Interface> row = list_detail::shared(*next++);
            QString key = std::invoke(key_of, *row);
            return {std::move(key), std::move(row)};
        });
    }

    /// The held row of that key, if it is of that class.
    template <class Interface, class Row>
    std::shared_ptr<Row> held_as(const QString& key) const {
        return std::dynamic_pointer_cast<Row>(row_at<Interface>(index_of(key)));
    }

    template <class Interface, class Rows, class Key_Of>
    static std::vector<Keyed_Row> keyed(const Rows& rows, Key_Of key_of) {
        std::vector<Keyed_Row> result;
        result.reserve(std::size(rows));
        for (const auto& each : rows) {
            std::shared_ptr<Interface> row = list_detail::shared(each);
            result.push_back({std::invoke(key_of, *row), std::move(row)});
        }
        return result;
    }

private:
    struct Entry : Keyed_Row {
        int index = 0;
        quint64 pass = 0; ///< the last synchronisation that kept it: the latest, while it is held
        bool wanted = true;
    };

    /// Removing from a hash table hashes the neighbours again, whose texts lie all over the memory.
    struct Hashed_Key {
        Hashed_Key(const QString& key) : hash(qHash(key)), text(key) {}
        bool operator==(const Hashed_Key&) const = default;
        friend size_t qHash(const Hashed_Key& key, size_t seed) { return key.hash ^ seed; }

        size_t hash;
        QString text;
    };

    std::unique_ptr<Entry> enter(Keyed_Row row, int index);
    void drop_unwanted();
    void renumber();

    std::vector<Cell_Template> templates_;
    std::vector<std::unique_ptr<Entry>> order_;
    QHash<Hashed_Key, Entry*> by_key_;
    quint64 pass_ = 0;
};
