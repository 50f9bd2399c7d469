/*
 * Drives the form from which a report is made. The structure filter hands its selection to
 * Update_Filters_Data, which keeps the farm and turbine uids that decide which mates are offered,
 * whether work orders can be searched and what a found list belongs to. The pickers and the work
 * order list answer through callbacks that fill the form. Btn_Start_OnClick runs Init_OC, which
 * checks the fields a frame later; create then stores the report, sets the shared report state and
 * changes scene.
 */
#include "screens/operations/information/sh_oc_information.h"

#include "core/app_config.h"
#include "core/dates.h"
#include "core/log.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/db_access.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/upload/operation_work.h"
#include "net/users/dao_user.h"
#include "net/users/shared_user.h"
#include "screens/operations/information/gh_oc_ot_list_search.h"
#include "screens/operations/information/gh_oc_selector_mates.h"
#include "screens/operations/information/work_order_search.h"
#include "ui/scenes/navigation.h"

namespace {

using enum Structure_Level;

/// The uid of the chosen row of a level, or the empty text when none is chosen.
template <class Level>
QString uid_of(const Structure_Selection& filters, Structure_Level level, QString Level::* uid) {
    const int id = selected_id(filters, level);
    if (id == not_filtered)
        return "";
    const auto row = DAO_KEL::Select_Class_Object_By_Id<Level>(id);
    return row ? row.value().*uid : QString("");
}

QString own_group() {
    const auto person = Shared::User ? Shared::User : DAO_User::Instance().User_Qod();
    return person ? person->defaultpersongroup : QString();
}

// Reads the headers afresh at each call: with 4 stored before a creation, one more report makes
// the second line end in 5. A failed creation writes just the first.
void log_reports(const QString& text) {
    Debug_Handler::Debug_Message_Show(
        "OC-" + text + QString::number(DAO_OC_Report_Header::Select_Report_Headers().size()), Shared::modules::OC);
}

} // namespace

void SH_OC_Information::Start() {
    Default_Values();
    // Only what the user types clears the mark; the choice's own write does not.
    connect(&gh_oc_information.if_OC_Work_Order, &Input::edited, this, [this] {
        // Any edit counts, even one that ends in the same number: from here on the work order is
        // sent as typed.
        ot_from_list_ = false;
        gh_oc_information.if_OC_Work_Order.set_invalid(false);
    });
    connect(&gh_oc_information.if_OC_Accomplishment_Date, &Input::edited, this,
            [this] { gh_oc_information.if_OC_Accomplishment_Date.set_invalid(false); });
    txt_Template.set_text(Shared::Template_Header_Selected.template_header_name);
    structure.offer({deployment, machine});
    for (Filter_Row* level : structure.findChildren<Filter_Row*>())
        level->set_prompt(word("txt_OC_Choose"));
    // An exception from Init skips the registration too, and Connect_Obs_Reg then keeps its -1.
    try {
        structure.Init([this](const Structure_Selection& filters) { Update_Filters_Data(filters); });
        Connect_Obs_Reg = ConnectionManager::Instance().Register_Connection_Observer(this);
    } catch (const std::exception& error) {
        Debug_Handler::Debug_Message_Show(QString("OC-") + error.what(), Shared::modules::OC);
    }
}

void SH_OC_Information::Default_Values() {
    LoadMates();
    gh_oc_information.Default_Values();
    for (Button* button : {&gh_oc_information.if_OC_Operator, &gh_oc_information.if_OC_Supervisor})
        button->set_text("");
}

void SH_OC_Information::Update_Filters_Data(const Structure_Selection& filters) {
    const QString farm = uid_of(filters, deployment, &DO_KEL_deployment::Deployment_uid);
    // The comparisons below need both old uids, so the turbine's is copied before it is
    // overwritten, and deployment_Uid keeps the old farm until they are done.
    const QString old_machine = machine_Uid;
    machine_Uid = uid_of(filters, machine, &DO_KEL_machine::Machine_uid);
    // A work order chosen for another turbine is only a number typed for this one.
    if (farm != deployment_Uid || machine_Uid != old_machine)
        ot_from_list_ = false;
    // The number goes when either level is missing. Going straight from one turbine to another
    // leaves it on the form, though no longer as one from the list.
    if (farm.isEmpty() || machine_Uid.isEmpty())
        gh_oc_information.if_OC_Work_Order.set_text("");
    const bool farm_changed = farm != deployment_Uid;
    deployment_Uid = farm;
    // A level marked as missing is marked no longer once it is chosen.
    for (const auto& [name, uid] : {std::pair{"Btn_Parque", farm}, {"Btn_Maquina", machine_Uid}})
        if (auto* button = structure.findChild<Button*>(name); button && !uid.isEmpty())
            button->set_invalid(false);
    show_search_button();
    // Must follow the assignment of deployment_Uid, which GetMachineOrgid reads. Another turbine
    // of the same farm has the same organisation, so the list is left alone.
    if (farm_changed)
        LoadMates();
}

