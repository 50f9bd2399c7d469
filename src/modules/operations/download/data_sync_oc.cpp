/*
 * Describes which operation tables are fetched from the server, how their rows enter the local
 * database, and what is tidied up afterwards. `tables` gives the first wave; the templates it
 * brings start the second, part of which asks by template uid. Small store helpers mark whether
 * pictures are already on the device, leave alone what is still to be uploaded, or empty a table
 * before filling it. The detector's files take another path: they are checked as the detector
 * would check them and written to the data folder. Reports that the server no longer lists are
 * pruned once the headers arrive.
 */
#include "modules/operations/download/data_sync_oc.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/rows/column_of.h"
#include "modules/operations/detector/detector_lists.h"
#include "modules/operations/detector/ssd.h"
#include "modules/operations/download/download_bodies.h"
#include "modules/operations/download/image_states.h"
#include "modules/operations/download/mail_list.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/detector_rows.h"
#include "modules/operations/rows/ppe_rows.h"
#include "net/endpoints.h"
#include "platform/device.h"
#include "sync/binaries/dao_binary.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

using namespace Server_Config;
using namespace Operation_Bodies;

namespace {

/// Those of the uids whose contents are on the device, without reading them.
QSet<QString> stored_images(const QStringList& uids) {
    QSet<QString> stored;
    if (uids.isEmpty())
        return stored;
    for (const QString& uid :
         texts_of(operation_files_db(), "SELECT Binary_uid FROM DO_Binary WHERE Binary_uid IN (?)", uids))
        stored.insert(uid);
    return stored;
}

/// An item without a picture has nothing to download.
template <class Row>
void mark_pictures(std::vector<Row>& rows, QString Row::* image) {
    // Sets the download status of each row in memory, for the caller to store. With the pictures
    // "", "a" and "b", of which only "a" is in DO_Binary, the first two become DOWNLOADED and the
    // third NOT_DOWNLOADED. Blankness is tested on the trimmed text, while the lookup uses the uid
    // exactly as it came.
    QStringList uids;
    for (const Row& row : rows)
        uids += row.*image;
    const QSet<QString> stored = stored_images(uids);
    for (Row& row : rows)
        row.repository_status = (row.*image).trimmed().isEmpty() || stored.contains(row.*image)
                                    ? Repository_Status::DOWNLOADED
                                    : Repository_Status::NOT_DOWNLOADED;
}

template <class Row>
void with_pictures(SQLiteConnection& db, std::vector<Row>& rows, QString Row::* image) {
    mark_pictures(rows, image);
    db.InsertOrReplaceAll(rows);
}

/// The server's copy takes the place of the stored one, unless that holds work still to be uploaded. What she threw
/// away stays away.
template <class Row>
void keeping_unsent(SQLiteConnection& db, std::vector<Row>& rows, QString Row::* key, const QString& column) {
    // Example: the server sends A, B and C, B is stored with pending = 1, and C is listed in
    // DO_OC_Thrown_Away. B and C are dropped from `rows` and only A is written, so the stored B
    // keeps its changes and C does not come back. The drop happens in the caller's own vector.
    const QStringList served = column_of(rows, key);
    const QStringList unsent = texts_of(db,
                                        "SELECT " + column + " FROM " + table_name(description_of<Row>()) +
                                            " WHERE pending = 1 AND " + column + " IN (?)",
                                        served) +
                               texts_of(db, "SELECT uid FROM DO_OC_Thrown_Away WHERE uid IN (?)", served);
    if (!unsent.isEmpty())
        std::erase_if(rows, [&](const Row& row) { return unsent.contains(row.*key); });
    db.InsertOrReplaceAll(rows);
}

/// Templates come whole each time.
template <class Row>
void replacing_all(SQLiteConnection& db, std::vector<Row>& rows) {
    // The delete takes no condition, so `rows` has to be the complete set. This fits downloads
    // with `paged = false`: a second page stored this way would wipe out the first, and an empty
    // set leaves the table empty.
    db.template DeleteAll<Row>();
    db.InsertOrReplaceAll(rows);
}

/// Why the detector would refuse a file that the download brings, or none when it would take it: a model goes through
/// the same load, in the interpreter's own process, as the detector's.
std::optional<QString> detector_refuses(const QByteArray& content, bool text) {
    QString why;
    if (text)
        return Detector_Lists::text_of(content, why) ? std::nullopt : std::optional(why);
    try {
        // Built only to see whether the constructor throws, and destroyed on return. The load may
        // hold this thread until `SSD::time_limit`, 30 seconds, has passed; without a `time`
        // argument that is measured by the system's steady clock.
        const SSD candidate(content);
        return std::nullopt;
    } catch (const std::exception& refused) { // the model, or memory for it
        return QString::fromUtf8(refused.what());
    }
}

/// A file of the detector, which comes blank while the device's copy is current.
template <class Row>
Download<Row> detector_file(const QString& path, bool text) {
    // `text` picks both the check and the way the file is opened: false for the model, true for
    // labels and scores. The lambda returns true only after the new file is in place.
    return {.path = path, .body = of_file, .paged = false, .write_object = [text](const Row& file) {
                if (file.data.trimmed().isEmpty())
                    return false;
                const QByteArray content = QByteArray::fromBase64(file.data);
                // A file that the detector would not take leaves the one before it in place, to be asked for again.
                if (const std::optional<QString> refused = detector_refuses(content, text)) {
                    Debug_Handler::Debug_Message_Show(
                        QString("OC-The detector's %1 was refused: %2").arg(Row::file_name, *refused),
                        Shared::modules::OC);
                    return false;
                }
                // QSaveFile writes to a temporary file and puts it in place of the old one on
                // commit, so a write that breaks off leaves the former file whole and a reader
                // does not find half a model.
                QSaveFile out(device().folders().in_data(Row::file_name));
                // Text mode turns each newline into the platform's line ending, which suits labels
                // and scores but could change the bytes of a model.
                if (!out.open(text ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly))
                    throw std::runtime_error("The detector's file cannot be written");
                out.write(content);
                // `commit` also gives false when an earlier write failed, so the result of `write`
                // needs no test of its own.
                if (!out.commit())
                    throw std::runtime_error("The detector's file cannot be written");
                return true;
            }};
}

/// Reports neither kept for their unsent work nor on the server any more.
QStringList reports_to_prune(const std::vector<DO_OC_Report_Header>& listed) {
    // A header that the server sends as disabled counts as absent. With A listed as enabled, B as
    // disabled and C not listed, the stored B and C are pruned, unless finished or holding unsent
    // work. `listed` must be the whole list: an empty one makes every unfinished report without
    // unsent work go.
    QSet<QString> on_server;
    for (const DO_OC_Report_Header& header : listed)
        if (header.enabled)
            on_server.insert(header.report_header_uid);
    QStringList pruned;
    for (const DO_OC_Report_Header& header : DAO_OC_Report_Header::Select_Report_Headers())
        if (!header.finished() && !on_server.contains(header.report_header_uid) &&
            !DAO_OC::Holds_Unsent_Work(header.report_header_uid))
            pruned += header.report_header_uid;
    return pruned;
}

} // namespace

