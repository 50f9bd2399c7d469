/*
 * Keeps the opened nodes in `route_` and shows the children of the last one. Descending adds a
 * step and going back cuts steps off; both then stop the running read, empty the tree and start
 * the read of the last step.
 */
#include "screens/assets/pickers/tree_picker.h"

#include "db/sq_sqliteconnection.h"
#include "screens/shell/header/crumbs.h"

Tree_Picker::Tree_Picker(const QString& title, Picker_List::Search general_search) {
    txt_Title.set_text(title);
    general.set_search(general_search);
    general.IF_Search_Route.show();
}

Tree_Picker::~Tree_Picker() {
    stop_reading();
}

QString Tree_Picker::label_of(const QString& code, const QString& description) {
    return "(" + code + ") " + description;
}

void Tree_Picker::begin(bool with_tabs) {
    stop_reading();
    route_.clear();
    emit route_changed();
    tree.clear();
    general.clear();
    pnl_Tabs.set_visible(with_tabs);
    btn_Tree_Tab.Click();
    show(Picker_Window::tree_path);
}

void Tree_Picker::descend(Step step) {
    route_.push_back(std::move(step));
    show_last_step();
}

void Tree_Picker::btn_Back(int step) {
    // `step` is an index into `route_`: with four steps, 1 keeps the first two and reads the
    // children of the second again.
    route_.erase(route_.begin() + step + 1, route_.end());
    show_last_step();
}

void Tree_Picker::show_last_step() {
    stop_reading();
    tree.clear();
    emit route_changed();
    paged_read_ = route_.back().read_children(request_ID_);
}

void Tree_Picker::add_page(const Picker_Rows& rows, int request) {
    if (request == request_ID_)
        tree.append(rows);
}

void Tree_Picker::stop_reading() {
    // Raised even when no read is running, so a page still on its way carries an old number and
    // `add_page` drops it.
    ++request_ID_;
    if (const auto read = std::exchange(paged_read_, std::nullopt))
        SQ_SQLiteConnection::Stop_Segmented_Query(*read);
}

QVariantList Tree_Picker::route() const {
    QVariantList crumbs;
    // The last crumb is found by comparing addresses, which works only while `step` is a reference
    // into `route_`.
    for (const Step& step : route_)
        crumbs << QVariant::fromValue(Crumb{step.label, step.has_childs ? step.code : "", &step == &route_.back()});
    return crumbs;
}