void SH_OC_Information::On_Connection_Changed(bool, const QString&) {
    if (deployment_Uid.isEmpty() || machine_Uid.isEmpty()) {
        gh_oc_information.if_OC_Work_Order.set_text("");
        ot_from_list_ = false;
    }
    show_search_button();
}

// Has to run after a change of place or connection. The database lookup stands last, so it is made
// just when the role, both uids and the connection already allow a search.
void SH_OC_Information::show_search_button() {
    // A turbine whose code Maximo cannot be asked by offers no search.
    btn_OC_Work_Order_Search.set_visible(!Shared::full_Service_Rol && !deployment_Uid.isEmpty() &&
                                         !machine_Uid.isEmpty() && ConnectionManager::Connected() &&
                                         Work_Order_Search::searchable(machine_Uid));
}

// A chosen farm decides; with just a turbine, the farm comes from the turbine's row. The result is
// empty when nothing is chosen or the farm is not stored.
QString SH_OC_Information::GetMachineOrgid() const {
    if (deployment_Uid.isEmpty() && machine_Uid.isEmpty())
        return "";
    QString farm = deployment_Uid;
    if (farm.isEmpty())
        if (const auto turbine = DAO_KEL_Machine::Select_Machine_By_Uid(machine_Uid))
            farm = turbine->Deployment_uid;
    const auto row = DAO_KEL_Deployment::Select_Deployment_By_Uid(farm);
    return row ? row->Orgid : QString("");
}

void SH_OC_Information::LoadMates() {
    const QString orgid = GetMachineOrgid();
    _lst_Mates =
        OC_Information_Rules::offered_mates(DB_Access::Select_All<DO_Mates>(Shared::READ_DB_NAME), orgid, own_group());
    // After a change of farm, a mate chosen earlier may belong to another organisation. The member
    // and the button text are emptied together, because Init_OC tests both.
    const auto drop = [&](std::optional<DO_Mates>& chosen, Button& button) {
        if (chosen && !OC_Information_Rules::of_organisation(*chosen, orgid)) {
            chosen.reset();
            button.set_text("");
        }
    };
    drop(technician, gh_oc_information.if_OC_Operator);
    drop(supervisor, gh_oc_information.if_OC_Supervisor);
}

void SH_OC_Information::btn_Technician_OnClick() {
    GH_OC_Selector_Mates::Open_Mates_Pop_Up(_lst_Mates,
                                            owned(this, [this](const DO_Mates& mate) { choose(false, mate); }), false);
}

void SH_OC_Information::btn_Supervisor_OnClick() {
    GH_OC_Selector_Mates::Open_Mates_Pop_Up(_lst_Mates,
                                            owned(this, [this](const DO_Mates& mate) { choose(true, mate); }), true);
}

// Both pickers end here, and the flag selects the slot. Init_OC checks the button's text for
// missing fields, while create takes the colleague from the member, so the two are written
// together.
void SH_OC_Information::choose(bool as_supervisor, const DO_Mates& mate) {
    (as_supervisor ? supervisor : technician) = mate;
    Button& button = as_supervisor ? gh_oc_information.if_OC_Supervisor : gh_oc_information.if_OC_Operator;
    button.set_text(mate.personid);
    button.set_invalid(false);
}

void SH_OC_Information::btn_Search_OT_OnClick() {
    const std::pair place{deployment_Uid, machine_Uid};
    // A list is shown again only for the place it was found for.
    if (searched_for_ == place && !lst_OT_Search.empty()) {
        GH_OC_OT_List_Search::Open(lst_OT_Search, owned(this, &SH_OC_Information::OT_Selected));
        return;
    }
    // The place is a copy from the moment of the press. If T1 was searched and T2 is selected when
    // the answer comes, the list is kept under T1 without being opened; a press back on T1 then
    // shows it with no new request, unless another search has replaced it.
    const auto found = [this, place](std::vector<DO_OT_Search>& orders) {
        search_answered();
        // An empty answer is not stored, so the next press for this place asks again.
        if (orders.empty()) {
            Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Loading_OTs_Empty"));
            return;
        }
        lst_OT_Search = orders;
        searched_for_ = place;
        if (place == std::pair{deployment_Uid, machine_Uid})
            GH_OC_OT_List_Search::Open(lst_OT_Search, owned(this, &SH_OC_Information::OT_Selected));
    };
    const auto failed = [this] {
        search_answered();
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Loading_OTs_Error"))->mark_as(Dialog_Mark::error);
    };
    // A refused request calls neither callback, so the failure is told from here and no waiting
    // dialog is opened.
    if (!Work_Order_Search::request(this, machine_Uid, found, failed)) {
        failed();
        return;
    }
    pnl_Downloading_OT =
        Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_OC_Searching_OTs"), word("txt_OC_Searching_OTs_Wait"));
}

void SH_OC_Information::search_answered() {
    if (pnl_Downloading_OT)
        pnl_Downloading_OT->Destroy();
}

