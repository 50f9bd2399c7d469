/*
 * Follows a PPE check from record_ppe_check to the server: its photo, the photo's record, the
 * check, its items and two mails. The order matters throughout: the record waits for the photo,
 * the check for the photo and the report's number, the items for the check's answer, and the mails
 * until their placeholders can be filled in. The fixture signs in and downloads; the tests then
 * take away the signal, hold or spoil an answer or fill the disk, and resend until nothing is
 * left. The last test calls the mail rules directly, without a session.
 */
#include "core/shared.h"
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rules/ppe_mails.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/operations/upload/unsent_operation_work.h"
#include "modules/pending_jobs/module.h"
#include "net/endpoints.h"
#include "net/server_config.h"
#include "net/unsent/unsent_work.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/operations/lock_out_report.h"
#include "support/session/test_session.h"
#include "sync/binaries/dao_binary.h"
#include "sync/module.h"

#include <QFile>

using namespace Server_Config;
using namespace std::chrono_literals;

namespace {

// The mails show a work order filled up with zeros to ten characters, so this one appears as
// 0004200001.
const QString valid_order = "4200001";
const QByteArray photo = QByteArray("the technician in full gear").toBase64();

/// The subjects' first word, which names the back end of the build but in production.
const QString kel = [] {
    switch (Server_Config::enviroment) {
    case Server_Config::Enviroment::DEV: return QString("KEL-DEV:");
    case Server_Config::Enviroment::PRE: return QString("KEL-PRE:");
    case Server_Config::Enviroment::PRO: break;
    }
    // Reached for production, whose case breaks out of the switch instead of returning.
    return QString("KEL:");
}();

/// Lucía, signed in, with everything downloaded, about to check her equipment.
struct PPE_Check_Upload : testing::Test, Test_Session {
    PPE_Check_Upload()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations}}) {
        download_all();
        drain();
        // Drops the requests of signing in and downloading, so that the counts in the tests start
        // from zero.
        backend.clear_journal();
    }

    // The work order and the technician can be chosen because both are shown in the mails, where
    // they decide the verdict and show whether typed text is escaped.
    QString create(const QString& workorder_code = valid_order, const QString& technician = "Ferrer, Lucía (LFERRER)") {
        Operation_Work::New_Report report = Lock_Out::of_hers(backend);
        report.workorder_code = workorder_code;
        report.technician = technician;
        return Operation_Work::create(report);
    }

    /// Every detectable item found but the gloves, which are justified.
    static Operation_Work::PPE_Check gloves_missing() {
        // The detector's lines leave out the gloves, to agree with the item marked below. The
        // justification holds angle brackets and an ampersand on purpose: the check must carry
        // them as typed, the mail escaped.
        Operation_Work::PPE_Check check{.photo = photo,
                                        .detector_results = {"helmet 0.97", "harness 0.91"},
                                        .justification_type = "Equipo en reparación",
                                        .justification = "Guantes <de> repuesto & en camino"};
        for (const DO_OC_Epi& item : operations_db().Table<DO_OC_Epi>().ToList()) {
            VDO_OC_Epi listed;
            static_cast<DO_OC_Epi&>(listed) = item;
            // 2 marks an item as not found and 1 as found; the server is later given OK for the
            // found ones.
            listed.detection_Status = item.tag_digital_hub == u"gloves" ? 2 : 1;
            check.items.push_back(listed);
        }
        return check;
    }

    static int unsent() { return IH_OC_Sender::Counter_OC_Requests(); }
    static std::optional<DO_OC_Report_Header> header(const QString& uid) {
        return DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(uid);
    }
    static std::vector<DO_DS_Send_Email> mails_of(const QString& report) {
        return operations_db().Table<DO_DS_Send_Email>().Where("Report_Header_Uid = ?", report).ToList();
    }
    // To be used for a check that is stored, since the result of Find is dereferenced.
    static DO_DS_Verification stored_check(const QString& uid) {
        return *operations_db().Find<DO_DS_Verification>(uid);
    }

    // One round: send_all starts what is waiting in this module, and drain lets it finish, so that
    // a test can count straight afterwards.
    void resend() {
        Unsent::send_all(Shared::modules::OC, Send_Occasion::resend);
        drain();
    }
    // One round may not be enough, because an answer can set further work free, as the report's
    // number does for the check. After six rounds it gives up without failing, so the callers
    // check the result themselves.
    void resend_until_sent() {
        for (int round = 0; round < 6 && unsent() > 0; ++round)
            resend();
    }
    /// The mail that the server was given with that subject's beginning.
    nlohmann::json server_mail(const QString& subject_start) {
        for (const auto& mail : backend.rows("oc_ppe_mails"))
            if (QString::fromStdString(mail["email_subject"].get<std::string>()).startsWith(subject_start))
                return mail;
        // Marks the test as failed without leaving it, so a value still has to be returned.
        ADD_FAILURE() << "no mail " << subject_start.toStdString();
        return {};
    }
    static QString text(const nlohmann::json& value) { return QString::fromStdString(value.get<std::string>()); }
};

