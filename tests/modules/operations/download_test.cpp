/*
 * Tests how a device downloads, keeps and prunes its operations data (templates, reports, photo
 * records, detector files and the list of mail addresses) against a simulated backend. Most tests
 * of a later download take the same path: a first download fills the device, the test then changes
 * rows on the backend or in the device's own databases, restart() begins a new session, and a
 * second download is compared with what both sides held. Change marks and the pending flags decide
 * the outcome of that second download, so tests set them before the restart. The parameterised
 * fixtures inherit the installed modules and the query helpers from Operation_Download.
 */
#include "support/sync/download_test.h"
#include "modules/assets/module.h"
#include "modules/assets/rows/do_ds_email.h"
#include "modules/documents/module.h"
#include "modules/operations/detector/detector_lists.h"
#include "modules/operations/download/mail_list.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/detector_rows.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/module.h"
#include "net/endpoints.h"
#include "platform/device.h"
#include "sync/binaries/binary_source.h"
#include "sync/binaries/dao_binary.h"
#include "sync/binaries/do_binary.h"
#include "test_model/test_model.h"

#include <QFile>

using enum BV_Module;
using namespace Server_Config;

namespace {

// Installs four modules, since the operations download needs more than its own: templates hang on
// the documents, and the address list is read from the assets' tables. The options reach the
// simulated backend through Download_Test, so a derived fixture can choose another fleet.
struct Operation_Download : Download_Test {
    explicit Operation_Download(const Backend_Options& fleet = {})
        : Download_Test({install_assets, install_documents, install_pending_jobs, install_operations}, fleet) {}

    /// The documents come first: the templates are those published under them.
    [[nodiscard]] bool download_operations(bool first_time) { return download(REP, first_time) && completes(OPC); }

