#pragma once

#include "core/mediator.h"
#include "screens/shell/header/gh_ruta.h"
#include "sync/observers/idata_observer.h"
#include "ui/controls/tab_toggle.h"
#include "ui/lists/slh2_qod.h"

struct VDO_Conflict;

/// The writes that Maximo refused: of jobs on one tab, of their attachments on the other. Each can be given up or
/// corrected and sent again: an attachment here, a job in the job editor. The scene opens on the tab last used.
class Conflict_Manager_Mediator : public Handler,
                                  public In_Scene<Conflict_Manager_Mediator>,
                                  public IData_Observer,
                                  public Mediator {
    Q_OBJECT
    QML_ELEMENT

public:
    Conflict_Manager_Mediator();

    CONTROL(GH_Ruta, header)
    CONTROL(Tab_Toggle, btn_Pending_Conflicts)
    CONTROL(Tab_Toggle, btn_Attach_Conflicts)
    CONTROL(SLH2_QOD, slh_Pending_Conflicts)
    CONTROL(SLH2_QOD, slh_Attach_Conflicts, Control::hidden)
    CONTROL(Button, btn_Back)

    Q_INVOKABLE void Btn_Pending_Conflicts();
    Q_INVOKABLE void Btn_Attach_Conflicts();
    Q_INVOKABLE void Btn_Back();

    QStringList Get_Data_Types() const override { return {"DO_Pending"}; }
    QStringList Get_Data_Ids(const QString&) const override { return {all_rows}; }

private:
    void Start() override;

    void refresh();
    void Load_Pending_Conflicts();
    void Load_Attach_Conflicts();
    void Update_Num_Conflicts();

    void On_Conflict_Edit(VDO_Conflict& conflict);
    void On_Conflict_Delete(VDO_Conflict& conflict);
    void On_Attach_Edit(VDO_Conflict& conflict);
};