Data_Sync_OC::Data_Sync_OC() : Data_Sync("Data_Sync_INS", BV_Module::OPC, App_Config::DB_Instructions) {}

// Templates replace their table, reference items with a picture are stored with its status, and
// reports, groups, steps and photos go through `keeping_unsent`. Two of the callbacks capture
// `this`, so this object must outlive the downloads it hands out.
Table_Downloads Data_Sync_OC::tables() {
    return {
        Download<DO_OC_Personal_Protective_Equipment>{
            .path = OC_Personal_Protective_Equipment,
            .field = "personal_protective_equipment_uid",
            .body = of_company,
            .paged = false,
            .store =
                [](SQLiteConnection& db, auto& rows) {
                    with_pictures(db, rows, &DO_OC_Personal_Protective_Equipment::personal_protective_equipment_img);
                }},
        Download<DO_OC_Template_Header>{
            .path = OC_Template_Header,
            .field = "template_header_uid",
            .body = of_documents,
            .paged = false,
            .store = replacing_all<DO_OC_Template_Header>,
            .after_page = [this](const auto& templates, bool) { after_templates(templates); }},
        Download<DO_OC_Template_Group_Type>{
            .path = OC_Template_Group_Type, .field = "template_group_type_uid", .body = of_company, .paged = false},
        Download<DO_OC_Report_Header>{
            .path = OC_Report_Header,
            .field = "report_header_uid",
            .body = of_user_whole,
            .paged = false,
            .store =
                [](SQLiteConnection& db, Report_Headers& headers) {
                    keeping_unsent(db, headers, &DO_OC_Report_Header::report_header_uid, "report_header_uid");
                },
            .after_page = [this](const auto& headers, bool) { after_report_headers(headers); },
            .remove =
                [](SQLiteConnection&, const QStringList& uids) {
                    // On the writer's thread: the menu hears of it on its own.
                    const QStringList removed = DAO_OC::Remove_Disabled_Reports(uids);
                    if (!removed.isEmpty())
                        emit Instance().reports_pruned(removed);
                }},
        Download<DO_OC_Report_Group>{
            .path = OC_Report_Group,
            .field = "report_group_uid",
            .body = of_user,
            .paged = false,
            .store =
                [](SQLiteConnection& db, Report_Groups& groups) {
                    keeping_unsent(db, groups, &DO_OC_Report_Group::report_group_uid, "report_group_uid");
                },
            .remove = [](SQLiteConnection&, const QStringList& uids) { DAO_OC::Remove_Disabled_Groups(uids); }},
        Download<DO_OC_Report_Row>{
            .path = OC_Report_Row,
            .field = "report_row_uid",
            .body = of_user,
            .paged = false,
            .store =
                [](SQLiteConnection& db, Report_Rows& rows) {
                    // Marked before storing, since `keeping_unsent` writes the rows; in the other
                    // order the status would be set only in memory.
                    mark_pictures(rows, &DO_OC_Report_Row::template_row_img);
                    keeping_unsent(db, rows, &DO_OC_Report_Row::report_row_uid, "report_row_uid");
                },
            .remove = [](SQLiteConnection&, const QStringList& uids) { DAO_OC::Remove_Disabled_Steps(uids); }},
        Download<DO_OC_Report_Row_Photo>{
            .path = OC_Report_Row_Photo,
            .field = "binary_uid",
            .body = of_user,
            .paged = false,
            .store =
                [](SQLiteConnection& db, Report_Photos& photos) {
                    // Here the picture's uid is also the row's key, so the same column serves the
                    // lookup in DO_Binary and the check for unsent work.
                    mark_pictures(photos, &DO_OC_Report_Row_Photo::binary_uid);
                    keeping_unsent(db, photos, &DO_OC_Report_Row_Photo::binary_uid, "binary_uid");
                },
            .remove = [](SQLiteConnection&, const QStringList& uids) { DAO_OC::Remove_Disabled_Photos(uids); }},
        Download<DO_OC_Epi>{
            .path = OC_Epi,
            .field = "epi_uid",
            .body = of_date,
            .paged = false,
            .store = [](SQLiteConnection& db, auto& rows) { with_pictures(db, rows, &DO_OC_Epi::epi_img_uid); }},
        Download<DO_OC_Loto_Tool>{
            .path = OC_Loto_Tool,
            .field = "loto_tool_uid",
            .body = of_date,
            .paged = false,
            .store = [](SQLiteConnection& db,
                        auto& rows) { with_pictures(db, rows, &DO_OC_Loto_Tool::loto_tool_img_uid); }},
    };
}

