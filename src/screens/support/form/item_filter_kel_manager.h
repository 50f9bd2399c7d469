#pragma once

#include "ui/controls/panel.h"
#include "ui/filters/filter_row.h"

#include <functional>
#include <map>

/// The request's type and priority, each a choice on the choice pop-up. It keeps the codes chosen and tells its
/// screen of each change; the screen stores them.
///
///     CONTROL(Item_Filter_KEL_Manager, request_filter)
///     request_filter.Init([this](const Item_Filter_KEL_Manager::Selection& filters) { ... });
///
///     FilterRows { control: page.handler.request_filter.pnl_Request_Filter; filter_rows: ...rows }
class Item_Filter_KEL_Manager : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QVariantList rows READ rows CONSTANT FINAL)

public:
    enum class Filter_SAT { type, priority };
    /// A code for each key: the type's uid, the priority's number; "" for none.
    using Selection = std::map<Filter_SAT, QString>;
    using Update_Filters_Data = std::function<void(const Selection& Filters)>;

    Item_Filter_KEL_Manager();

    CONTROL(Panel, pnl_Request_Filter)

    /// `action` runs after each choice and each load; registering reports nothing.
    void Init(Update_Filters_Data action);
    /// Shows these codes on the buttons, and reports them.
    void Load_Filters(const Selection& filters);
    void Disable_Buttons();
    void Clear_Without_Notify();
    void Clear_Filters();

    const Selection& Filters() const { return filters_; }
    Filter_Row& row(Filter_SAT key) { return key == Filter_SAT::type ? type_ : priority_; }

private:
    void open_options(Filter_SAT key);
    void choose(Filter_SAT key, const QString& code);
    void show_labels();
    void notify();
    QVariantList rows();

    Filter_Row type_;
    Filter_Row priority_;
    Selection filters_{{Filter_SAT::type, {}}, {Filter_SAT::priority, {}}};
    Update_Filters_Data action_;
};
