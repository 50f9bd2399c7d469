#pragma once

#include "screens/checklists/answers/filters/row_filters.h"
#include "ui/controls/button.h"

/// The button of one filter. While the filter has choices it is selected, and its text names them.
class GH_Filter_Campos_Item : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    explicit GH_Filter_Campos_Item(Row_Filter filter) : filter_(filter) {}

    Row_Filter filter() const { return filter_; }
    void show_choices();

private:
    Row_Filter filter_;
};
