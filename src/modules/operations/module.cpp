#include "modules/operations/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "modules/checklists/operation_work_orders.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/operations/download/data_sync_oc.h"
#include "modules/operations/download/image_states.h"
#include "modules/operations/download/operation_files.h"
#include "modules/operations/label/complete_pdf_to_print.h"
#include "modules/operations/open_report.h"
#include "modules/operations/operation_rows.h"
#include "modules/operations/printer/label_builder.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/rows/report_rows.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/unsent_operation_work.h"
#include "modules/operations/upload/work_order_check.h"
#include "net/login/login_steps.h"
#include "net/login/session.h"
#include "net/start_up/migrations.h"
#include "platform/device.h"
#include "sync/binaries/dao_binary.h"
#include "sync/download/data_sync.h"
#include "sync/download/page_writer.h"
#include "sync/download/sync_manager.h"
#include "sync/first_download/sh_animation_download.h"

namespace {

/// The columns by which the module's queries find rows, wherever a table has one that is not its key.
QStringList indexes_of(const Row_Description& row) {
    static const QStringList looked_up = {"report_header_uid",  "report_group_uid", "report_row_uid",
                                          "photo_uid",          "binary_uid",       "template_header_uid",
                                          "template_group_uid", "template_row_img", "epi_img_uid",
                                          "loto_tool_img_uid",  "report_status_uid"};
    QStringList found;
    for (const Row_Field& field : row.fields)
        if (const QString name = QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
            field.stored && !field.key && looked_up.contains(name))
            found += name;
    return found;
}

template <class Row>
Table_Entry operation_table(Reset reset) {
    return table<Row>(App_Config::DB_Instructions, reset, indexes_of(description_of<Row>()));
}

void add_tables(Modules& modules) {
    // What can always be downloaded again.
    modules.add(operation_table<DO_OC_Personal_Protective_Equipment>(Reset::always));
    modules.add(operation_table<DO_OC_Template_Group_Type>(Reset::always));
    modules.add(operation_table<DO_OC_Template_Group>(Reset::always));
    modules.add(operation_table<DO_OC_Template_Header_Personal_Protective_Equipment>(Reset::always));
    modules.add(operation_table<DO_OC_Template_Header>(Reset::always));
    modules.add(operation_table<DO_OC_Template_Row>(Reset::always));
    modules.add(operation_table<DO_OC_EPI_Group>(Reset::always));

    // The technician's work, and the catalogues that it names.
    modules.add(operation_table<DO_OC_Report_Group>(Reset::keeps_unsent));
    modules.add(operation_table<DO_OC_Report_Row_Photo>(Reset::keeps_unsent));
    modules.add(operation_table<DO_OC_Report_Header>(Reset::keeps_unsent));
    modules.add(operation_table<DO_OC_Report_Row>(Reset::keeps_unsent));
    modules.add(operation_table<DO_OC_Thrown_Away>(Reset::keeps_unsent));
    // A content that outlives its record would stay for whoever uses the device next.
    modules.add(operation_table<DO_OC_Image_Left>(Reset::never));
    modules.add(operation_table<DO_OC_Epi>(Reset::keeps_unsent));
    modules.add(operation_table<DO_DS_Output_Mail_Recipient>(Reset::keeps_unsent));
    modules.add(operation_table<DO_OC_Loto_Tool>(Reset::keeps_unsent));
    modules.add(operation_table<DO_OC_Template_Header_Loto_Tool>(Reset::keeps_unsent));
    modules.add(operation_table<DO_DS_Verification>(Reset::keeps_unsent));
    modules.add(operation_table<DO_DS_Verification_Epi>(Reset::keeps_unsent));
    modules.add(operation_table<DO_EPI_Photo_Metadata>(Reset::keeps_unsent));
    modules.add(operation_table<DO_DS_Send_Email>(Reset::keeps_unsent));

    // Emptied and downloaded again at each online login instead.
    modules.add(operation_table<DO_OC_Template_Header_Epi>(Reset::never));
    modules.add(operation_table<DO_Template_Header_Classification>(Reset::never));

    // The work orders that Maximo has confirmed for a report.
    modules.add(table<DO_OT>(App_Config::DB_KEL, Reset::always));
}

/// Older versions left nulls in the flags that were added later.
void rebuild_header_tables() {
    DAO::Update_Table_Structure<DO_OC_Template_Header>(App_Config::DB_Instructions);
    DAO::Update_Table_Structure<DO_OC_Report_Header>(App_Config::DB_Instructions);
    auto& db = operations_db();
    db.RunInTransaction([&] {
        db.Execute("UPDATE DO_OC_Report_Header SET digital_surveillence = 0 WHERE digital_surveillence IS NULL");
        db.Execute("UPDATE DO_OC_Report_Header SET has_epi_validation = 0 WHERE has_epi_validation IS NULL");
        db.Execute("UPDATE DO_OC_Template_Header SET epi_validation = 0 WHERE epi_validation IS NULL");
    });
}

/// Every accepted online login downloads these two whole.
void empty_epi_catalogue() {
    auto& db = operations_db();
    for (const Row_Description* row : {&description_of<DO_OC_Epi>(), &description_of<DO_OC_Template_Header_Epi>()}) {
        db.Recreate_Table(*row);
        Data_Sync::Save_Changed_At(*row, App_Config::DB_Instructions);
    }
}

QStringList work_orders_of_reports() {
    return texts_of(operations_db(), "SELECT DISTINCT workorder_code FROM DO_OC_Report_Header");
}

/// The states of the images, on the writer, so that no page of a download comes between.
void recompute_image_states() {
    Page_Writer::Instance().add(Operation_Images::Update_Instruction_Status, [](const QString& error) {
        if (!error.isNull())
            qWarning() << "The states of the operations' images stay as they were:" << error;
    });
}

/// Her photos of equipment and of steps carry her user; the label and the detector's results carry her name, turbine
/// and step. A results file that a mail still waits to carry stays with it; a sent mail's has no more use.
void remove_captured_files() {
    DAO_Binary::Delete_Captured({}, App_Config::DB_Instruction_Binary);
    for (const QString& file : Complete_PDF_To_Print::printed_label_files())
        QFile::remove(file);
    const QStringList awaited = texts_of(operations_db(), "SELECT FileName FROM DO_DS_Send_Email WHERE IsPending = 1");
    const QDir data(device().folders().in_data({}));
    for (const QString& name : data.entryList({"ResultsFromTensor_*.txt"}, QDir::Files))
        if (!awaited.contains(name))
            QFile::remove(data.filePath(name));
}

} // namespace

void install_operations(Modules& modules) {
    add_tables(modules);
    modules.add(Version_Migration{Version_Migration::report_header, rebuild_header_tables});
    modules.add(downloader<Data_Sync_OC>(BV_Module::OPC));
    for (Binary_Source& files : operation_files())
        modules.add(std::move(files));
    modules.add(After_All_Downloads{recompute_image_states});
    modules.add(Emptied_At_Login{empty_epi_catalogue});
    modules.add(Operation_Work_Orders{work_orders_of_reports});
    Row_Owner::add(modules, std::make_shared<Operation_Rows>());
    modules.add(unsent_operation_work());
    modules.add(On_Return_To_Login{IH_OC_Sender::Destroy_});
    modules.add(On_Return_To_Login{Work_Order_Check::Destroy_});
    modules.add(Shared::Reset_Step{forget_open_report});
    modules.add(Label_Builder{Complete_PDF_To_Print::Build_Printer_Label});
    modules.add(Captured_Content{remove_captured_files});
}
