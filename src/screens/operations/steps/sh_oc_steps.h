#pragma once

#include "core/date_time.h"
#include "core/routine.h"
#include "modules/operations/rules/steps.h"
#include "net/connection_manager.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/capture/signature/pizarra.h"
#include "ui/controls/form_focus.h"
#include "ui/dialogs/pop_up_handler.h"

class Pop_Up_Handler_Photo;

/// The scene in which the steps of the open report, `Shared::Actual_Report_Header`, are done one after the other, with
/// their photos and signatures, or marked as not done for a reason. It stores each step as it is left, moves the
/// report into its return to service and to its end, and follows the check of its work order.
///
/// It is loaded again after a visit to a pending-job or documentation scene, and takes up the step where it was, with
/// the photo taken for it and the not-done dialog as they were left.
class SH_OC_Steps : public Handler, public In_Scene<SH_OC_Steps>, public IConnection_Observer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its scene")

public:
    ~SH_OC_Steps() override;

    CONTROL(GH_Ruta, header)

    // The work order.
    CONTROL(Label, txt_OT_Num)
    CONTROL(Label, img_OT_State)
    CONTROL(Button, btn_Editar_Num_OT)
    CONTROL(Panel, pnl_Downloading_OT, Control::hidden)
    CONTROL(Panel, pnl_Retry_OT_Validating, Control::hidden)
    CONTROL(Button, btn_Retry_Validation_OT)

    // The step.
    CONTROL(Label, txt_Step_Number)
    CONTROL(Label, txt_Group)
    CONTROL(Label, txt_OC_Description)
    CONTROL(Button, btn_Step_Description)
    CONTROL(Button, btn_Go_To_Documentation)
    CONTROL(Picture, img_OC_Step, Control::hidden)
    CONTROL(Label, txt_Warning_Not_Realized, Control::hidden)
    CONTROL(Toggle, tgl_OC_Verify)
    CONTROL(Label, txt_Verify_Needed, Control::hidden)
    CONTROL(Button, btn_OC_Photo)
    CONTROL(Picture, img_Btn_Photo, Control::hidden)
    CONTROL(Panel, pnl_OC_Signature, Control::hidden)
    CONTROL(Pizarra, pizarra)
    CONTROL(Button, btn_Signature_Bin)
    CONTROL(Button, btn_New_Pending_Jobs, Control::hidden)
    CONTROL(Button, btn_Show_Pending_Jobs, Control::hidden)
    CONTROL(Form_Focus, first_wrong)

    // The bar.
    CONTROL(Button, btn_OC_Return, Control::hidden)
    CONTROL(Button, btn_OC_Next)
    CONTROL(Button, btn_OC_Finalizar, Control::hidden)
    CONTROL(Button, btn_OC_Not_Done)
    CONTROL(Button, btn_Print, Control::hidden)
    CONTROL(Button, btn_Documentation)

    /// The 0-based position of the step on screen.
    int position() const { return cnt_Row_; }
    const Step_Rules::Steps& steps() const { return lst_report_row_; }

    /// A work-order state that the check has reached: its icon, and what it allows.
    void Set_OT_Actual(const QString& state);
    /// The buttons of the step's pending jobs, with their count, as the jobs now stand.
    void Update_Pending_Jobs_Counter();
    /// While the work orders of the turbine are fetched.
    void Change_Pnl_Downloading_OT_Status(bool status);
    /// The answer of the work-order dialog.
    void Edit_OT_Number(const QString& number, bool picked);

    void On_Connection_Changed(bool connected, const QString& type) override;

    Q_INVOKABLE void Btn_Next_OnClick();
    Q_INVOKABLE void Btn_Return_OnClick();
    Q_INVOKABLE void Btn_End_OnClick();
    Q_INVOKABLE void Btn_Not_Done_OnClick();
    Q_INVOKABLE void Btn_OC_Camera_OnClick();
    Q_INVOKABLE void Btn_Img_OnClick();
    Q_INVOKABLE void Btn_Signature_Bin_OnClick();
    Q_INVOKABLE void Btn_Open_Documentation();
    Q_INVOKABLE void Btn_Go_To_Documentation_OnClick();
    Q_INVOKABLE void Btn_New_Pending_Job_OnClick();
    Q_INVOKABLE void Btn_Show_Pending_Jobs();
    Q_INVOKABLE void Btn_Editar_Num_OT_On_Click();
    Q_INVOKABLE void Btn_Step_Description();
    Q_INVOKABLE void Btn_Retry_Validation_OT_OnClick();
    Q_INVOKABLE void Btn_Print_OnClick();
    Q_INVOKABLE void Tgl_OC_Verified_OnValueChanged();

private:
    void Start() override;
    bool load_steps();
    void Draw_Row();
    void draw_picture(const VDO_OC_Report_Row& step);
    void draw_signature(const VDO_OC_Report_Row& step);
    void draw_pending_jobs(const VDO_OC_Report_Row& step);
    void Show_Step_Buttons();
    void Change_OT_Icon(const QString& state);
    /// The wind farm and turbine of the report, for the pending-job screens.
    void set_pending_job_context();
    void reload_header();

    Routine complete_after_pause(Date_Time tapped);
    void Init_Next(const Date_Time& tapped);
    /// Whether the step may be left as done; otherwise its missing items are marked and listed.
    bool is_filled(const VDO_OC_Report_Row& step);
    /// Stores the step at that position, done or not, with its image. False, and the technician told, when it could
    /// not be stored.
    /// Dated `answered_at`, her tap, however long the screen took to come to it.
    bool store(int index, bool done, const QString& comment, const QByteArray& image, const Date_Time& answered_at);
    /// After a step is stored as done, and its signature taken when it has one.
    void leave_done_step(int index, bool change_group);
    /// Stores the jobs raised on a done step that a full disk kept from being stored with it; throws while it cannot.
    void store_owed_jobs();
    void on_signature(int index, bool change_group, const QImage& signature, const Date_Time& tapped);
    void PopUp_Change_Group();
    /// Finishes the report after its last step, or a step not done that ends it.
    void finish_report(const QString& report_row_uid);
    /// Every way out but the breadcrumb's applies the step's pending-job actions first.
    void Manage_Pending_Job(const QString& report_row_uid, int mode);
    void leave_for_menu(bool to_sent);
    /// The report on screen was closed on the server or given to someone else, and is gone from the device: she is
    /// told, and taken back to the menu.
    void leave_taken_away();

    void Accept_Not_Done(const QString& comment, const QImage& photo, bool pj_mandatory, Pop_Up_Handler_Photo& dialog);
    void Cancel_Not_Realized();
    void open_not_done_dialog();
    int pending_jobs_of(const QString& report_row_uid) const;
    /// A work order that forbids leaving a step as not done or finishing: the technician is told.
    bool work_order_forbids(bool for_not_done) const;
    void open_pending_jobs(bool machine_pending);
    bool validation_state_is_correct() const;
    void Photo_Camera_Response(const QImage& image);

    Step_Rules::Steps lst_report_row_;
    int cnt_Row_ = 0;
    QImage snap_OC_Photo_;
    bool finishing_ = false;
    bool not_realized_pop_up_Opened_ = false;
    bool busy_ = false; ///< a step is being stored, or its signature taken
    /// The done step whose jobs are still to be stored: the disk was full after the step itself was stored.
    QString jobs_owed_;
    bool taken_away_ = false;
    QPointer<Pop_Up_Handler_Photo> not_done_dialog_;
    Routine completion_;
};