// `uids` has to name every template to be kept on the device: groups and steps go through
// `replacing_all`, so those of a template left out would be deleted without being asked for again
// here. The mail recipients and the detector's files do not depend on it.
Table_Downloads Data_Sync_OC::second_wave(const QStringList& uids) {
    const auto of_these = of_templates(uids);
    return {
        Download<DO_OC_Template_Group>{.path = OC_Template_Group,
                                       .field = "template_group_uid",
                                       .body = of_these,
                                       .paged = false,
                                       .store = replacing_all<DO_OC_Template_Group>},
        Download<DO_Template_Header_Classification>{
            .path = OC_Template_Header_Classifcation,
            .field = "template_header_classification_uid",
            .body = of_these,
            .paged = false,
            .store =
                [](SQLiteConnection& db, auto& rows) {
                    // Those of a template in use stay, lest its pending jobs lose their choices.
                    DAO_Template_Header_Classification::Delete_Template_Header_Classification_Not_Template_Header_Uids(
                        DAO_OC_Report_Header::Select_Template_Header_Uid_By_Commisioning_Discharging());
                    db.InsertOrReplaceAll(rows);
                }},
        Download<DO_OC_Template_Row>{.path = OC_Template_Row,
                                     .field = "template_row_uid",
                                     .body = of_these,
                                     .paged = false,
                                     .store =
                                         [](SQLiteConnection& db, std::vector<DO_OC_Template_Row>& rows) {
                                             // Emptying the table loses no status: it is worked
                                             // out afresh from DO_Binary, not carried over from
                                             // the old rows.
                                             mark_pictures(rows, &DO_OC_Template_Row::template_row_img);
                                             replacing_all(db, rows);
                                         },
                                     .after_page =
                                         [](const auto& steps, bool) {
                                             if (!steps.empty())
                                                 emit Instance().template_steps_stored();
                                         }},
        Download<DO_OC_Template_Header_Personal_Protective_Equipment>{
            .path = OC_Template_Header_Personal_Protective_Equipment,
            .field = "template_header_personal_protective_equipment_uid",
            .body = of_these,
            .paged = false},
        Download<DO_OC_Template_Header_Loto_Tool>{.path = OC_Template_Header_Loto_Tool,
                                                  .field = "template_header_loto_tool_uid",
                                                  .body = of_these,
                                                  .paged = false},
        Download<DO_OC_Template_Header_Epi>{
            .path = OC_Template_Header_Epi, .field = "template_header_epi_uid", .body = of_these, .paged = false},
        Download<DO_DS_Output_Mail_Recipient>{
            .path = OC_Output_Mail_Recipient,
            .field = "Ds_output_mail_recipient_uid",
            .body = of_date,
            .paged = false,
            .store =
                [](SQLiteConnection& db, std::vector<DO_DS_Output_Mail_Recipient>& rows) {
                    // The table has no key: a recipient whose address has changed takes its old one's place.
                    db.Table<DO_DS_Output_Mail_Recipient>()
                        .Where("Ds_output_mail_recipient_uid IN (?)",
                               column_of(rows, &DO_DS_Output_Mail_Recipient::Ds_output_mail_recipient_uid))
                        .Delete();
                    // A plain insert, because without a key there is nothing for a replace to
                    // match on; the delete above is what prevents a second copy of the recipient.
                    db.InsertAll(rows);
                }},
        detector_file<DO_Tflite_Model>(OC_Tflite_Model, false),
        detector_file<Do_Tflite_Labels>(OC_Tflite_Labels, true),
        detector_file<DO_Tflite_Scores>(OC_Tflite_Scores, true),
    };
}

