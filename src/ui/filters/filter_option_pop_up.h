#pragma once

#include "ui/lists/options/gh_search_filter.h"
#include "ui/lists/slh.h"

/// The options of a filter's field or level, with a search box. Choosing one closes it.
class Filter_Option_Pop_Up : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by open")

public:
    using Filter_Update = std::function<void(const std::shared_ptr<IListable>&)>;

    static constexpr const char* path = "02_Filter_Selection/pnl_Filter_Selection";

    static Filter_Option_Pop_Up& open(const QString& title, Listables items, Filter_Update action);
    /// For options that take a while to read: it waits until it is given them with `Init`.
    static Filter_Option_Pop_Up& open_loading(const QString& title, Filter_Update action);

    Filter_Option_Pop_Up();

    CONTROL(Label, txt_Title)
    CONTROL(GH_Search_Filter, search)
    CONTROL(SLH, slh)
    CONTROL(Panel, pnl_Loading)

    /// Shown by an owner that lets the choice be withdrawn from here, and gives it an action.
    CONTROL(Button, btn_Clear_Selection, Control::hidden)

    void Init(Listables items);
    void Item_Seleccted(const std::shared_ptr<IListable>& item);

private:
    Filter_Update action_;
};
