#pragma once

#include "modules/checklists/rows/do_ot.h"
#include "net/connection_manager.h"
#include "ui/controls/button.h"
#include "ui/controls/form_focus.h"
#include "ui/controls/input.h"
#include "ui/controls/panel.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/handler.h"

#include <functional>

/// Corrects the work order of a report under way: typed, or chosen among the turbine's open ones while the device is
/// online. Whether the number was chosen from the list goes with it: a choice is Maximo's own, and needs no check.
class GH_OC_OT_Edit : public Handler, public IConnection_Observer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its host")

public:
    static constexpr const char* path = "00_Prefabs/pnl_OT_Edit_OC";

    /// The number as typed or chosen, and whether it was chosen from the list.
    using OT_Edited = std::function<void(const QString& work_order, bool from_list)>;

    /// Opens it over the host with the report's work order. Accept answers `on_edited`, Cancel `on_cancel`; both
    /// close it, and should be `owned` by the host. A blank number is not accepted.
    static GH_OC_OT_Edit* Open(const QString& work_order, const QString& machine_uid, OT_Edited on_edited,
                               std::function<void()> on_cancel = {});

    ~GH_OC_OT_Edit() override;

    CONTROL(Panel, pnl_Edit)
    CONTROL(Input, if_OC_Work_Order)
    CONTROL(Button, btn_Search_OT, Control::hidden)
    CONTROL(Button, btn_Accept)
    CONTROL(Button, btn_Cancel)
    CONTROL(Form_Focus, first_wrong)

    void Init(OT_Edited on_edited, const QString& machine_uid);

    Q_INVOKABLE void btn_Search_OT_OnClick();
    Q_INVOKABLE void btn_Accept_OnClick();
    Q_INVOKABLE void btn_Cancel_OnClick();

    void OT_Selected(const DO_OT_Search& order);
    bool ot_Selected_From_List() const { return ot_Selected_From_List_; }

    void On_Connection_Changed(bool connected, const QString& type) override;

private:
    void end_search();
    void stop_watching();

    OT_Edited _ot_Selected;
    std::function<void()> on_cancel_;
    QString machine_Uid;
    bool ot_Selected_From_List_ = false;
    bool watching_ = false;
    int Connect_Obs_Reg = -1;
    Dialog waiting_;
};
