#pragma once

#include "screens/checklists/answers/list/gh_filter_campos.h"
#include "screens/checklists/closing/checklist_bar.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/dialogs/pop_up_handler.h"

/// The scene in which `Shared::CLD_Answer_Header` is answered.
class SH_CheckList_Campos : public Handler, public In_Scene<SH_CheckList_Campos> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its scene")

public:
    CONTROL(GH_Ruta, header)
    CONTROL(GH_Filter_Campos, gh_Filter_Campos)
    CONTROL(Checklist_Bar, bar)

private:
    void Start() override;
    void leave_when_taken_away(const QString& header_uid);
    void Control_Return_Pending_Jobs();
    /// Tells the user, once, why the checklist cannot stay open.
    void leave_with(const QString& title, const QString& message);
    /// A saved answer took a job off rows to which it was not linked yet: the first of them is drawn again.
    void temporary_links_removed(Shared::PJ_Types origin, const QString& row_uid);

    bool leaving_ = false;
    Dialog temporary_links_notice_;
};
