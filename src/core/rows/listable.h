#pragma once

// What the lists on screen need of the rows that they show.

#include <QString>

#include <typeinfo>

/// The key that pairs a row class with the cell template that shows it: the class's full name.
QString type_key(const std::type_info& row_class);
template <class Row>
QString type_key() {
    return type_key(typeid(Row));
}

/// A row of a keyed list.
struct IListable2 {
    IListable2() = default;
    IListable2(const IListable2&) = default;
    IListable2& operator=(const IListable2&) = default;
    virtual ~IListable2() = default;

    /// Unique within one list.
    virtual QString Get_UID() const = 0;
    virtual QString Get_Text() const = 0;
    QString Get_Type() const { return type_key(typeid(*this)); }
};

/// A row of an option list or of a fixed-cell list.
struct IListable {
    IListable() = default;
    IListable(const IListable&) = default;
    IListable& operator=(const IListable&) = default;
    virtual ~IListable() = default;

    virtual int Get_Id() const = 0;
    virtual QString Get_Text() const = 0;
};

/// A row of the lists of Maximo data.
struct IListable_QOD {
    IListable_QOD() = default;
    IListable_QOD(const IListable_QOD&) = default;
    IListable_QOD& operator=(const IListable_QOD&) = default;
    virtual ~IListable_QOD() = default;

    /// Unique within one list.
    virtual QString GetId() const = 0;
};
