#pragma once

#include "modules/pending_jobs/rows/do_pending.h"
#include "ui/controls.h"
#include "ui/lists/slch2.h"

/// A pending job of the checklist's turbine, which its button opens.
class SLCH_CLD_Answer_Row_Machine_Jobs : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    static constexpr const char* qml = "Checklists/MachineJobCell.qml";

    CONTROL(Label, txt_Num_Pendiente)
    CONTROL(Label, txt_Descripccion)
    CONTROL(Label, txt_Location)
    CONTROL(Button, btn_asociar)

    void Set_Data(const std::shared_ptr<DO_Pending>& job);
};
