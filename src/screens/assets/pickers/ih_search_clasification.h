#pragma once

#include "core/mediator.h"
#include "core/routine.h"
#include "modules/assets/rows/do_clasification.h"
#include "screens/assets/pickers/tree_picker.h"

/// Picks a classification for a pending job. Only one without children can be chosen in the tree.
class IH_Search_Clasification : public Tree_Picker, public Colleague<DO_Clasification> {
public:
    IH_Search_Clasification();

    /// Opens on that node, usually a technology's root. One that is not stored gives empty lists.
    void Show_Search_Clasification(const QString& clasification);
    void Hide_Search_Clasification() { hide(); }

private:
    void open(const DO_Clasification& node, const QString& label, bool has_childs);
    std::shared_ptr<VDO_Picker_Row> choosable(const DO_Clasification& node);
    std::shared_ptr<VDO_Picker_Row> tree_row(const DO_Clasification& node);
    Routine fill_general_tab(DO_Clasification root);

    Routine general_search_;
};