    // Both arguments become part of the SQL text as they stand, so a condition must bring its own
    // quotes. The default condition, 1, holds for every row and so counts the whole table. It is
    // static because parts() calls it without a fixture object.
    static int count(const QString& table, const QString& condition = "1") {
        return operations_db().Scalar<int>("SELECT COUNT(*) FROM " + table + " WHERE " + condition);
    }
    // A file that cannot be opened gives an empty array, just as an empty file does. Comparing the
    // result with content that is not empty therefore also proves that the file exists.
    QByteArray stored_file(const QString& name) const {
        QFile file(device.folders().in_data(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int templates_on_server() { return int(backend.rows("oc_templates").size()); }
    /// The report's header, phases, steps and photo records on the device.
    static std::array<int, 4> parts(const QString& report) {
        // Steps and photo records carry no report uid, so they are reached through their parents:
        // photo to step, step to phase, phase to report. A step whose phase row has gone is thus
        // not counted, whereas a phase is found by its own report_header_uid even without a
        // header.
        return std::array{
            count("DO_OC_Report_Header", "report_header_uid = '" + report + "'"),
            count("DO_OC_Report_Group", "report_header_uid = '" + report + "'"),
            count("DO_OC_Report_Row", "report_group_uid IN (SELECT report_group_uid FROM DO_OC_Report_Group WHERE "
                                      "report_header_uid = '" +
                                          report + "')"),
            count("DO_OC_Report_Row_Photo",
                  "report_row_uid IN (SELECT report_row_uid FROM DO_OC_Report_Row WHERE report_group_uid IN "
                  "(SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = '" +
                      report + "'))"),
        };
    }
    // Finds a report by its status instead of a fixed uid, so that the tests do not depend on the
    // uids in the backend's data.
    QString report_of(const QString& status) {
        return backend.row("oc_reports", "report_status_uid", status)["report_header_uid"].get<QString>();
    }
};

// The second wave can only be asked for once the first has said which templates exist, because the
// request for the steps carries their uids in its body. The test compares those uids with the
// headers stored on the device.
TEST_F(Operation_Download, the_templates_come_in_two_waves_and_name_exactly_the_templates_received) {
    ASSERT_TRUE(download_operations(true));

    const auto asked = backend.requests(OC_Template_Row);
    ASSERT_EQ(asked.size(), 1u);
    std::set<std::string> named;
    const auto body = asked[0].json();
    // Sets make the comparison independent of the order in which the uids were sent or stored. The
    // count against the server then rules out that both sets lack the same template.
    for (const auto& uid : body["template_header_uids"])
        named.insert(uid.get<std::string>());
    std::set<std::string> received;
    for (const QString& uid : texts_of(operations_db(), "SELECT template_header_uid FROM DO_OC_Template_Header"))
        received.insert(uid.toStdString());
    EXPECT_EQ(named, received);
    EXPECT_EQ(int(received.size()), templates_on_server());

    // Every table, and nothing asked twice on a first download.
    for (const QString& path : {OC_Template_Group, OC_Template_Header_Classifcation, OC_Template_Header_Epi,
                                OC_Template_Header_Loto_Tool, OC_Output_Mail_Recipient, OC_Tflite_Model})
        EXPECT_EQ(backend.count(path), 1) << path.toStdString();
    EXPECT_EQ(count("DO_OC_Template_Row"), int(backend.rows("oc_template_rows").size()));
    EXPECT_EQ(count("DO_OC_Report_Header"), 2);
    EXPECT_EQ(count("DO_DS_Output_Mail_Recipient"), 2);

    // An item without a picture has nothing to wait for; one with a picture waits for it.
    EXPECT_EQ(count("DO_OC_Loto_Tool", "loto_tool_img_uid = '' AND repository_status = 3"), 1);
    // Status 2 stands for a picture still to be fetched and 3 for nothing left to fetch. No image
    // has been downloaded at this point, so each item with a picture is still at 2, and so are the
    // item group and all the template headers below.
    EXPECT_EQ(count("DO_OC_Epi", "epi_img_uid <> '' AND repository_status = 2"), 3);
    EXPECT_EQ(count("DO_OC_EPI_Group", "repository_group_status = 2"), 1);
    EXPECT_EQ(count("DO_OC_Template_Header", "repository_group_status = 2"), templates_on_server());

    // The detector's files, and the week's list of addresses.
    EXPECT_EQ(stored_file(DO_Tflite_Model::file_name), Test_Model{}.bytes());
    EXPECT_EQ(stored_file(Do_Tflite_Labels::file_name), "helmet\nharness\ngloves");
    // The mark must have moved off its initial value, or the next download would treat the model
    // as one that the device never had.
    EXPECT_NE(DAO::Get_Changed_At_By_Table_Name("DO_Tflite_Model"), DAO::never_synchronised);
    // The addresses are polled for because the completion that download_operations() reports does
    // not promise that they are stored yet.
    EXPECT_TRUE(eventually([] { return database(Shared::READ_DB_NAME).Table<DO_DS_Email>().Count() > 0; }));
}

// Each round spoils one answer and holds back another, so that completion is tested against both a
// retry and a late answer. The three paths are spoilt in turn, each from a fresh start.
TEST_F(Operation_Download, completes_only_once_every_answer_of_both_waves_is_stored) {
    for (const QString path : {OC_Template_Row, OC_Tflite_Scores, OC_Report_Header}) {
        backend.set_fault(path, Fault::garbage().times(1));
        // While this answer is held the module cannot finish, which gives the test a fixed moment
        // at which to look at has_completed(). Without it, the check below would race with the
        // download.
        backend.set_fault(OC_Template_Header_Epi, Fault::hold());
        start_download(REP, true);
        ASSERT_TRUE(eventually([&] { return backend.held() == 1; })) << path.toStdString();
        EXPECT_FALSE(Sync_Manager::has_completed(OPC));
        backend.release();
        // The spoilt answer is asked for again.
        ASSERT_TRUE(eventually([&] {
            // The clock moves one second at each poll, so the wait before a retry passes in
            // simulated time and the test need not sleep through it.
            device.clock().advance(std::chrono::seconds(1));
            return Sync_Manager::has_completed(OPC);
        })) << path.toStdString();
        // The table whose answer was held must be complete too: completion may not be reported on
        // the strength of the spoilt answer's retry alone.
        EXPECT_EQ(count("DO_OC_Template_Header_Epi"), int(backend.rows("oc_template_epis").size()));
        restart();
    }
}

/// Of the demo fleet, and of the large one.
struct Later_Download : Operation_Download, testing::WithParamInterface<const char*> {
    // GetParam() is static and its value is set before the fixture is constructed, so it can be
    // read here although the WithParamInterface base is initialised after Operation_Download.
    Later_Download() : Operation_Download({.fleet = GetParam()}) {}
};

TEST_P(Later_Download, removes_what_was_disabled_and_keeps_what_is_current) {
    // Past the server's copy of the model, which a large fleet marks later.
    const auto model = Date_Time::parse_any(backend.row("oc_models", "name", "model")["changed_at"].get<QString>());
    ASSERT_TRUE(model);
    // The maximum with a zero span keeps the clock from going backwards. If the model is marked
    // two days ahead, the clock moves two days and a minute; if its mark is already past, the
    // difference is negative and the clock moves one minute.
    device.clock().advance(std::max(*model - Date_Time::now_utc(), Date_Time::Span{}) + std::chrono::minutes(1));
    ASSERT_TRUE(download_operations(true));
    // Waiting here places the first request for the addresses before clear_journal(), so that the
    // single request counted at the end belongs to the second download.
    ASSERT_TRUE(eventually([] { return database(Shared::READ_DB_NAME).Table<DO_DS_Email>().Count() > 0; }));
    const QString mark = DAO::Get_Changed_At_By_Table_Name("DO_Tflite_Model");
    // Copied before the row is disabled, because its uid is needed again after the second
    // download.
    const auto step = backend.rows("oc_template_rows")[0];
    backend.disable("oc_template_rows", step["template_row_uid"]);
    // Taken before the address changes. The same count afterwards, together with one row holding
    // the new address, shows that the row was replaced and not added beside the old one.
    const int recipients = int(backend.rows("oc_mail_recipients").size());
    const auto recipient = backend.rows("oc_mail_recipients")[0];
    backend.change("oc_mail_recipients", recipient["Ds_output_mail_recipient_uid"],
                   {{"Ds_output_mail", "nuevo.jefe@torvale.example"}});
    // A template in use keeps the classifications that it proposes, though the server lists them no more.
    const auto proposal = backend.rows("oc_classifications")[0];
    backend.remove("oc_classifications", proposal["template_header_classification_uid"]);
    // This report is what puts the template in use. It is marked pending because the server does
    // not know it, and a report unknown to the server with nothing to send would be pruned by the
    // next download.
    DO_OC_Report_Header mine;
    mine.report_header_uid = "MINE";
    mine.template_header_uid = proposal["template_header_uid"].get<QString>();
    mine.report_status_uid = Shared::Report_Status_Discharge;
    mine.pending = true;
    operations_db().InsertOrReplace(mine);

    // Every illustration on the device: the templates, replaced whole, still say so afterwards.
    std::vector<DO_Binary> images;
    // Only the uid of each image is filled in, as the test needs the records to be present and not
    // their content. The templates start at status 2, so finding them all at 3 after the second
    // download shows that the status was worked out again from the stored images.
    for (const QString& uid : texts_of(operations_db(), "SELECT template_row_img FROM DO_OC_Template_Row WHERE "
                                                        "template_row_img <> ''"))
        images.emplace_back().Binary_uid = uid;
    operation_files_db().InsertOrReplaceAll(images);

    // Seven whole days make the address list due again, which is why one request for it is
    // expected below. The extra minute keeps the test off the exact boundary.
    device.clock().advance(std::chrono::days(7) + std::chrono::minutes(1));
    restart();
    // From here the journal holds the second download alone; otherwise the request counts below
    // would include those of the first.
    backend.clear_journal();
    ASSERT_TRUE(download_operations(false));

    EXPECT_EQ(operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_OC_Template_Row WHERE template_row_uid = ?",
                                          step["template_row_uid"].get<QString>()),
              0);
    EXPECT_EQ(count("DO_DS_Output_Mail_Recipient"), recipients);
    EXPECT_EQ(count("DO_DS_Output_Mail_Recipient", "Ds_output_mail = 'nuevo.jefe@torvale.example'"), 1);
    EXPECT_EQ(operations_db().Scalar<int>(
                  "SELECT COUNT(*) FROM DO_Template_Header_Classification WHERE template_header_classification_uid = ?",
                  proposal["template_header_classification_uid"].get<QString>()),
              1);
    // The model is current: its file and its mark stay.
    EXPECT_EQ(stored_file(DO_Tflite_Model::file_name), Test_Model{}.bytes());
    EXPECT_EQ(DAO::Get_Changed_At_By_Table_Name("DO_Tflite_Model"), mark);
    EXPECT_EQ(backend.count(JDBC_USER_DS_MAIL), 1);
    EXPECT_EQ(backend.count(OC_Template_Row), 2); // its rows, and those that the server has disabled
    EXPECT_EQ(count("DO_OC_Template_Header", "repository_group_status = 3"), templates_on_server());
}

INSTANTIATE_TEST_SUITE_P(Fleets, Later_Download, testing::Values("demo", "large"));

// Sends a series of files to one device and checks all three stored files after each. The cases
// build on one another: a refused file leaves what the earlier cases stored, and an accepted one
// becomes the expected content of the cases after it, so their order cannot be changed freely.
TEST_F(Operation_Download, a_detector_file_that_the_detector_would_not_take_leaves_the_one_before_it) {
    ASSERT_TRUE(download_operations(true));
    const QByteArray sound_model = Test_Model{}.bytes();
    const QByteArray smaller_model = Test_Model{.height = 160, .width = 160}.bytes();
    const QByteArray labels = stored_file(Do_Tflite_Labels::file_name);
    const QByteArray scores = stored_file(DO_Tflite_Scores::file_name);
    // The pair sits on both sides of the limit: this one has largest_file + 1 bytes, and the next
    // has largest_file - 1 letters and a newline, exactly largest_file. The first must be refused
    // and the second taken, so the limit itself is allowed.
    const QByteArray too_large(Detector_Lists::largest_file + 1, '\n');
    const QByteArray largest = QByteArray(Detector_Lists::largest_file - 1, 'x') + '\n';
    struct Case {
        const char* name;
        const char* file;
        QByteArray sent;
        // What the device must hold after the case, whichever of the three files was sent. A bad
        // file must not disturb the other two.
        QByteArray model, labels, scores; // stored afterwards
    };
    // In the second case, 3 times 1,431,655,782 is 4,294,967,346, which is 2^32 + 50: a product
    // taken in 32 bits would wrap to a harmless-looking 50. The backend also keeps what earlier
    // cases gave it, so the one-channel model is still on offer during the cases with labels and
    // thresholds, and is refused again each time. The last case expects the largest labels because
    // the case before it stored them.
    const Case cases[] = {
        {"a model whose options' root points outside them", "model", Test_Model{.options_root_outside = true}.bytes(),
         sound_model, labels, scores},
        {"a model of 3 detections of 1,431,655,782 classes", "model",
         Test_Model{.max_detections = 3, .max_classes_per_detection = 1'431'655'782}.bytes(), sound_model, labels,
         scores},
        {"a model cut short", "model", sound_model.left(sound_model.size() - 64), sound_model, labels, scores},
        {"a model whose outputs are not a detector's", "model", Test_Model{.cells_only = true}.bytes(), sound_model,
         labels, scores},
        {"a model whose input is not a colour picture", "model", Test_Model{.channels = 1}.bytes(), sound_model, labels,
         scores},
        {"labels one byte past the largest", "labels", too_large, sound_model, labels, scores},
        {"thresholds one byte past the largest", "scores", too_large, sound_model, labels, scores},
        {"labels that are not UTF-8", "labels", "casco\n\xff\xfe\narn\xc3\n", sound_model, labels, scores},
        {"thresholds cut inside a character", "scores", "0.5\n0.5\n0.5\xe2\x80", sound_model, labels, scores},
        {"labels of the largest size", "labels", largest, sound_model, largest, scores},
        {"another sound model", "model", smaller_model, smaller_model, largest, scores},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Base64 carries the bytes unchanged inside JSON text, including those that are not valid
        // UTF-8, and its plain ASCII alphabet makes fromLatin1 exact.
        backend.change("oc_models", c.file, {{"data", QString::fromLatin1(c.sent.toBase64())}});
        // Older than the server's copies, whatever its clock says.
        for (const char* table : {"DO_Tflite_Model", "Do_Tflite_Labels", "DO_Tflite_Scores"})
            DAO::Set_Changed_At_By_Table_Name(table, "2000-01-01 00:00:00");
        restart();
        ASSERT_TRUE(download_operations(false));
        EXPECT_EQ(stored_file(DO_Tflite_Model::file_name), c.model);
        EXPECT_EQ(stored_file(Do_Tflite_Labels::file_name), c.labels);
        EXPECT_EQ(stored_file(DO_Tflite_Scores::file_name), c.scores);
    }
}

TEST_F(Operation_Download, the_technicians_unsent_work_is_neither_overwritten_nor_pruned) {
    ASSERT_TRUE(download_operations(true));
    const auto on_server = backend.rows("oc_report_rows")[0];
    const QString step_uid = on_server["report_row_uid"].get<QString>();
    // The same step now differs on both sides: the device has an unsent comment and the server, a
    // line below, a newer one of its own. The pending flag is what must decide in favour of the
    // device.
    operations_db().Table<DO_OC_Report_Row>().Where_Key(step_uid).Set(
        "pending = 1, report_row_comment = 'Hecho sin conexión', completed = 1");
    backend.change("oc_report_rows", step_uid, {{"report_row_comment", "Del servidor"}});

    // Two reports the server does not know: one with a step still to be sent, one with nothing.
    for (const QString& uid : {"KEEP", "GONE"}) {
        DO_OC_Report_Header header;
        header.report_header_uid = uid;
        header.report_status_uid = Shared::Report_Status_Discharge;
        DO_OC_Report_Group group;
        group.report_group_uid = uid + "-G";
        group.report_header_uid = uid;
        DO_OC_Report_Row row;
        row.report_row_uid = uid + "-R";
        row.report_group_uid = group.report_group_uid;
        // The only difference between the two reports. Neither header is marked pending, so KEEP
        // can survive only if the pruning looks for unsent work down in the steps.
        row.pending = uid == u"KEEP";
        operations_db().InsertOrReplace(header);
        operations_db().InsertOrReplace(group);
        operations_db().InsertOrReplace(row);
    }
    restart();
    ASSERT_TRUE(download_operations(false));

    EXPECT_EQ(DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step_uid)->report_row_comment,
              "Hecho sin conexión");
    EXPECT_TRUE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do("KEEP"));
    EXPECT_FALSE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do("GONE"));
    // Looked up by its own key and not through the report, so a step left behind without its
    // header would be found.
    EXPECT_FALSE(DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid("GONE-R"));
}

TEST_F(Operation_Download, a_disabled_report_goes_whole_unless_it_holds_unsent_work) {
    ASSERT_TRUE(download_operations(true));
    const QString under_way = report_of(Shared::Report_Status_Discharge);
    const QString finished = report_of(Shared::Report_Status_Finished_OK);
    // The finished report's photos are on the device.
    std::vector<DO_Binary> images;
    // The query takes the photo records of all reports, so each record on the device has its
    // image. The count of images at the end relies on this.
    for (const QString& uid : texts_of(operations_db(), "SELECT binary_uid FROM DO_OC_Report_Row_Photo"))
        images.emplace_back().Binary_uid = uid;
    ASSERT_FALSE(images.empty());

    // A step of the report under way answered offline, with its photo.
    const QString step = texts_of(operations_db(),
                                  "SELECT report_row_uid FROM DO_OC_Report_Row WHERE completed = 0 AND "
                                  "report_group_uid IN (SELECT report_group_uid FROM DO_OC_Report_Group WHERE "
                                  "report_header_uid = ?) ORDER BY report_row_order",
                                  under_way)
                             .value(0);
    ASSERT_FALSE(step.isEmpty());
    DO_OC_Report_Row_Photo photo;
    photo.binary_uid = "OFFLINE-PHOTO";
    photo.report_row_uid = step;
    photo.pending = true;
    operations_db().InsertOrReplace(photo);
    images.emplace_back().Binary_uid = photo.binary_uid;
    operation_files_db().InsertOrReplaceAll(images);
    operations_db().Table<DO_OC_Report_Row>().Where_Key(step).Set(
        "pending = 1, completed = 1, photo_uid = 'OFFLINE-PHOTO', report_row_comment = 'Hecho sin conexión'");
    // Counted after the offline photo is added, so that photo is among the parts that must
    // survive.
    const auto under_way_before = parts(under_way);
    ASSERT_GT(under_way_before[3], 0);
    // Makes sure that there is something to lose: without photo records here, the zeros expected
    // at the end would prove less.
    ASSERT_GT(parts(finished)[3], 0);

    // The server disables the whole of the report under way, and only the header of the finished one.
    backend.disable("oc_reports", under_way.toStdString());
    // The parent uids are read from the device: the report's own uid selects its phases, and those
    // phases select its steps. For the finished report the server goes on listing phases and
    // steps, so the device itself must remove them along with the header.
    for (const auto& [table, key, parent, uids] :
         {std::tuple{"oc_report_groups", "report_group_uid", "report_header_uid", QStringList{under_way}},
          std::tuple{"oc_report_rows", "report_row_uid", "report_group_uid",
                     texts_of(operations_db(),
                              "SELECT report_group_uid FROM DO_OC_Report_Group WHERE "
                              "report_header_uid = ?",
                              under_way)}})
        for (const auto& row : backend.rows(table))
            if (uids.contains(row[parent].template get<QString>()))
                backend.disable(table, row[key]);
    backend.disable("oc_reports", finished.toStdString());
    restart();
    ASSERT_TRUE(download_operations(false));

    EXPECT_EQ(parts(under_way), under_way_before) << "kept whole while it holds unsent work";
    const auto answered = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step);
    // A missing step becomes an empty comment, so the test fails here instead of dereferencing
    // nothing.
    EXPECT_EQ(answered ? answered->report_row_comment : QString(), "Hecho sin conexión");
    EXPECT_EQ(parts(finished), (std::array{0, 0, 0, 0})) << "gone whole";
    // All photo records had an image, so the finished report's images must go and exactly as many
    // stay as the report under way has photo records, the offline one included.
    EXPECT_EQ(operation_files_db().Table<DO_Binary>().Count(), under_way_before[3]) << "the finished one's images go";
}

