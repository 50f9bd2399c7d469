/*
 * Builds checklists directly in the device's tables, so a test has content without a download. The
 * makers of headers, groups and questions only return rows, which a test may alter before it
 * stores them; the functions that store write rows to the checklists' database and contents to the
 * one for files. Uids tie it all together, so the rows of one checklist need the same header uid.
 */
#include "support/checklists/sample_checklist.h"

#include "core/json/writer.h"
#include "core/shared_identifiers.h"
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/signature_rows.h"
#include "modules/documents/module.h"
#include "modules/pending_jobs/module.h"
#include "sync/binaries/do_binary.h"
#include "sync/module.h"

namespace Sample {

void install(Modules& modules) {
    install_sync(modules);
    install_assets(modules);
    install_documents(modules);
    install_pending_jobs(modules);
    install_checklists(modules);
}

DO_CLD_Answer_Header header(const QString& uid, const QString& user) {
    DO_CLD_Answer_Header header;
    header.Answer_header_uid = header.Answer_header_id = uid;
    header.Checklist_type_name = "Inspection " + uid;
    header.User_uid = user;
    header.Enabled = "1";
    header.Machine_id = 7;
    header.Siteid = "NAV";
    header.Location = "ALV.07";
    header.Workorder_code = "OT-" + uid;
    header.Answer_header_status_uid = Shared::Answer_Header_Status_Uid_Abierto;
    return header;
}

DO_CLD_Answer_Group group(const QString& uid, const QString& parent_uid, const QString& header_uid) {
    DO_CLD_Answer_Group group;
    group.Answer_group_uid = group.Mprev_code = uid;
    group.Question_description = "Section " + uid;
    group.Parent_uid = parent_uid;
    group.Answer_header_uid = header_uid;
    group.Enabled = "1";
    return group;
}

DO_CLD_Answer_Row question(const QString& uid, const QString& header_uid) {
    DO_CLD_Answer_Row row;
    row.Answer_row_uid = row.Mprev_code = uid;
    row.Answer_header_uid = header_uid;
    // The group is fixed, so a test that wants the question under another title sets this member
    // afterwards, as `store_long_checklist` does.
    row.Answer_group_uid = "G";
    row.Question_description = "Question " + uid;
    row.Question_type_uid = Shared::Question_Type_Checkeo_Uid;
    row.Question_row_screen_type_uid = Shared::Question_Row_Screen_Simple;
    row.Question_category_subtype_uid = Shared::Question_Category_Substype_Uid_Text;
    // One range with both texts lists the possible values; the two columns below split them by
    // colour, and `answered` relies on these same texts.
    row.Values_1 = ranges({{"OK", "NO OK"}});
    row.Category_green_1 = ranges({{"OK"}});
    row.Category_red_1 = ranges({{"NO OK"}});
    row.Enabled = "1";
    return row;
}

// Any colour but green gets the value "NO OK", while the category keeps the colour exactly as it
// was passed.
DO_CLD_Answer_Row answered(const QString& uid, const QString& colour, const QString& header_uid) {
    DO_CLD_Answer_Row row = question(uid, header_uid);
    row.Answer_value_1 = colour == Colour::green ? "OK" : "NO OK";
    row.Answer_category_1 = colour;
    return row;
}

// Sets the link on the child only. The parent's `Has_dependencies` is left to the caller.
DO_CLD_Answer_Row dependant(const QString& uid, const QString& parent_uid, const QString& header_uid) {
    DO_CLD_Answer_Row row = question(uid, header_uid);
    row.Question_row_screen_type_uid = Shared::Question_Row_Screen_Simple_D_Uid;
    row.Dependence_answer_row_uid = parent_uid;
    return row;
}

// Each inner list becomes one range, in the order given, before the whole is written as JSON.
QString ranges(const std::vector<QStringList>& list) {
    Range_List ranges;
    for (const QStringList& texts : list)
        ranges.push_back({texts});
    return Json::write(ranges);
}

// Gives an object with a single member, named after the colour, whose value is the text "1"; other
// colours are simply absent.
QString mandatory_for(const QString& colour) {
    return Json::Object().add(colour.toStdString(), "1").text();
}

// The row and its content go to different databases under the same uid, and share the pending flag
// so that the two agree on whether they still have to be sent.
DO_CLD_Answer_Row_Photo store_photo(const QString& uid, const QString& row_uid, bool pending) {
    DO_CLD_Answer_Row_Photo photo;
    photo.Answer_row_photo_uid = photo.Answer_row_photo_name = uid;
    photo.Answer_row_uid = row_uid;
    photo.Repository_Status = DO_repository::Repository_Status::DOWNLOADED;
    photo.Enabled = "1";
    photo.Pending = pending;
    checklist_db().InsertOrReplace(photo);
    store_content(uid, pending);
    return photo;
}

// Three records make a signature: the relation to the header, the description and the content. The
// last two are found by the relation's `binary_uid`; for "CL" that is "picture-CL".
void store_signature(const QString& header_uid, bool pending) {
    DO_CLD_Header_Signature_Relation relation;
    relation.answer_header_signature_uid = "sign-" + header_uid;
    relation.answer_header_uid = header_uid;
    relation.binary_uid = "picture-" + header_uid;
    relation.pending = pending;
    checklist_db().InsertOrReplace(relation);

    DO_CLD_Header_Signature_Metadate description;
    description.binary_uid = relation.binary_uid;
    description.pending = pending;
    checklist_db().InsertOrReplace(description);
    store_content(relation.binary_uid, pending);
}

// The content is the uid's own text in Base64, so "P1" is stored as "UDE=" and different uids
// never share a content. It is not a real picture.
void store_content(const QString& uid, bool pending) {
    DO_Binary content;
    content.Binary_uid = uid;
    content.Binary = uid.toUtf8().toBase64();
    content.Pending = pending;
    checklist_files_db().InsertOrReplace(content);
}

void store_long_checklist(const QString& header_uid, int rows) {
    const auto uid_of = [&](const char* kind, int number) { return header_uid + kind + QString::number(number); };
    Answer_Groups titles;
    Answer_Rows list;
    for (int i = 0; i < rows; ++i) {
        // Row 0 always makes a title, so `titles.back()` below has one to read. With 120 rows,
        // titles come at rows 0, 50 and 100, numbered 0 to 2.
        if (i % 50 == 0)
            titles.push_back(group(uid_of("-T", i / 50), "", header_uid));
        const QString uid = uid_of("-R", i);
        // By last digit, rows 0 to 4 are answered green, 5 depends on the row before it, and 6 to
        // 9 stay unanswered. Row 15, for example, hangs from row 14, whose green answer is not the
        // red that would open it.
        DO_CLD_Answer_Row row = i % 10 < 5    ? answered(uid, Colour::green, header_uid)
                                : i % 10 == 5 ? dependant(uid, uid_of("-R", i - 1), header_uid)
                                              : question(uid, header_uid);
        row.Has_dependencies = i % 10 == 4;
        row.Answer_group_uid = titles.back().Answer_group_uid;
        // The order runs on through the whole checklist and does not start again at each title.
        row.Answer_row_order = i;
        row.Mandatory_comment_data = row.Mandatory_photo_data = mandatory_for(Colour::red);
        list.push_back(std::move(row));
    }
    checklist_db().InsertOrReplace(header(header_uid));
    checklist_db().InsertOrReplaceAll(titles);
    DAO_CLD_Answer_Row::store(list);
}

// The table must exist in its present form, so this works once per database. Each change is a
// statement of its own because SQLite alters one column at a time, and the defaults also fill the
// rows already stored.
void make_row_table_old() {
    for (const char* change :
         {"DROP COLUMN Serial_number", "DROP COLUMN Item_description", "DROP COLUMN Question_category_subtype_uid",
          "ADD COLUMN Type_1 varchar DEFAULT '3'", "ADD COLUMN Type_2 varchar DEFAULT '1'"})
        checklist_db().Execute(QString("ALTER TABLE DO_CLD_Answer_Row ") + change);
}

} // namespace Sample
