/*
 * Puts a signed-in device with downloaded checklists in front of a test back end, and offers short
 * steps for answering, photographing, signing and closing. The steps go through Checklist_Work,
 * with photos first laid in the Shared lists that it stores from. Connection and time belong to
 * the device, so a test decides when resends fall due by calling reconnect() or next_resend(). The
 * readers ending in _on_server look at the back end, while row(), header() and unsent() look at
 * the device, which lets a test compare both ends.
 */
#pragma once

#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/upload/checklist_work.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "support/checklists/sample_checklist.h"
#include "support/session/test_session.h"
#include "sync/download/sync_manager.h"
#include "sync/resend_loop.h"

#include <gmock/gmock.h>

using namespace Server_Config;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Lucía, signed in, with her checklists downloaded and the resend loop running.
struct Upload_Fixture : testing::Test, Test_Session {
    static inline const QString oil = "CL-4103";    ///< one title with three questions
    static inline const QString safety = "CL-4102"; ///< two titles
    // Row uids extend the checklist's uid, so first is "CL-4103-1.1".
    static inline const QString first = oil + "-1.1", second = oil + "-1.2", third = oil + "-1.3";

    Upload_Fixture() : Test_Session({.modules = {Sample::install}}) {
        download();
        drain();
        // The set-up's own requests are dropped here, so the counts and paths a test reads begin
        // with its own work.
        backend.clear_journal();
        Resend_Loop::Instance().Start_Sync_Pending_Send();
    }

    static void download() {
        Sync_Manager::Reset_Module_Master_Data();
        Sync_Manager::Sync_Master_Data_Module(BV_Module::CLD);
        ASSERT_TRUE(eventually([] { return Sync_Manager::has_completed(BV_Module::CLD); }));
    }

    static DO_CLD_Answer_Row row(const QString& uid) { return DAO_CLD_Answer_Row::Select_Row_By_Uid(uid).value(); }
    static auto header(const QString& uid) { return DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(uid); }
    static int unsent() { return Data_Tools::Get_Counter_By_Module(Shared::modules::CLD); }

    // Starts from the stored row, so fields other than value and colour keep what they had. A uid
    // without a stored row throws in row().
    static void answer(const QString& uid, const QString& value, const QString& colour = Colour::green) {
        DO_CLD_Answer_Row answered = row(uid);
        answered.Answer_value_1 = value;
        answered.Answer_category_1 = colour;
        Checklist_Work::store_answer(answered);
    }

    /// Its content is its uid.
    static void take_photo(const QString& uid, const QString& row_uid = first) {
        // The record and its content go into two separate lists under the same uid, and both must
        // be filled before store_edited_photos() runs. If storing throws, the entries stay in the
        // lists.
        DO_CLD_Answer_Row_Photo& photo = Shared::lst_CLD_Photos.emplace_back();
        photo.Answer_row_photo_uid = uid;
        photo.Answer_row_uid = row_uid;
        photo.Enabled = "1";
        photo.User_Uid = Users::lucia.alias;
        DO_Binary& content = Shared::lst_CLD_Documents_Binary.emplace_back();
        content.Binary_uid = uid;
        content.Binary = uid.toUtf8().toBase64();
        Checklist_Work::store_edited_photos();
    }

    // Each photo must still be stored on the device, since value() throws for an unknown uid.
    static void remove_photos(const QStringList& uids) {
        for (const QString& uid : uids)
            Shared::lst_CLD_Documents_Remove.push_back(
                DAO_CLD_Answer_Row_Photo::Select_Photo_By_Image_Uid(uid).value());
        Checklist_Work::store_edited_photos();
    }

    static void sign(const QByteArray& picture, const QString& uid = oil) {
        auto checklist = header(uid).value();
        Checklist_Work::sign(checklist, picture, "Lucía");
    }
    static void close(const QString& uid = oil) {
        auto checklist = header(uid).value();
        Checklist_Work::close(checklist);
    }
    static void suspend(const QString& uid = oil) {
        auto checklist = header(uid).value();
        Checklist_Work::suspend(checklist);
    }

    void reconnect() {
        device.set_online(true);
        device.clock().advance(6s);
    }
    /// Nothing is sent until the next sign-in.
    void restart_online() {
        restart();
        device.set_online(true);
        Resend_Loop::Instance().Start_Sync_Pending_Send();
    }
    // The first drain finishes what is already under way, so that the minute's advance starts a
    // new round instead of mixing with the old one.
    void next_resend() {
        drain();
        device.clock().advance(60s);
        drain();
    }
    void await_held(int requests = 1) {
        // Waits for exactly this number, so one held request too many also ends in a failure.
        ASSERT_TRUE(eventually([&] { return backend.held() == requests; }));
    }

    QString answer_on_server(const QString& uid) {
        return backend.row("checklist_rows", "answer_row_uid", uid).value("answer_value_1", QString());
    }
    QString status_on_server(const QString& uid = oil) {
        return backend.row("checklists", "answer_header_uid", uid)["answer_header_status_uid"].get<QString>();
    }
    /// The pictures of the checklist's signatures that are in force.
    QByteArrayList signatures_on_server(const QString& uid = oil) {
        // Replaced signatures stay in the table with another enabled value and are skipped, so a
        // checklist signed twice should yield one picture.
        QByteArrayList pictures;
        for (const auto& signature : backend.rows("checklist_signatures")) {
            if (signature["answer_header_uid"].get<QString>() == uid && signature["enabled"] == "1")
                pictures << backend.file(signature["binary_uid"].get<QString>());
        }
        return pictures;
    }
    /// Whether the server has had both, and every request to `earlier` before any to `later`.
    bool came_before(const QString& earlier, const QString& later) {
        const QStringList paths = backend.paths();
        // The contains() check is needed because a missing path has index -1, which would pass as
        // earlier than any real index. If `later` is missing, its -1 makes the comparison false.
        return paths.contains(earlier) && paths.lastIndexOf(earlier) < paths.indexOf(later);
    }
};