/// A part of a report, by its table on the device, the column that names it, and its table on the server.
struct Report_Part {
    const char* table;
    const char* key;
    const char* on_server;

    // GoogleTest finds this through argument-dependent lookup and prints the table's name in
    // messages; without it, the parameter would appear as raw bytes.
    friend void PrintTo(const Report_Part& part, std::ostream* out) { *out << part.table; }
};

/// What the server disabled while she still had work of its report to send.
struct Kept_For_Unsent_Work : Operation_Download, testing::WithParamInterface<Report_Part> {};

// Runs once for each of the four kinds of part. The first download after the disabling must keep
// the part, and the one after the work is sent must remove it, though nothing changes on the
// server in between.
TEST_P(Kept_For_Unsent_Work, goes_with_the_first_download_after_that_work_is_sent) {
    const auto [table, key, on_server] = GetParam();
    ASSERT_TRUE(download_operations(true));
    // A step with a photo record, and its phase and report.
    const auto photo = operations_db().Table<DO_OC_Report_Row_Photo>().FirstOrDefault();
    ASSERT_TRUE(photo);
    const QString step = photo->report_row_uid;
    const QString group = texts_of(operations_db(),
                                   "SELECT report_group_uid FROM DO_OC_Report_Row WHERE "
                                   "report_row_uid = ?",
                                   step)
                              .value(0);
    const QString report = texts_of(operations_db(),
                                    "SELECT report_header_uid FROM DO_OC_Report_Group WHERE "
                                    "report_group_uid = ?",
                                    group)
                               .value(0);
    ASSERT_FALSE(report.isEmpty());
    // The parameter names only a table, so the uid is chosen here. All four uids lie on one line
    // from report to photo, so the pending step belongs to the report of whichever part is
    // disabled.
    const std::map<QString, QString> uids{{"DO_OC_Report_Header", report},
                                          {"DO_OC_Report_Group", group},
                                          {"DO_OC_Report_Row", step},
                                          {"DO_OC_Report_Row_Photo", photo->binary_uid}};
    const QString uid = uids.at(table);
    const QString held = QString(key) + " = '" + uid + "'";

    // Her step waits to be sent, as where the disk refused to record its answer; meanwhile the server disables the
    // part, and the answer to a send of hers gives the device the server's moment of it.
    operations_db().Table<DO_OC_Report_Row>().Where_Key(step).Set("pending = 1");
    backend.disable(on_server, uid.toStdString());
    // Read back after the disabling, so that the device's row gets exactly the moment the server
    // has for it. A comparison of changed_at alone then no longer tells the two apart.
    const QString disabled_at = backend.row(on_server, key, uid)["changed_at"].get<QString>();
    // Table and column names cannot be bound as SQL parameters, so they are put into the text,
    // while the two values are bound.
    operations_db().Execute(QString("UPDATE %1 SET changed_at = ? WHERE %2 = ?").arg(table, key), disabled_at, uid);
    restart();
    ASSERT_TRUE(download_operations(false));
    // An assertion, because the zero expected at the end means something only if the part was
    // still there after this download.
    ASSERT_EQ(count(table, held), 1) << "kept while the report holds unsent work";

    operations_db().Table<DO_OC_Report_Row>().Where_Key(step).Set("pending = 0"); // her step has gone
    restart();
    ASSERT_TRUE(download_operations(false));
    EXPECT_EQ(count(table, held), 0);
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, which these table
// names satisfy.
INSTANTIATE_TEST_SUITE_P(Parts, Kept_For_Unsent_Work,
                         testing::Values(Report_Part{"DO_OC_Report_Header", "report_header_uid", "oc_reports"},
                                         Report_Part{"DO_OC_Report_Group", "report_group_uid", "oc_report_groups"},
                                         Report_Part{"DO_OC_Report_Row", "report_row_uid", "oc_report_rows"},
                                         Report_Part{"DO_OC_Report_Row_Photo", "binary_uid", "oc_report_photos"}),
                         [](const auto& part) { return std::string(part.param.table); });

TEST_F(Operation_Download, an_image_that_a_full_disk_kept_after_its_record_went_goes_with_the_next_download) {
    ASSERT_TRUE(download_operations(true));
    // One whose record is gone, and one whose record has come back since.
    std::vector<DO_Binary> images(2);
    // LEFT has no photo record and the other uid has one. Both are entered in DO_OC_Image_Left, so
    // the download must check each entry against the records before it deletes an image.
    images[0].Binary_uid = "LEFT";
    images[1].Binary_uid = texts_of(operations_db(), "SELECT binary_uid FROM DO_OC_Report_Row_Photo").value(0);
    ASSERT_FALSE(images[1].Binary_uid.isEmpty());
    operation_files_db().InsertOrReplaceAll(images);
    for (const DO_Binary& image : images)
        operations_db().Execute("INSERT INTO DO_OC_Image_Left (binary_uid) VALUES (?)", image.Binary_uid);
    restart();
    ASSERT_TRUE(download_operations(false));

    EXPECT_FALSE(DAO_Binary::Has_Binary("LEFT", App_Config::DB_Instruction_Binary));
    EXPECT_TRUE(DAO_Binary::Has_Binary(images[1].Binary_uid, App_Config::DB_Instruction_Binary));
    // The list is emptied for both entries, including the one whose image stays; an entry left
    // over could cost that image its place later, once its record goes.
    EXPECT_EQ(count("DO_OC_Image_Left"), 0);
}

/// Thrown away from its cell, or with all the others.
struct Thrown_Away : Operation_Download, testing::WithParamInterface<bool> {};

TEST_P(Thrown_Away, a_sent_report_that_she_threw_away_stays_away_though_the_server_serves_it_whole_again) {
    ASSERT_TRUE(download_operations(true));
    const QString finished = report_of(Shared::Report_Status_Finished_OK);
    const QString under_way = report_of(Shared::Report_Status_Discharge);
    ASSERT_GT(parts(finished)[3], 0);
    const auto under_way_before = parts(under_way);
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(finished);
    // Confirms that the application would let her delete this report, so the deletion below is one
    // that can really happen.
    ASSERT_TRUE(header && DAO_OC::Is_Deletable(*header));

    // Both ways of deleting must leave the same memory of the deletion behind, since the
    // expectations after the download do not depend on the parameter.
    if (GetParam())
        Operation_Work::remove_sent(finished);
    else
        DAO_OC::Delete_OC_By_Report_Header_Status(Shared::Report_Status_Finished_OK);
    ASSERT_EQ(parts(finished), (std::array{0, 0, 0, 0}));

    // A later download from marks before the report, as after a stop between her upload and the download that
    // followed it: the server serves every part of it again.
    for (const char* table : {"DO_OC_Report_Group", "DO_OC_Report_Row", "DO_OC_Report_Row_Photo"})
        DAO::Set_Changed_At_By_Table_Name(table, DAO::never_synchronised);
    restart();
    ASSERT_TRUE(download_operations(false));
    // Phases are counted by report_header_uid alone, so a phase that came back without its header
    // would show up in the second number.
    EXPECT_EQ(parts(finished), (std::array{0, 0, 0, 0}));
    // The marks were reset for whole tables, so the other report's parts are served again as well;
    // they must be neither lost nor doubled.
    EXPECT_EQ(parts(under_way), under_way_before);
}

INSTANTIATE_TEST_SUITE_P(Deletes, Thrown_Away, testing::Bool(),
                         [](const auto& info) { return info.param ? "from_its_cell" : "with_all"; });

TEST_F(Operation_Download, the_list_of_addresses_is_asked_for_once_a_week_or_when_its_date_cannot_be_read) {
    using namespace std::chrono;
    // Read once, so that all the cases are measured from the same moment.
    const Date_Time now = Date_Time::now_utc();
    const auto mark = [](const Date_Time& moment, const QString& format = "yyyy-MM-dd HH:mm:ss") {
        return moment.to_string(format);
    };
    // Age counts in whole days. Seven days less one second is 6 days, 23:59:59, which makes six
    // whole days and is not due; seven days exactly is due. Marks with milliseconds must be read
    // as well, and text that is no date counts as due, so that the device cannot get stuck with a
    // list it never renews.
    const std::pair<QString, bool> cases[] = {
        {mark(now - days(1)), false},
        {mark(now - days(7) + seconds(1)), false}, // whole days
        {mark(now - days(7)), true},
        {mark(now - days(1), "yyyy-MM-dd HH:mm:ss.fff"), false},
        {mark(now - days(8), "yyyy-MM-dd HH:mm:ss.fff"), true},
        {"ayer", true},
        {"", true},
    };
    for (const auto& [stored, due] : cases) {
        DAO::Set_Changed_At_By_Table_Name("DO_DS_Email", stored);
        EXPECT_EQ(Operation_Mail_List::is_due(), due) << stored.toStdString();
    }

    // A date that cannot be read is replaced by one that can, once the list is stored.
    ASSERT_TRUE(download_operations(true));
    ASSERT_TRUE(eventually([] { return !Operation_Mail_List::is_due(); }));
    DAO::Set_Changed_At_By_Table_Name("DO_DS_Email", "2026-13-45 99:99:99");
    // The first login finds the unreadable date and asks for the list; the second finds the date
    // stored by the first and must not ask.
    for (int login = 0; login < 2; ++login) {
        restart();
        ASSERT_TRUE(download_operations(false));
        ASSERT_TRUE(eventually([] { return !Operation_Mail_List::is_due(); }));
    }
    // One request comes from the first download and one from the first login after the unreadable
    // date.
    EXPECT_EQ(backend.count(JDBC_USER_DS_MAIL), 2);
}

} // namespace

