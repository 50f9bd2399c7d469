/*
 * Carries out what the menu's cells ask for: starting, resuming, cancelling or removing a report,
 * and turning stored ids and dates into cell texts. Starting and resuming run a chain of checks,
 * and the first that fails opens a dialog offering the matching download and ends the call. When
 * all pass, the chosen template and report are put in Shared before Navigation moves to the next
 * scene. Cancelling and removing do their work in the callback of a yes/no dialog, after the call
 * itself has returned.
 */
#include "screens/operations/menu/menu_actions.h"

#include "core/dates.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/operations/upload/work_order_check.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/operations/menu/gh_oc_menu.h"
#include "screens/operations/menu/menu_rules.h"
#include "screens/operations/menu/sh_oc_menu.h"
#include "screens/sync/manager/gh_popup_descarga.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

#include <QPointer>

namespace OC_Menu_Actions {
namespace {

using Module = DO_repository::Module;

void offer_download(const QString& message, Module module) {
    Pop_Up_Handler::Create_Aceptar("ERROR", message, [module] { GH_PopUp_Descarga::Open_PopUp_Descarga(module); });
}

// Any module other than OC_INPROGRESS is described as the templates tab, so a further module would
// need its own text here. The two-argument arg() fills both places in one pass.
void not_downloaded(Module module) {
    const char* tab = module == Module::OC_INPROGRESS ? "txt_Downloads_Of_In_Progress" : "txt_Downloads_Of_Templates";
    offer_download(word("txt_Inst_No_Descargada").arg(word("txt_Menu_Transfers"), word(tab)), module);
}

/// A document that is known and not on the device; one that is not known stops nothing.
bool document_missing(int repository_id) {
    const auto document = DAO_KEL_repository::Select_Repository_By_Id(repository_id);
    // An unknown document lets a resume go on, whereas start() refuses one.
    if (!document)
        return false;
    const auto status = document->Repository_Status;
    if (status != DO_repository::Repository_Status::NONE && status != DO_repository::Repository_Status::NOT_DOWNLOADED)
        return false;
    offer_download(word("txt_No_Cargar_Documento") + ' ' + document->Repository_name + '.', Module::DOC);
    return true;
}

// Takes the first match alone; no match gives nullopt, which callers store as no selection or show
// as an empty name.
std::optional<DO_Listable> first_of(Structure_Level level, const QString& uid) {
    const auto found = DAO_Listable::Get_Listable_Data_By_Filter_And_Uid(level, uid);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

/// The report's template; when it is no longer on the device, what the report itself knows of it.
DO_OC_Template_Header template_of(const DO_OC_Report_Header& report) {
    if (auto stored = DAO_OC_Template_Header::Select_Template_Header_By_Uid(report.template_header_uid))
        return *stored;
    // Only the fields a report also carries are filled in; the others keep their defaults, so code
    // that reads the selected template after a resume cannot count on them.
    DO_OC_Template_Header known;
    known.template_header_uid = report.template_header_uid;
    known.template_header_name = report.report_header_name;
    known.template_header_description = report.report_header_description;
    known.repository_id = report.repository_id;
    known.epi_validation = report.epi_validation;
    return known;
}

void tell_not_stored() {
    Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_OC_Not_Stored"))->mark_as(Dialog_Mark::error);
}

} // namespace

void start(const DO_OC_Template_Header& chosen) {
    // Stored ahead of the checks, so the selection changes even when the start is refused.
    Shared::Template_Header_Selected = chosen;
    if (!SH_OC_Menu::Is_OC_Downloaded(chosen.template_header_uid))
        return not_downloaded(Module::OC_TEMPLATES);
    const auto document = DAO_KEL_repository::Select_Repository_By_Id(chosen.repository_id);
    // An id with no document counts as NONE and is refused just like one not downloaded.
    const auto status = document ? document->Repository_Status : DO_repository::Repository_Status::NONE;
    if (status == DO_repository::Repository_Status::NONE ||
        status == DO_repository::Repository_Status::NOT_DOWNLOADED) {
        offer_download(word("txt_No_Cargar_Documento") + ' ' + (document ? document->Repository_name : QString()) + '.',
                       Module::DOC);
        return;
    }
    Navigation::To_Next_Scene(App_Config::OC_Information);
}

void resume(const QString& report_header_uid) {
    const auto stored = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    if (!stored)
        return;
    // The checks run from the template to the report's images, the document and the report's
    // photos, and each refusal offers the module that holds the missing part. All come before
    // Operation_Work::resume, so a refused report has not been taken up.
    if (!SH_OC_Menu::Is_OC_Inprogress_EPI_Downloaded(stored->template_header_uid))
        return not_downloaded(Module::OC_TEMPLATES);
    if (!SH_OC_Menu::Is_OC_Downloaded_Report_Header_Images(report_header_uid))
        return not_downloaded(Module::OC_INPROGRESS);
    if (document_missing(stored->repository_id))
        return;
    if (!SH_OC_Menu::Is_OC_Inprogress_Downloaded(report_header_uid))
        return not_downloaded(Module::OC_INPROGRESS);

    std::optional<DO_OC_Report_Header> header;
    try {
        // From here on the returned header is used instead of the row read for the checks. A
        // database error is told to the user, while an empty result ends the call silently; in
        // both cases Shared is left as it was.
        header = Operation_Work::resume(report_header_uid);
    } catch (const SQLite_Error&) {
        return tell_not_stored();
    }
    if (!header)
        return;
    Shared::Actual_Deployment_Filter_From_Steps = first_of(Structure_Level::deployment, header->deployment_uid);
    Shared::Actual_Machine_Filter_From_Steps = first_of(Structure_Level::machine, header->machine_uid);
    Shared::Actual_Report_Header = header;
    Shared::Template_Header_Selected = template_of(*header);
    // Cleared so that row data of the report opened before does not stay with this one.
    Shared::Actual_Report_Row_Data.reset();
    // Full-service users work without a work order, so nothing is sent for validation. The flag is
    // set in SH_OC_Menu::Start, which has to run first.
    if (!Shared::full_Service_Rol)
        Work_Order_Check::Instance().Send_OT_Validation_Data(*header);

    // The report goes on at its next step, in that step's group, a report sent back for its work order included.
    const Report_Rows rows = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report_header_uid);
    const auto view = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo(report_header_uid);
    VDO_OC_Report_Header position;
    if (view)
        position = *view;
    // Without a view the default position is used, and text that is no number counts as index 0.
    // With 5 rows and a view that says 5, the index is 4, so the access below stays within rows.
    const auto index = OC_Menu_Rules::next_step_index(position, int(rows.size()));
    const std::optional<DO_OC_Report_Row> next = index ? std::optional(rows[size_t(*index)]) : std::nullopt;
    std::optional<DO_OC_Report_Group> group;
    if (next)
        group = DAO_OC_Report_Group::Select_Report_Group_By_Report_Group_Uid(next->report_group_uid);
    // Reached when the report has no rows or the step's group is not stored; the first group then
    // stands in, and without groups the shared group becomes empty.
    if (!group) {
        const Report_Groups groups = DAO_OC_Report_Group::Select_Report_Group_By_Report_Header_Uid(report_header_uid);
        if (!groups.empty())
            group = groups.front();
    }
    Shared::Actual_Report_Group = group;

