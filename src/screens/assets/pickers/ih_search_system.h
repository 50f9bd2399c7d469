#pragma once

#include "core/mediator.h"
#include "modules/assets/rows/do_location.h"
#include "screens/assets/pickers/tree_picker.h"

/// Picks a Maximo location, at any level.
class IH_Search_System : public Tree_Picker, public Colleague<DO_Location> {
public:
    IH_Search_System();

    /// Lists everything under that location; with `subsystem` the tree opens on it too.
    void Show_Search_System(const QString& location, bool subsystem);
    /// Lists the top-level locations alone.
    void Show_Search_Machines();
    void Hide_Search_System() { hide(); }

private:
    void open(const DO_Location& node, bool has_childs);
    std::shared_ptr<VDO_Picker_Row> choosable(const DO_Location& node);
    std::shared_ptr<VDO_Picker_Row> tree_row(const DO_Location& node);
};