void Data_Sync_OC::after_templates(const std::vector<DO_OC_Template_Header>& templates) {
    // With no templates there are no uids to ask for, so the second wave is not requested, and the
    // groups, steps and detector files on the device stay as they are.
    if (templates.empty())
        return;
    request_tables(second_wave(column_of(templates, &DO_OC_Template_Header::template_header_uid)));
    Operation_Mail_List::request_if_due();
}

void Data_Sync_OC::after_report_headers(const std::vector<DO_OC_Report_Header>& headers) {
    const QStringList pruned = reports_to_prune(headers);
    for (const QString& report : pruned)
        DAO_OC::Delete_OC_By_Report_Header_Uid(report);
    // One signal for the whole batch, sent after the deletions, so that whoever reads the reports
    // again on hearing it finds them gone.
    if (!pruned.isEmpty())
        emit reports_pruned(pruned);
}

std::function<void(SQLiteConnection&)> Data_Sync_OC::closing_work() {
    return [](SQLiteConnection&) {
        Operation_Images::Update_Instruction_Status();
        // What a full disk kept from going with its records.
        try {
            // Only a database error is caught: it is logged and the closing work still ends
            // normally, leaving the images for a later run, while any other exception goes on to
            // the caller.
            DAO_OC::Delete_Images_Left();
        } catch (const SQLite_Error& error) {
            qWarning() << "The images of the records removed stay until the next download:" << error.what();
        }
    };
}