TEST_F(PPE_Check_Upload, a_check_made_offline_goes_once_the_report_has_its_number_and_its_mails_are_filled_in) {
    struct Case {
        QString typed;
        QString work_order; ///< as the mails show it
    };
    const Case cases[] = {
        {valid_order, "0004200001 (Correcta)"},
        {"<b>7&", "00000&lt;b&gt;7&amp; (Incorrecta)"}, // typed by hand, and unknown to Maximo
    };
    for (const Case& c : cases) {
        // Both cases run in one session, so the mails and requests of the first are cleared;
        // otherwise the expected two mails and one check would add up over the cases.
        backend.clear("oc_ppe_mails");
        backend.clear_journal();
        device.set_online(false);
        const QString report = create(c.typed, "Ferrer & <Hijos>");
        const QString check = Operation_Work::record_ppe_check(report, gloves_missing());
        ASSERT_EQ(mails_of(report).size(), 2U);
        // Offline, neither the report's number nor the verdict on its work order is known, so both
        // placeholders must still be in each body.
        for (const DO_DS_Send_Email& mail : mails_of(report))
            EXPECT_TRUE(mail.Email_Body.contains(DO_DS_Send_Email::header_id_placeholder) &&
                        mail.Email_Body.contains(DO_DS_Send_Email::work_order_placeholder));
        // After the restart, what is sent has to come from what was stored on the device and not
        // from objects left in memory.
        restart();
        sign_in();
        device.set_online(true);
        device.clock().advance(6s);
        resend_until_sent();

        const SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(unsent(), 0);
        // The number stays 0 until the server has acknowledged the report's header.
        const int number = header(report)->report_header_id;
        ASSERT_NE(number, 0);
        // The check went once, with the number, behind its photo; its items behind it.
        EXPECT_EQ(backend.count(OC_Verification_EPI), 1);
        const auto on_server = backend.row("oc_ppe_checks", "kel_ds_verification_uid", check);
        EXPECT_EQ(on_server["report_header_id"], number);
        EXPECT_EQ(on_server["verification_result"], "KO");
        EXPECT_EQ(on_server["justification"], "Guantes <de> repuesto & en camino");
        EXPECT_EQ(backend.file(text(on_server["epi_validation_photo_uid"])), QByteArray::fromBase64(photo));
        // An OK adds 1 and anything else 100, so two items found and one not give 1 + 1 + 100 =
        // 102. A lost item or a wrong result gives another sum.
        int found = 0;
        for (const auto& item : backend.rows("oc_ppe_items"))
            if (text(item["kel_ds_verification_uid"]) == check)
                found += item["verification_epi_result"] == "OK" ? 1 : 100;
        EXPECT_EQ(found, 102) << "helmet and harness found, the gloves not";
        EXPECT_FALSE(stored_check(check).pending);

        ASSERT_EQ(backend.rows("oc_ppe_mails").size(), 2U);
        // Both subjects end in the report's number, so finding the mails this way also shows that
        // their subjects were filled in.
        const auto results = server_mail(kel + " Resultado validación EPIs - OPC " + QString::number(number));
        const auto missing = server_mail(kel + " Validación EPIs NO encontradas – OPC " + QString::number(number));
        EXPECT_EQ(results["email_senders"], "prevencion@torvale.example;jefe.parque@torvale.example");
        EXPECT_EQ(missing["email_senders"],
                  "carmen.robles@torvale.example;elena.navarro@torvale.example;prevencion@torvale.example");
        for (const auto* mail : {&results, &missing}) {
            const QString body = text((*mail)["email_body"]);
            // Four asterisks open the placeholder of the work order, so a body that still holds
            // them was not filled in.
            EXPECT_FALSE(body.contains("****")) << body.toStdString();
            EXPECT_TRUE(body.contains(c.work_order)) << body.toStdString();
            EXPECT_TRUE(body.contains(QString::number(number))) << body.toStdString();
            // Both sides are decoded, so that the pictures are compared and not the way in which
            // their base64 is written.
            EXPECT_EQ(QByteArray::fromBase64(text((*mail)["files"][0]["data"]).toUtf8()),
                      QByteArray::fromBase64(photo));
        }
        const QString justification = text(missing["email_body"]);
        // The body is HTML, so the typed name and justification must appear escaped in it,
        // although the check above carried the same justification unchanged.
        EXPECT_TRUE(justification.contains("Ferrer &amp; &lt;Hijos&gt;"));
        EXPECT_TRUE(justification.contains("Guantes &lt;de&gt; repuesto &amp; en camino"));
        EXPECT_TRUE(justification.contains("<li>Guantes dieléctricos</li>"));
        // The helmet was found, so it has no place in the mail about what is missing.
        EXPECT_FALSE(justification.contains("Casco"));
        // The detector's log goes with the results, and is then no longer kept.
        const QString log = "ResultsFromTensor_" + check + ".txt";
        // The photo is the first file of both mails and the log the second of the results alone,
        // which is why the other mail must have exactly one file.
        EXPECT_EQ(results["files"][1]["name"], log.toStdString());
        EXPECT_EQ(QByteArray::fromBase64(text(results["files"][1]["data"]).toUtf8()), "helmet 0.97\nharness 0.91");
        EXPECT_FALSE(QFile::exists(device.folders().in_data(log)));
        EXPECT_EQ(missing["files"].size(), 1U);
        for (const DO_DS_Send_Email& mail : mails_of(report))
            EXPECT_FALSE(mail.IsPending);
    }
}