    // An order of 0 stands for no group, which is distinct from the 2 that resume_scene tests for.
    const auto scene = OC_Menu_Rules::resume_scene(next, group ? group->report_group_order : 0,
                                                   DAO_OC::Template_Has_PPE_Or_Tools(header->template_header_uid));
    Navigation::To_Next_Scene(scene == OC_Menu_Rules::Resume_Scene::steps ? App_Config::OC_Pasos : App_Config::OC_Epis);
}

void cancel(GH_OC_Menu& menu, const QString& report_header_uid) {
    // The dialog can outlive the menu, so the callback holds a QPointer, which turns null when the
    // menu is destroyed, and its own copy of the uid.
    Pop_Up_Handler::Create_Yes_No(
        word("txt_Aviso"), word("txt_Delete_Report_Header_InProgress"),
        [menu = QPointer(&menu), report_header_uid] {
            try {
                Operation_Work::cancel(report_header_uid);
            } catch (const SQLite_Error&) {
                // Returning here keeps the report in the list, since it is still stored. The other
                // handler falls through instead, so that a report already gone also loses its
                // cell.
                return tell_not_stored();
            } catch (const std::runtime_error&) {
                // Already gone from the device.
            }
            if (menu)
                menu->Remove_OC_From_Scroll(report_header_uid);
        },
        {}, word("txt_OC_Cancel_Report"), word("txt_OC_Keep_Report"));
}

void remove_sent(GH_OC_Menu& menu, const QString& report_header_uid) {
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Delete_Report_Header"),
                                  [menu = QPointer(&menu), report_header_uid] {
                                      try {
                                          Operation_Work::remove_sent(report_header_uid);
                                      } catch (const SQLite_Error&) {
                                          return tell_not_stored();
                                      }
                                      // Runs the Sent tab's own click handler instead of taking
                                      // out one cell as cancel() does; after a database error it
                                      // is not reached.
                                      if (menu)
                                          menu->Btn_Sent_OnClick();
                                  });
}

QString wind_farm_name(const DO_OC_Report_Header& report) {
    const auto farm = first_of(Structure_Level::deployment, report.deployment_uid);
    return farm ? farm->Text : QString();
}

QString turbine_name(const DO_OC_Report_Header& report) {
    const auto turbine = first_of(Structure_Level::machine, report.machine_uid);
    return turbine ? turbine->Text : QString();
}

QString local_date(const QString& stored) {
    const auto date = Date_Tools::SQL_String_To_DateTime(stored);
    return date ? date->to_local().to_string(Shared::time_Format()) : QString();
}

} // namespace OC_Menu_Actions
