/*
 * Checks which captured content is removed from the device and which stays, in the binary
 * databases and in the data folder. One test goes through a whole change of user with nothing left
 * to send; the other calls the cleaning directly while uploads still wait. The helpers store each
 * piece together with the rows that tell whose it is and whether it is pending, since the content
 * alone does not always say so. Downloaded content has no user and has to survive.
 */
#include "core/app_config.h"
#include "db/clean_db.h"
#include "db/db_access.h"
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/checklists/rows/signature_rows.h"
#include "modules/documents/module.h"
#include "modules/operations/label/complete_pdf_to_print.h"
#include "modules/operations/module.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/pending_jobs/module.h"
#include "modules/support/module.h"
#include "modules/support/rows/do_sat.h"
#include "platform/device.h"
#include "support/db/test_database.h"
#include "support/session/test_session.h"
#include "sync/binaries/dao_binary.h"
#include "sync/module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct Captured_Files : testing::Test, Test_Session {
    Captured_Files()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations, install_support}}) {}

    // An empty user stands for downloaded content and a filled one for content that the user
    // captured; pending marks what still has to be uploaded.
    static void store_file(const QString& db, const QString& uid, const QString& user, bool pending) {
        DO_Binary file;
        file.Binary_uid = uid;
        file.Binary = "QUJD";
        file.User_Uid = user;
        file.Pending = pending;
        DAO_Binary::Insert_Binary(file, db);
    }
    // The signature's file is stored without a user, just like a downloaded image, so the relation
    // row in the other database is what tells them apart. With pending false, SIGNATURE has to go
    // while QUESTION-IMAGE, equally without a user, has to stay.
    static void sign(const QString& binary_uid, bool pending) {
        DO_CLD_Header_Signature_Relation relation;
        relation.answer_header_signature_uid = "REL-" + binary_uid;
        relation.binary_uid = binary_uid;
        relation.user_uid = Users::lucia.alias;
        relation.pending = pending;
        database(App_Config::DB_CheckList).Insert(relation);
        store_file(App_Config::DB_Checklist_Binary, binary_uid, {}, pending);
    }
    // The pending flag is on the document in one database and the content is in another;
    // Document_uid is the link by which the cleaning can tell whether the content still waits.
    static void store_request_content(const QString& document_uid, bool pending) {
        DO_SAT_Document document;
        document.Document_Uid = document_uid;
        document.Pending = pending;
        database(App_Config::DB_KEL).Insert(document);
        DO_SAT_Binary content;
        content.SAT_Binary_Uid = "BIN-" + document_uid;
        content.Document_uid = document_uid;
        content.Binary = "QUJD";
        database(App_Config::DB_SAT_Binary).Insert(content);
    }
    // Makes the parent folders first, because opening a file for writing does not create them and
    // some paths are nested, such as Docs/DOC-1/informe.docx. The file closes on return, so it is
    // complete when the caller goes on.
    static QString write(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("Lucía Ferrer, A-07, paso 3") > 0);
        return path;
    }
    static std::vector<QString> stored(const QString& db) { return cells(db, "SELECT Binary_uid FROM DO_Binary"); }
    // The leading :: is needed because the fixture has a member called device, which would hide
    // the function of that name.
    static QString in_data(const QString& name) { return ::device().folders().in_data(name); }
};

TEST_F(Captured_Files, a_change_of_user_with_all_sent_leaves_none_of_hers_and_keeps_what_was_downloaded) {
    store_file(App_Config::DB_Instruction_Binary, "EQUIPMENT-PHOTO", Users::lucia.alias, false);
    store_file(App_Config::DB_Instruction_Binary, "STEP-ILLUSTRATION", {}, false);
    store_file(App_Config::DB_Checklist_Binary, "ANSWER-PHOTO", Users::lucia.alias, false);
    store_file(App_Config::DB_Checklist_Binary, "QUESTION-IMAGE", {}, false);
    sign("SIGNATURE", false);
    store_request_content("REQUEST-PHOTO", false);
    QStringList files = Complete_PDF_To_Print::printed_label_files();
    files << in_data("Docs/DOC-1/informe.docx") << in_data("ResultsFromTensor_V1.txt");
    for (const QString& file : files)
        write(file);

    // Nothing is pending in any of the rows above, so the login can go through without asking
    // about unsent work.
    ASSERT_TRUE(log_in(Users::marcos).next);

    EXPECT_THAT(stored(App_Config::DB_Instruction_Binary), ElementsAre("STEP-ILLUSTRATION"));
    EXPECT_THAT(stored(App_Config::DB_Checklist_Binary), ElementsAre("QUESTION-IMAGE"));
    EXPECT_THAT(cells(App_Config::DB_SAT_Binary, "SELECT COUNT(*) FROM DO_SAT_Binary"), ElementsAre("0"));
    for (const QString& file : files)
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    // The folder itself must be gone too, not just the document inside it.
    EXPECT_FALSE(QDir(in_data("Docs")).exists());
}

TEST_F(Captured_Files, what_is_still_to_be_uploaded_stays) {
    store_file(App_Config::DB_Instruction_Binary, "STEP-PHOTO", Users::lucia.alias, true);
    store_file(App_Config::DB_Checklist_Binary, "ANSWER-PHOTO", Users::lucia.alias, true);
    sign("SIGNATURE", true);
    store_request_content("REQUEST-PHOTO", true);
    // A sent document next to a pending one shows that the choice is made document by document and
    // not for the whole table.
    store_request_content("SENT-PHOTO", false);
    DO_DS_Send_Email mail;
    mail.Id = "MAIL-1";
    mail.FileName = "ResultsFromTensor_V2.txt";
    mail.IsPending = true;
    database(App_Config::DB_Instructions).Insert(mail);
    DO_DS_Send_Email sent = mail;
    sent.Id = "MAIL-2";
    sent.FileName = "ResultsFromTensor_V4.txt";
    sent.IsPending = false;
    database(App_Config::DB_Instructions).Insert(sent);
    const QString awaited = write(in_data(mail.FileName));
    const QString carried = write(in_data(sent.FileName));
    // Three files cover the three cases: V2 has a pending mail and stays, V4 has a mail already
    // sent and goes, and V3 has no mail at all and goes as well.
    const QString left = write(in_data("ResultsFromTensor_V3.txt"));

    Clean_DB::remove_captured_content();

    EXPECT_THAT(stored(App_Config::DB_Instruction_Binary), ElementsAre("STEP-PHOTO"));
    EXPECT_THAT(stored(App_Config::DB_Checklist_Binary), UnorderedElementsAre("ANSWER-PHOTO", "SIGNATURE"));
    EXPECT_THAT(cells(App_Config::DB_SAT_Binary, "SELECT Document_uid FROM DO_SAT_Binary"),
                ElementsAre("REQUEST-PHOTO"));
    EXPECT_TRUE(QFile::exists(awaited));
    EXPECT_FALSE(QFile::exists(carried));
    EXPECT_FALSE(QFile::exists(left));
}

} // namespace
