#pragma once

#include "screens/assets/pickers/picker_list.h"
#include "screens/assets/pickers/picker_window.h"
#include "ui/controls/tab_toggle.h"

/// A picker with two tabs: one walks down a tree, with a breadcrumb, and the other lists what lies under its root.
class Tree_Picker : public Picker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QVariantList route READ route NOTIFY route_changed FINAL)

public:
    Tree_Picker(const QString& title, Picker_List::Search general_search);
    ~Tree_Picker() override;

    CONTROL(Label, txt_Title)
    CONTROL(Panel, pnl_Tabs)
    CONTROL(Tab_Toggle, btn_Tree_Tab)
    CONTROL(Tab_Toggle, btn_General_Tab)
    CONTROL(Picker_List, tree)
    CONTROL(Picker_List, general)

    /// Goes back up to that step of the breadcrumb.
    Q_INVOKABLE void btn_Back(int step);

signals:
    void route_changed();

protected:
    /// A node that has been opened.
    struct Step {
        QString code;
        QString label;
        bool has_childs; ///< Whether it can be returned to.
        /// Starts the paged read of its children under a request number, and gives the number that stops it.
        std::function<int(int request)> read_children;
    };

    static QString label_of(const QString& code, const QString& description);

    /// Shows the picker, empty and on its first tab.
    void begin(bool with_tabs = true);
    void descend(Step step);
    /// Drops a page that belongs to an earlier node.
    void add_page(const Picker_Rows& rows, int request);

private:
    void stop_reading();
    void show_last_step();
    QVariantList route() const;

    std::vector<Step> route_;
    int request_ID_ = 0;
    std::optional<int> paged_read_;
};
