#pragma once

#include "modules/operations/rules/operation_filters.h"
#include "ui/filters/filter_row.h"
#include "ui/lists/options/gh_search_filter.h"
#include "ui/lists/slh.h"

#include <map>

/// The list of a status button: the statuses in capitals, and a box that searches them.
class GH_Filter_Pop_Up_Critical_Operations : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a status button")

public:
    static constexpr const char* path = "02_Filter_Selection/pnl_Filter_Selection_Critical_Operations";

    using Filter_Update = std::function<void(int level, const std::shared_ptr<IListable>& item)>;

    GH_Filter_Pop_Up_Critical_Operations();

    CONTROL(Label, Title)
    CONTROL(GH_Search_Filter, search)
    CONTROL(SLH, slh)

    void Init(int level, const QString& title, Filter_Update action, Listables items);
    void Item_Seleccted(const std::shared_ptr<IListable>& item);
    /// Shows the whole list again; the choice is untouched.
    Q_INVOKABLE void Clear_Filter_Search();
    Q_INVOKABLE void Close() { Destroy(); }

private:
    int level_ = -1;
    Filter_Update action_;
};

/// Drives the status buttons of the critical-operation filter: the result of the sent reports and the phase of those
/// in progress. What is chosen lasts only as long as the panel, and starts empty at each `Init`.
class Item_Filter_Manager_Critical_Operations : public QObject {
    Q_OBJECT

public:
    /// Their names are the keys of the pop-ups' titles.
    enum class Filter_Critical_Operation { status_Sent = 0, status_InProgress = 1 };
    /// The chosen status uid by button; empty is no choice.
    using Selection = std::map<Filter_Critical_Operation, QString>;
    using Update_Filters_Data = std::function<void(const Selection& Filters, Filter_Row* pnl)>;

    /// The statuses a button offers, built anew each time: the language may have changed.
    static std::vector<OC_Filters::DO_OC_Status> choices_of(Filter_Critical_Operation filter);

    /// The button that shows a status; a panel has one or both.
    void bind(Filter_Critical_Operation filter, Filter_Row& row);

    /// Keeps the callback and starts an empty selection; it calls nothing.
    void Init(Update_Filters_Data action);
    void Load_Filter_List();
    void Load_Filters(const Selection& filters);
    void Filter_Button_On_Clcik(int filter_int);
    void Filter_Critical_Operations_Update(Filter_Critical_Operation filter, const IListable& item);
    /// Drops both choices without telling anyone; the labels stay.
    void Clear_Without_Notify();
    void Disable_Buttons();
    void Get_Pnl(Filter_Row* pnl) { pnl_ = pnl; }

    const Selection& Filters() const { return filters_; }

private:
    static Selection empty_selection();

    std::map<Filter_Critical_Operation, Filter_Row*> Filter_Buttons_;
    Selection filters_ = empty_selection();
    Update_Filters_Data action_;
    Filter_Row* pnl_ = nullptr;
};
