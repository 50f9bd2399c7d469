#pragma once

#include "screens/assets/pickers/picker_row.h"
#include "ui/lists/slh_qod.h"

/// Whether a field holds what is typed, whatever the case and the accents of either.
class Text_Match {
public:
    explicit Text_Match(const Input& input);
    bool operator()(const QString& field) const;

private:
    QString typed_;
};

/// The rows of a picker under its search fields.
class Picker_List : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of a picker")

public:
    /// Whether the code and the description narrow the rows together, or only the one last typed in does. The route
    /// always searches alone.
    enum Search { combined, one_field };

    Picker_List();

    CONTROL(Input, IF_Search_Code)
    CONTROL(Input, IF_Search_Desc)
    CONTROL(Input, IF_Search_Route, Control::hidden)
    CONTROL(SLH_QOD, slh)

    void set_search(Search search) { search_ = search; }

    /// Empties the rows and the search.
    void clear();
    void append(const Picker_Rows& rows);

private:
    Picker_Rows matching(const Picker_Rows& rows) const;

    Search search_ = combined;
    const Input* last_typed_ = nullptr;
    Picker_Rows rows_;
};