TEST_F(PPE_Check_Upload, a_check_made_before_the_header_is_acknowledged_waits_for_its_number) {
    // Holding this answer leaves the device online with a report that has no number yet, which
    // being offline could not show.
    backend.set_fault(OC_Create_Multiple_Report_Header, Fault::hold_answer());
    const QString report = create();
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    const QString check = Operation_Work::record_ppe_check(report, gloves_missing());
    ASSERT_TRUE(eventually([&] { return backend.count(OC_Verification_Photo) == 1; }))
        << "the photo's record needs none";
    // The photo and its record are through by now, so the number is the one thing that the check
    // still waits for.
    EXPECT_EQ(backend.count(OC_Verification_EPI), 0) << "a check without the report's number";
    backend.release();
    drain();
    resend_until_sent();
    EXPECT_EQ(backend.count(OC_Verification_EPI), 1);
    EXPECT_EQ(backend.row("oc_ppe_checks", "kel_ds_verification_uid", check)["report_header_id"],
              header(report)->report_header_id);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(PPE_Check_Upload, a_photo_that_the_server_renames_is_named_so_by_its_record_its_check_and_its_mails) {
    // With this setting the server keeps a picture under a uid of its own, here the sent one with
    // -S added.
    backend.put("oc_settings", {{"name", "rekey_images"}, {"on", true}});
    const QString report = create();
    drain();
    // The number must be known beforehand, so that the check is not held back for a reason other
    // than the photo.
    ASSERT_NE(header(report)->report_header_id, 0);
    const QString check = Operation_Work::record_ppe_check(report, gloves_missing());
    // The name that the device gave, read before the resend so that the later requests can be
    // searched for it.
    const QString local = stored_check(check).epi_validation_photo_uid;
    resend_until_sent();

    const QString renamed = local + "-S";
    EXPECT_EQ(backend.row("oc_ppe_checks", "kel_ds_verification_uid", check)["epi_validation_photo_uid"],
              renamed.toStdString());
    ASSERT_EQ(backend.rows("oc_ppe_photos").size(), 1U);
    EXPECT_EQ(backend.rows("oc_ppe_photos")[0]["binary_uid"], renamed.toStdString());
    // The closing quote is part of the search because the new uid begins with the old one: P-S
    // contains P, but not P followed by a quote. The upload itself is passed over, as it is the
    // request that rightly carries the old name.
    for (const auto& request : backend.requests())
        if (request.path != OC_Create_Binary_Raw)
            EXPECT_FALSE(request.body.contains((local + '"').toUtf8())) << request.path.toStdString();
    // The device's own copy takes the new name too, so that it can still be found by the uid that
    // the check now holds.
    EXPECT_TRUE(DAO_Binary::Has_Binary(renamed, App_Config::DB_Instruction_Binary));
    EXPECT_EQ(unsent(), 0);
}

TEST_F(PPE_Check_Upload, a_full_service_user_sends_no_work_order_check_and_the_mails_go) {
    Shared::full_Service_Rol = true;
    // Not the valid order used elsewhere. The mails below call it correct all the same, because
    // for this role no verdict is asked of the server.
    const QString report = create("9999999");
    drain();
    Operation_Work::record_ppe_check(report, gloves_missing());
    resend_until_sent();
    // One more round when everything has gone, to show that a later resend does not ask for the
    // work order check either.
    resend();
    EXPECT_EQ(backend.count(OC_OT_Validation), 0);
    EXPECT_EQ(backend.count(OC_Verification_EPI), 1);
    ASSERT_EQ(backend.rows("oc_ppe_mails").size(), 2U);
    for (const auto& mail : backend.rows("oc_ppe_mails"))
        EXPECT_TRUE(text(mail["email_body"]).contains("0009999999 (Correcta)"));
    EXPECT_EQ(header(report)->report_status_uid, Shared::Report_Status_Discharge) << "never reopened";
    EXPECT_EQ(unsent(), 0);
}

TEST_F(PPE_Check_Upload, what_waits_for_a_report_that_is_gone_is_not_counted) {
    device.set_online(false);
    const QString report = create();
    Operation_Work::record_ppe_check(report, gloves_missing());
    // Taken while the report is still stored, so that the comparison below shows that the deletion
    // itself lowered the count.
    const int with_report = unsent();
    DAO_OC::Delete_OC_By_Report_Header_Uid(report);
    // The photo and its record still go; the check, its items and the mails would wait for ever.
    const int photo_and_record = 2;
    EXPECT_LT(unsent(), with_report);
    EXPECT_EQ(unsent(), photo_and_record);
    // The counts of the separate kinds must add up to the same 2 as the total counter, or the list
    // of waiting work would disagree with its sum.
    int listed = 0;
    for (const Unsent_Kind& kind : unsent_operation_work().kinds)
        listed += kind.count();
    EXPECT_EQ(listed, photo_and_record);
    device.set_online(true);
    device.clock().advance(6s);
    resend_until_sent();
    EXPECT_EQ(unsent(), 0);
    // The check and the mails had no report left to take a number from, so they are not sent even
    // when the signal is back.
    EXPECT_EQ(backend.count(OC_Verification_EPI), 0);
    EXPECT_EQ(backend.count(send_Ds_Email), 0);
}

TEST_F(PPE_Check_Upload, a_failed_photo_waits_for_the_next_resend_and_its_record_with_it) {
    const QString report = create();
    drain();
    backend.set_fault(OC_Create_Binary_Raw, Fault::fail());
    Operation_Work::record_ppe_check(report, gloves_missing());
    drain();
    // This one is the failed attempt. The resend after the fault is cleared adds the second, which
    // makes the 2 expected below.
    EXPECT_EQ(backend.count(OC_Create_Binary_Raw), 1) << "not posted again at once";
    EXPECT_EQ(backend.count(OC_Verification_Photo), 0);
    // The report already has its number here, so it is the missing photo that holds the check
    // back.
    EXPECT_EQ(backend.count(OC_Verification_EPI), 0);
    EXPECT_GT(unsent(), 0);
    backend.clear_faults();
    resend_until_sent();
    EXPECT_EQ(backend.count(OC_Create_Binary_Raw), 2);
    EXPECT_EQ(backend.count(OC_Verification_Photo), 1);
    EXPECT_EQ(backend.count(OC_Verification_EPI), 1);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(PPE_Check_Upload, a_mail_goes_without_what_is_no_longer_on_the_device_and_with_an_empty_log) {
    struct Case {
        const char* lost;
        size_t files;
        bool detected = true; ///< without the detector, or with nothing found, its log is empty
    };
    // The results mail normally carries two files, photo and log. Losing either leaves 1 and
    // losing both leaves 0, while an empty detector result still counts as a file and leaves 2.
    for (const Case c : {Case{"photo", 1}, Case{"log", 1}, Case{"both", 0}, Case{"nothing", 2, false}}) {
        backend.clear("oc_ppe_mails");
        device.set_online(false);
        const QString report = create();
        Operation_Work::PPE_Check made = gloves_missing();
        if (!c.detected)
            made.detector_results.clear();
        const QString check = Operation_Work::record_ppe_check(report, made);
        const QString log = "ResultsFromTensor_" + check + ".txt";
        // The photo is a row among the binaries and the log a file in the data folder, so each is
        // removed in its own way, still offline and before the mails can go. lost is a plain
        // character pointer, and the std::string makes the comparison one of text.
        if (c.lost == std::string("photo") || c.lost == std::string("both"))
            DAO_Binary::Delete_Binary_By_Binary_Uid(stored_check(check).epi_validation_photo_uid,
                                                    App_Config::DB_Instruction_Binary);
        if (c.lost == std::string("log") || c.lost == std::string("both"))
            QFile::remove(device.folders().in_data(log));
        device.set_online(true);
        device.clock().advance(6s);
        resend_until_sent();
        const SCOPED_TRACE(c.lost);
        const auto results = server_mail(kel + " Resultado");
        // An assertion and not an expectation, because the code below reads the second file by its
        // index.
        ASSERT_EQ(results["files"].size(), c.files);
        if (!c.detected) {
            EXPECT_EQ(results["files"][1]["name"], log.toStdString());
            EXPECT_EQ(results["files"][1]["data"], "");
        }
        // A lost attachment must not leave the mail waiting: it counts as sent without it.
        EXPECT_EQ(operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_DS_Send_Email WHERE IsPending = 1"), 0);
    }
}

TEST_F(PPE_Check_Upload, only_an_ok_from_the_server_sends_a_mail) {
    const QString report = create();
    drain();
    // The request succeeds and its answer even says ok, but not in the form that is accepted, so
    // both mails must stay pending although each has been posted.
    backend.set_fault(send_Ds_Email, Fault::answer(R"({"Response":"ok"})").always());
    Operation_Work::record_ppe_check(report, gloves_missing());
    drain();
    EXPECT_EQ(backend.count(send_Ds_Email), 2);
    EXPECT_EQ(operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_DS_Send_Email WHERE IsPending = 1"), 2);
    backend.clear_faults();
    resend_until_sent();
    EXPECT_EQ(backend.rows("oc_ppe_mails").size(), 2U);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(PPE_Check_Upload, what_the_server_took_while_the_disk_was_full_goes_once_and_is_marked_once_there_is_room) {
    const QString report = create();
    drain();
    // Without the number the check would wait for it, and its answer could not be among those held
    // below.
    ASSERT_NE(header(report)->report_header_id, 0);
    // Every answer of the check comes while the disk is full.
    for (const char* path : {OC_Verification_Photo, OC_Verification_EPI, OC_Verification_ALl_EPIS, send_Ds_Email})
        backend.set_fault(path, Fault::hold_answer().always());
    const QString check = Operation_Work::record_ppe_check(report, gloves_missing());
    // The items go once the check is answered, so on the full disk too.
    ASSERT_TRUE(eventually([&] { return backend.held() == 4; })) << backend.held();
    // Adds up what is still marked as unsent in the four tables that a check writes to: mails,
    // checks, items and photo records.
    const auto pending = [&] {
        return operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_DS_Send_Email WHERE IsPending = 1") +
               operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_DS_Verification WHERE pending = 1") +
               operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_DS_Verification_Epi WHERE pending = 1") +
               operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_EPI_Photo_Metadata WHERE pending = 1");
    };
    const QString log = device.folders().in_data("ResultsFromTensor_" + check + ".txt");
    {
        const Captured_Errors errors;
        const Full_Disk full;
        // The faults go before the answers are released; otherwise the items, posted when the
        // check's answer arrives, would be held in their turn.
        backend.clear_faults();
        backend.release();
        drain();
        // Two mails, one check, three items and one photo record make 7: the server has them all,
        // yet the device still shows them as pending.
        EXPECT_EQ(pending(), 2 + 1 + 3 + 1) << "no mark could be written";
        // The rows still say pending during these two rounds, so going by them alone would post
        // everything again. The counts after the block show that nothing goes twice.
        resend();
        resend();
    }
    EXPECT_EQ(backend.count(send_Ds_Email), 2);
    EXPECT_EQ(backend.count(OC_Verification_EPI), 1);
    EXPECT_EQ(backend.count(OC_Verification_ALl_EPIS), 1);
    EXPECT_EQ(backend.count(OC_Verification_Photo), 1);
    EXPECT_TRUE(QFile::exists(log)) << "kept until the mail that carries it is marked";

    // With room on the disk the missing marks are written, and the log is removed now that its
    // mail is marked. The counts of mails and checks stay as they were, so this round does not
    // post them again.
    resend();
    EXPECT_EQ(pending(), 0);
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_EQ(backend.count(send_Ds_Email), 2);
    EXPECT_EQ(backend.rows("oc_ppe_mails").size(), 2U);
    EXPECT_EQ(backend.count(OC_Verification_EPI), 1);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(PPE_Check_Upload, a_check_without_its_photo_is_refused_and_stores_nothing) {
    const QString report = create();
    Operation_Work::PPE_Check check = gloves_missing();
    check.photo.clear();
    EXPECT_THROW(Operation_Work::record_ppe_check(report, check), std::invalid_argument);
    // The refusal has to come before the first write: neither the check nor its mails nor the
    // picture may be left behind.
    EXPECT_EQ(operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_DS_Verification"), 0);
    EXPECT_EQ(operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_DS_Send_Email"), 0);
    EXPECT_EQ(operation_files_db().Scalar<int>("SELECT COUNT(*) FROM DO_Binary"), 0);
}

TEST_F(PPE_Check_Upload, an_items_answer_clears_what_it_names_or_all_when_it_is_empty) {
    const QString report = create();
    drain();
    for (const bool empty : {true, false}) {
        // Without a signal the items stay on the device until the prepared answer is in place.
        device.set_online(false);
        const QString check = Operation_Work::record_ppe_check(report, gloves_missing());
        const std::vector<QString> items = operations_db().Query<QString>(
            "SELECT kel_ds_verification_epi_uid FROM DO_DS_Verification_Epi WHERE kel_ds_verification_uid = ?", check);
        ASSERT_EQ(items.size(), 3U);
        // The empty list clears all three items. The other answer names the second item alone, so
        // the first and the third stay pending, which gives the 2 expected below.
        backend.set_fault(OC_Verification_ALl_EPIS,
                          Fault::answer(empty ? "[]" : R"([{"kel_ds_verification_epi_uid":")" + items[1] + R"("}])"));
        device.set_online(true);
        device.clock().advance(6s);
        resend();
        const int left = operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_DS_Verification_Epi WHERE pending = 1");
        EXPECT_EQ(left, empty ? 0 : 2) << empty;
        backend.clear_faults();
        // The items that the answer did not name go in a later round, so a partial answer delays
        // them and does not lose them.
        resend_until_sent();
        EXPECT_EQ(unsent(), 0);
    }
}

TEST(PPE_Mails, the_subjects_name_the_report_and_only_a_settled_check_fills_the_work_order) {
    // True gives the subject of the results and false that of the equipment not found. A number of
    // 0 is written as it stands.
    EXPECT_EQ(PPE_Mails::subject(true, 7001), kel + " Resultado validación EPIs - OPC 7001");
    EXPECT_EQ(PPE_Mails::subject(false, 0), kel + " Validación EPIs NO encontradas – OPC 0");
    // The first four states are settled and replace the placeholder, two as correct and two as
    // incorrect. Waiting, offline and empty leave it in place, so that the mail can still be
    // filled in when the verdict comes.
    const std::pair<const char*, const char*> states[] = {
        {"CORRECT", "A&amp;B (Correcta)"},
        {"FULL_SERVICE_ROL", "A&amp;B (Correcta)"},
        {"INCORRECT", "A&amp;B (Incorrecta)"},
        {"ERROR_NO_CONTROLED", "A&amp;B (Incorrecta)"},
        {"WAITING", "****REPLACEOT****"},
        {"OFFLINE", "****REPLACEOT****"},
        {"", "****REPLACEOT****"},
    };
    for (const auto& [state, shown] : states) {
        DO_OC_Report_Header header;
        // Three characters with an ampersand: the expected text is escaped but has no leading
        // zeros, so filling up to ten characters is not done by fill_work_order.
        header.workorder_code = "A&B";
        header.validation_state = state;
        DO_DS_Send_Email mail;
        mail.Email_Body = "OT: ****REPLACEOT****";
        PPE_Mails::fill_work_order(mail, header);
        EXPECT_EQ(mail.Email_Body, QString("OT: ") + shown) << state;
    }
}

} // namespace