void SH_OC_Information::OT_Selected(const DO_OT_Search& order) {
    ot_from_list_ = true;
    gh_oc_information.if_OC_Work_Order.set_text(order.WORKORDER_CODE);
    gh_oc_information.if_OC_Work_Order.set_invalid(false);
}

void SH_OC_Information::Btn_Start_OnClick() {
    // Init_OC lets a frame pass before it works, so a second press could otherwise start a second
    // report.
    if (!btn_Init.enabled())
        return;
    for (Input* field :
         {&gh_oc_information.if_OC_Accomplishment_Date, &gh_oc_information.if_OC_Work_Order, &if_OC_Explanation})
        field->commit();
    // Init_OC enables it again when fields are missing, and create when storing fails; after a
    // success it stays disabled because the scene is left.
    btn_Init.set_enabled(false);
    creating_ = Init_OC();
}

Routine SH_OC_Information::Init_OC() {
    // The button is drawn as busy before the report is written.
    co_await next_frame();
    const auto start_date =
        Date_Tools::Date_String_To_UTC_Server_Format_String(gh_oc_information.if_OC_Accomplishment_Date.text());
    // An unreadable date has to come back as missing, because the call of create below
    // dereferences start_date without a test.
    const OC_Information_Rules::Missing missing =
        OC_Information_Rules::missing({.deployment_uid = deployment_Uid,
                                       .machine_uid = machine_Uid,
                                       .technician = gh_oc_information.if_OC_Operator.text(),
                                       .supervisor = gh_oc_information.if_OC_Supervisor.text(),
                                       .work_order = gh_oc_information.if_OC_Work_Order.text(),
                                       .full_service = Shared::full_Service_Rol,
                                       .date_readable = start_date.has_value()});
    // The members are tested besides the texts, since create dereferences both.
    if (missing.any() || !technician || !supervisor) {
        btn_Init.set_enabled(true);
        Control* first = gh_oc_information.Set_OC_Fields_Colors(missing, structure);
        gh_oc_information.Activate_Error(true);
        first_wrong.reveal(first);
        co_return;
    }
    log_reports("-Reportes en curso antes de de rellenar el formulario: ");
    create(*start_date);
}

void SH_OC_Information::create(const QString& start_date) {
    const QString template_uid = Shared::Template_Header_Selected.template_header_uid;
    QString report;
    // Covers the storing alone: after a failure the form keeps its values, its button works again
    // and the shared report state is still untouched.
    try {
        // In the full service role the work order is sent empty and not as one from the list,
        // whatever the form holds. Otherwise spaces around the number are cut off.
        report = Operation_Work::create({.template_header_uid = template_uid,
                                         .deployment_uid = deployment_Uid,
                                         .machine_uid = machine_Uid,
                                         .workorder_code = Shared::full_Service_Rol
                                                               ? QString("")
                                                               : gh_oc_information.if_OC_Work_Order.text().trimmed(),
                                         .explanation = if_OC_Explanation.text(),
                                         .technician = OC_Information_Rules::colleague_text(*technician),
                                         .supervisor = OC_Information_Rules::colleague_text(*supervisor),
                                         .start_date = start_date,
                                         .work_order_from_list = ot_from_list_ && !Shared::full_Service_Rol});
    } catch (const std::exception& error) {
        Debug_Handler::Debug_Message_Show(QString("OC-The report could not be stored: ") + error.what(),
                                          Shared::modules::OC);
        btn_Init.set_enabled(true);
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_OC_Not_Created"))->mark_as(Dialog_Mark::error);
        return;
    }
    Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
    // Emptied first, so that a report without groups does not inherit the group of the previous
    // one.
    Shared::Actual_Report_Group.reset();
    // Keeps the group with the lowest order: 3, 1, 2 gives 3, then 1, and 2 changes nothing. On a
    // tie the one read first stays.
    for (const DO_OC_Report_Group& group : DAO_OC_Report_Group::Select_Report_Group_By_Report_Header_Uid(report))
        if (!Shared::Actual_Report_Group || group.report_group_order < Shared::Actual_Report_Group->report_group_order)
            Shared::Actual_Report_Group = group;
    Shared::Actual_Report_Row_Data.reset();
    log_reports("-Reportes tras crear el reporte: ");
    // One tool of either kind is enough to go through OC_Epis; the second query runs when the
    // first finds nothing.
    const bool checks = !DAO_OC_EPI::Select_VDO_Epi_Tool_By_Header_Uid(template_uid).empty() ||
                        !DAO_OC_Loto_Tool::Select_VDO_Loto_Tool_By_Header_Uid(template_uid).empty();
    Navigation::To_Next_Scene_Whitout_Tracking(checks ? App_Config::OC_Epis : App_Config::OC_Pasos);
}

void SH_OC_Information::Btn_Cancel_OnClick() {
    // GH_OC_Menu::open_first_tab reads these two flags, so once cleared neither of them steers it
    // to the sent or the in-progress tab.
    Navigation::from_OC_To_Inprogress = false;
    Navigation::from_OC_To_Sent = false;
    Navigation::To_Previous_Scene();
}
