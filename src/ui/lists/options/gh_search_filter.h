#pragma once

#include "core/rows/listable.h"
#include "ui/scenes/handler.h"

#include <memory>
#include <vector>

using Listables = std::vector<std::shared_ptr<IListable>>;

/// A search box that narrows a list to the rows whose text holds what is typed, in any case.
class GH_Search_Filter : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Update_Filter_List = std::function<void(const Listables&)>;

    GH_Search_Filter();

    CONTROL(Input, IF_Search)

    void Init(Update_Filter_List update_list, Listables items);
    void IF_Search_OnValueChanged();

private:
    Update_Filter_List update_list_;
    Listables items_;
};
