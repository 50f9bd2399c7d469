#pragma once

// The rows that stand for the options of a choice. None is stored.

#include "core/rows/do.h"
#include "core/rows/listable.h"

#include <QStringList>

#include <vector>

/// An option of `GH_DropDown_Selection`.
struct DO_DropDown_Item : DO, IListable2 {
    ROW_BEGIN(DO_DropDown_Item, DO);
    FIELD(QString, item_uid);
    FIELD(QString, item_value);
    ROW_END();

    DO_DropDown_Item() = default;
    DO_DropDown_Item(QString uid, QString value) : item_uid(std::move(uid)), item_value(std::move(value)) {}

    QString Get_UID() const override { return item_uid; }
    QString Get_Text() const override { return item_value; }
};

/// An option that is nothing but its word.
struct DO_Yes_NO : DO, IListable {
    ROW_BEGIN(DO_Yes_NO, DO);
    FIELD(QString, list_Value);
    ROW_END();

    DO_Yes_NO() = default;
    explicit DO_Yes_NO(QString word) : list_Value(std::move(word)) {}

    int Get_Id() const override { return static_cast<int>(qHash(list_Value)); }
    QString Get_Text() const override { return list_Value; }
};

/// What an option of a `Dropdown` stands for; the control itself holds only the texts.
struct DD_Option {
    int ID = 0;
    QString texto;
    QString serial;
    QString code;

    static QStringList toOptionData(const std::vector<DD_Option>& options) {
        QStringList texts;
        for (const DD_Option& option : options)
            texts << option.texto;
        return texts;
    }
};