namespace {

TEST_F(Operation_Download, each_template_and_the_catalogues_are_a_group_of_images_to_download) {
    ASSERT_TRUE(download_operations(true));
    const Binary_Source* templates = Binary_Source::of(DO_repository::Module::OC_TEMPLATES);
    const Binary_Source* reports = Binary_Source::of(DO_repository::Module::OC_INPROGRESS);
    ASSERT_TRUE(templates && reports);
    const Download_Groups groups = templates->groups();
    // One group for each template and one more, placed last, for the pictures of tools and items.
    ASSERT_EQ(int(groups.size()), templates_on_server() + 1);
    const DO_Repository_Group& catalogue = *groups.back();
    EXPECT_EQ(catalogue.Repository_group_name, "LOTO - EPIS");
    EXPECT_EQ(catalogue.Dic_repositorys_status.size(), 5); // two tools and three items have pictures
    EXPECT_EQ(int(reports->groups().size()), 2);

    // Once every image of a group is stored, its rows and the group say so.
    const DO_Repository_Group& first = *groups.front();
    // Each image is reported first and the group only afterwards, the order in which a real
    // download would finish them.
    for (const auto& [uid, status] : first.Dic_repositorys_status)
        templates->file_stored(uid);
    templates->group_completed(first, {});
    // One header at 3 shows that completing this group left the other templates waiting.
    EXPECT_EQ(count("DO_OC_Template_Header", "repository_group_status = 3"), 1);
    EXPECT_EQ(count("DO_OC_Template_Row", "template_row_img <> '' AND repository_status = 3"),
              first.Dic_repositorys_status.size());
}

} // namespace
