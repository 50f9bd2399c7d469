/*
 * Plugs the checklists into the application by handing entries to the Modules registry. The
 * entries cover the tables with their reset rules, the downloads and binary files, and the hooks
 * for resets, for the return to login and for removing captured content. The functions passed as
 * hooks do their work later, when the owner of the entry calls them, and not during installation.
 * Other modules thus reach the checklists through the registry, without depending on their
 * classes.
 */
#include "modules/checklists/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "db/db_access.h"
#include "db/table_entry.h"
#include "modules/checklists/checklist_rows.h"
#include "modules/checklists/download/checklist_files.h"
#include "modules/checklists/download/data_sync_cld.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/checklists/rows/signature_rows.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "modules/checklists/upload/ih_checklist_sender.h"
#include "modules/checklists/upload/unsent_checklist_work.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "net/login/session.h"
#include "sync/binaries/dao_binary.h"
#include "sync/download/sync_manager.h"
#include "sync/observers/cache.h"

namespace {

// The reset rule follows the origin of the rows. Tables that can hold work done on the device keep
// what is unsent, while those filled by the download are emptied, as they can be requested again.
// A new table that records the user's work belongs in the first group.
void add_tables(Modules& modules) {
    const QString& file = App_Config::DB_CheckList;
    modules.add(table<DO_CLD_Answer_Header>(file, Reset::keeps_unsent));
    // Missing columns are left missing here because Answer_Row_Migration recognises the old layout
    // by a field that the table lacks. If they were added at this point, the migration would take
    // the table for a current one and skip the conversion.
    modules.add(
        table<DO_CLD_Answer_Row>(file, Reset::keeps_unsent,
                                 {"Answer_header_uid",
                                  "Answer_header_uid, Question_type_uid, IsCompleted, Dependence_answer_row_uid",
                                  "Dependence_answer_row_uid", "Pending, Answer_header_uid", "Changed_at"})
            .leaving_missing_columns());
    modules.add(table<DO_CLD_Answer_Row_Photo>(file, Reset::keeps_unsent, {"Answer_row_uid", "Repository_Status"}));
    modules.add(table<DO_CLD_Header_Signature_Relation>(file, Reset::keeps_unsent));
    modules.add(table<DO_CLD_Header_Signature_Metadate>(file, Reset::keeps_unsent));

    modules.add(table<DO_CLD_Answer_Group>(file, Reset::always, {"Answer_header_uid", "Parent_uid"}));
    modules.add(
        table<DO_CLD_Answer_Row_Image>(file, Reset::always, {"Answer_row_uid", "Image_uid", "Repository_Status"}));
    modules.add(table<DO_CLD_Answer_Row_Repository>(file, Reset::always, {"Answer_row_uid"}));
    modules.add(table<DO_CLD_Dependency>(file, Reset::always, {"Dependency_model_uid, Dependency_reference"}));
    modules.add(table<DO_CLD_Question_Row_Screen_Type>(file, Reset::always));
    modules.add(table<DO_CLD_Question_Row_Classification>(file, Reset::always, {"Question_row_uid"}));
    modules.add(table<DO_OT>(file, Reset::always));
    // Kept through a reset, unlike the tables above.
    modules.add(table<DO_CLD_Content_Left>(file, Reset::never));
}

// Given to Reset_Pruning below, together with the database it works on; it covers headers, answer
// rows and photos.
void clean_DB_Checklist() {
    DAO_CLD_Answer_Header::Delete_Not_Pending_Header();
    DAO_CLD_Answer_Row::Delete_Not_Pending_Answer_Row();
    DAO_CLD_Answer_Row_Photo::Delete_Not_Pending_Answer_Row_Photo();
}

// Looks only at checklists stored on the device. A null string comes back when none of them has
// that work order.
QString location_of_work_order(const QString& workorder_id) {
    const auto header = DAO_CLD_Answer_Header::Get_Header_By_Workorder_ID(workorder_id);
    return header ? header->Location : QString();
}

/// Her photos carry her user; her signatures carry none, and their relations name her.
void remove_captured_files() {
    // The uids come from the relations, so those rows must still exist when this runs. Both sides
    // are lowered so that "ABC" also finds "abc"; SQLite's own lower does this for ASCII letters
    // only.
    const std::vector<QString> signed_by_her =
        database(App_Config::DB_CheckList)
            .Query<QString>("SELECT binary_uid FROM DO_CLD_Header_Signature_Relation "
                            "WHERE lower(user_uid) = lower(?)",
                            Shared::DirectorioActivoOld);
    // The relations are read from one database, and the contents are deleted from another.
    DAO_Binary::Delete_Captured(QStringList(signed_by_her.begin(), signed_by_her.end()),
                                App_Config::DB_Checklist_Binary);
}

} // namespace

void install_checklists(Modules& modules) {
    add_tables(modules);
    modules.add(Reset_Pruning{App_Config::DB_CheckList, clean_DB_Checklist});
    modules.add(checklist_files());
    modules.add(downloader<Data_Sync_CLD>(BV_Module::CLD));
    // The instance is looked up inside the lambda, when the refresh happens, so registering the
    // entry does not create the downloader.
    modules.add(With_Maximo_Refresh{[] { Data_Sync_CLD::Instance().Sincrhonization_OT_List(); }});
    Row_Owner::add(modules, std::make_shared<Checklist_Rows>());
    modules.add(Work_Order_Location{location_of_work_order});
    modules.add(unsent_checklist_work());
    // Destroy_ is passed and not called: the sender, and the colour counter after it, are
    // destroyed on the return to login.
    modules.add(On_Return_To_Login{IH_Checklist_Sender::Destroy_});
    modules.add(On_Return_To_Login{Checklist_Colors_Counter::Destroy_});
    modules.add(Shared::Reset_Step{forget_open_checklist});
    modules.add(Captured_Content{remove_captured_files});
}
