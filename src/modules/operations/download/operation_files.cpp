/*
 * Describes to the download manager the images of the operations module, as two sources: one for
 * templates with the catalogues, one for reports. Each source lists its groups from the operations
 * database, builds the request for one image, and is told when a file is stored, when a group is
 * complete and when the manager closes. Both keep their files in the same binary database and
 * share `request` and `file_stored`, because one illustration can belong to a template and to the
 * reports made from it. Row states are set file by file, group states only on completion.
 */
#include "modules/operations/download/operation_files.h"

#include "core/dates.h"
#include "core/json/writer.h"
#include "core/shared.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/operations/download/image_states.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"
#include "net/endpoints.h"

namespace {

using enum Repository_Status;

// Neither this type nor the next adds a field; they differ only as types, and `group_of` takes one
// of them as its template argument.
struct DO_KEL_OC_Group_Repository : DO_Repository_Group {
    ROW_BEGIN(DO_KEL_OC_Group_Repository, DO_Repository_Group);
    ROW_END();
};
struct DO_KEL_OC_InProgress_Group_Repository : DO_Repository_Group {
    ROW_BEGIN(DO_KEL_OC_InProgress_Group_Repository, DO_Repository_Group);
    ROW_END();
};

// The group comes back unselected and without images; the caller fills `Dic_repositorys_status`
// with the uid and state of each one.
template <class Group>
std::shared_ptr<Group> group_of(const QString& uid, const QString& name, Repository_Status status,
                                DO_repository::Module module) {
    auto group = std::make_shared<Group>();
    group->Repository_group_uid = uid;
    group->Repository_group_name = name;
    group->Repository_group_status = status;
    group->Repository_group_selected = false;
    group->Repository_group_module = module;
    return group;
}

/// Each template's illustrations, and the catalogues' pictures together.
Download_Groups templates() {
    Download_Groups groups;
    for (const DO_OC_Template_Header& header : operations_db().Table<DO_OC_Template_Header>().ToList()) {
        auto group =
            group_of<DO_KEL_OC_Group_Repository>(header.template_header_uid, header.template_header_name,
                                                 header.repository_group_status, DO_repository::Module::OC_TEMPLATES);
        for (const DO_OC_Template_Row& step :
             DAO_OC_Template_Row::Select_Template_Rows_With_Image_By_Template_Header_Uid(header.template_header_uid))
            group->Dic_repositorys_status.emplace(step.template_row_img, step.repository_status);
        groups.push_back(group);
    }
    // A copy of the row: the state set below changes what the group shows, not what the database
    // holds. Any state other than downloaded is shown as not downloaded.
    DO_OC_EPI_Group catalogue = DAO_OC_EPI_Group::the_group();
    if (catalogue.repository_group_status != DOWNLOADED)
        catalogue.repository_group_status = NOT_DOWNLOADED;
    // The catalogue goes under the same module as the templates, so its completion also arrives at
    // `template_completed`, which has to tell it apart.
    auto group =
        group_of<DO_KEL_OC_Group_Repository>(catalogue.epi_group_uid, catalogue.epi_group_name,
                                             catalogue.repository_group_status, DO_repository::Module::OC_TEMPLATES);
    // A tool or an item without a picture has no uid to ask for, so it is skipped; otherwise the
    // group would hold an entry that no download could fill.
    for (const DO_OC_Loto_Tool& tool : operations_db().Table<DO_OC_Loto_Tool>().ToList())
        if (!tool.loto_tool_img_uid.isEmpty())
            group->Dic_repositorys_status.emplace(tool.loto_tool_img_uid, tool.repository_status);
    for (const DO_OC_Epi& item : operations_db().Table<DO_OC_Epi>().ToList())
        if (!item.epi_img_uid.isEmpty())
            group->Dic_repositorys_status.emplace(item.epi_img_uid, item.repository_status);
    groups.push_back(group);
    return groups;
}

/// Each report's photos and signatures, then its steps' illustrations.
Download_Groups reports() {
    Download_Groups groups;
    for (const DO_OC_Report_Header& header : DAO_OC_Report_Header::Select_Report_Headers()) {
        auto group = group_of<DO_KEL_OC_InProgress_Group_Repository>(
            header.report_header_uid, header.report_header_name, header.repository_group_status,
            DO_repository::Module::OC_INPROGRESS);
        // Reports of one template share its name.
        group->Repository_group_machine = DAO_Listable::name_of(Structure_Level::machine, header.machine_uid);
        // A start date that cannot be read leaves the group's date unset, and the report is still
        // listed. The date is turned to local time for display.
        if (const auto start = Date_Tools::SQL_String_To_DateTime(header.report_header_start_date))
            group->Repository_group_date = start->to_local().to_string(Shared::time_Format());
        // Fetched once and used twice: the photos are found through these steps, and the
        // illustrations are read from them.
        const Report_Rows steps =
            DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(header.report_header_uid);
        for (const DO_OC_Report_Row_Photo& photo :
             DAO_OC_Report_Row_Photo::Select_Report_Row_Photos_By_Report_Uid_Lst(steps))
            group->Dic_repositorys_status.emplace(photo.binary_uid, photo.repository_status);
        for (const DO_OC_Report_Row& step : steps)
            if (!step.template_row_img.isEmpty())
                group->Dic_repositorys_status.emplace(step.template_row_img, step.repository_status);
        groups.push_back(group);
    }
    return groups;
}

// The same endpoint and body serve templates, catalogues and reports, since an image is identified
// by its uid alone.
std::optional<Binary_Request> request(const QString& uid) {
    return Binary_Request{Server_Config::OC_Get_Binary, Json::Object().add("binary_uid", uid).text()};
}

/// Every row that names the image.
void file_stored(const QString& uid) {
    auto& db = operations_db();
    // One image can be named in several tables, so a file fetched for a template also counts for a
    // report's step with the same illustration, and need not be fetched again for it. The
    // transaction keeps the six updates together, so that no table says downloaded while another
    // still lags behind. The states of whole groups are not touched here.
    db.RunInTransaction([&] {
        DAO_OC_Template_Row::Update_Template_Row_Status_By_Template_Row_Img(uid, DOWNLOADED);
        DAO_OC_Report_Row::Update_Report_Row_Status_By_Template_Row_Img(uid, DOWNLOADED);
        DAO_OC_Report_Row_Photo::Update_Report_Row_Photo_Status_By_Binary_Uid(uid, DOWNLOADED);
        DAO_OC_EPI::Update_Epi_By_Epi_Img(uid, DOWNLOADED);
        DAO_OC_Loto_Tool::Update_Loto_Tool_By_Loto_Tool_Img(uid, DOWNLOADED);
        DAO_OC_Personal_Protective_Equipment::Update_Personal_Protective_Equipment_By_Personal_Protective_Equipment_Img(
            uid, DOWNLOADED);
    });
}

// The catalogue group is recognised by its name, which `templates()` copies from the catalogue's
// row. That name must stay equal to `DO_OC_EPI_Group::name`; if they differed, the else branch
// would look for a template header with the catalogue's uid and the catalogue would never be
// marked.
void template_completed(const DO_Repository_Group& group, const QString&) {
    if (group.Repository_group_name == DO_OC_EPI_Group::name)
        DAO_OC_EPI_Group::Update_EPI_Group_By_EPI_Group_Uid(DOWNLOADED);
    else
        DAO_OC_Template_Header::Update_Template_Header_Status_By_Template_Header_Uid(group.Repository_group_uid,
                                                                                     DOWNLOADED);
}

// The group's uid is the report header's uid, as `reports()` set it.
void report_completed(const DO_Repository_Group& group, const QString&) {
    DAO_OC_Report_Header::Update_Report_Header_Status_By_Report_Header_Uid(group.Repository_group_uid, DOWNLOADED);
}

// Matches the steps and the second equipment catalogue against all the stored images once more,
// which also catches rows that were added after their image had been stored.
void manager_closed() {
    Operation_Images::Update_Template_Rows();
    Operation_Images::Update_Personal_Protective_Equipment();
}

} // namespace

// `groups` is handed over as a function, not as a list, so the database is read when the manager
// calls it and not when the sources are built. The named fields must keep the order in which
// `Binary_Source` declares them, or the code does not compile.
std::vector<Binary_Source> operation_files() {
    return {
        {.module = DO_repository::Module::OC_TEMPLATES,
         .database = App_Config::DB_Instruction_Binary,
         .groups = templates,
         .request = request,
         .file_stored = file_stored,
         .group_completed = template_completed,
         .manager_closed = manager_closed},
        {.module = DO_repository::Module::OC_INPROGRESS,
         .database = App_Config::DB_Instruction_Binary,
         .groups = reports,
         .request = request,
         .file_stored = file_stored,
         .group_completed = report_completed,
         .manager_closed = manager_closed},
    };
}
