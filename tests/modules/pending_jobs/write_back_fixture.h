/*
 * Gives the pending-jobs tests a signed-in session before a test Maximo, checklist rows held in
 * memory, and helpers to save jobs, link them to rows and wait for answers. Construction registers
 * the checklists as a row owner, starts noting the outcomes of writes in events and empties the
 * job tables of the backend. A test then opens a row, which lives in the global Shared state,
 * writes, lets the answers come, and compares what the backend, the device's tables and the
 * checklists hold.
 */
#pragma once

#include "modules/assets/module.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/queue/request_manager.h"
#include "support/session/test_session.h"
#include "sync/module.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace Server_Config;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Writes = Maximo_Write_Requests_Manager;

struct Test_Row : DO {
    ROW_BEGIN(Test_Row, DO);
    FIELD(QString, uid);
    ROW_END();
};

/// Checklist rows in memory. "a1" to "a3" belong to the checklist "A", and "b1" to "B".
struct Test_Checklists : Row_Owner {
    Shared::PJ_Types origin() const override { return Shared::PJ_Types::CLD; }
    // A DO that is not a Test_Row gives an empty uid, which serves as no row being open.
    QString uid_of(const DO& row) const override {
        const auto* own = dynamic_cast<const Test_Row*>(&row);
        return own ? own->uid : QString();
    }
    // Checked first because looking up a missing key in a const QHash returns a blank Row, as if
    // the row existed.
    std::optional<Row> find_row(const QString& uid) const override {
        return rows.contains(uid) ? std::optional(rows[uid]) : std::nullopt;
    }
    QStringList row_uids(const QString&) const override { return {}; }
    QString work_order_id(const QString& code) const override { return "id of " + code; }
    void set_has_job(const QString& uid, bool value) override { has_job[uid] = value; }
    void clear_answer(const QString& uid) override { cleared << uid; }
    bool delete_closed(const QString& header_uid) override {
        deleted << header_uid;
        return true;
    }

    // The last value is what a job takes as its Obligatoriedad: O1 for a job raised from a1, O2
    // for one left with a2 and a3.
    QHash<QString, Row> rows{{"a1", {"A", "lferrer", "O1"}},
                             {"a2", {"A", "lferrer", "O2"}},
                             {"a3", {"A", "lferrer", "R"}},
                             {"b1", {"B", "lferrer", ""}}};
    QHash<QString, bool> has_job;
    QStringList cleared;
    QStringList deleted;
};

// A base of its own, listed before Test_Session, because bases are constructed in that order: the
// checklists must exist when the session is given its modules.
struct With_Checklists {
    std::shared_ptr<Test_Checklists> checklists = std::make_shared<Test_Checklists>();
};

/// A signed-in technician, before a Maximo that has no jobs yet.
struct Write_Back_Fixture : testing::Test, With_Checklists, Test_Session {
    // The bases are constructed before events and turbine_code, so a module installed during the
    // session's construction must not touch those. listen() only connects.
    Write_Back_Fixture()
        : Test_Session({.modules = {install_sync, install_assets, install_pending_jobs, [this](Modules& modules) {
                                        Row_Owner::add(modules, checklists);
                                        listen();
                                    }}}) {
        // The machines stay, because turbine_code is read from them.
        for (const char* table : {"pending_jobs", "job_materials", "job_attachments"})
            backend.clear(table);
    }

    void listen() {
        const Job_Events* source = &Job_Events::Instance();
        QObject::connect(source, &Job_Events::write_changed, [this](const auto&, Write_Outcome outcome) {
            if (outcome == Write_Outcome::accepted)
                events << "accepted";
            else if (outcome == Write_Outcome::refused)
                events << "refused";
            else if (outcome == Write_Outcome::dropped)
                events << "dropped";
        });
    }

    DO_Pending job(const QString& description) {
        DO_Pending job;
        job.Description = description;
        // For the code NAV.ALV.07 the site is NAV and the location ALV.07. All that follows the
        // first dot is kept, so a code with a fourth part would give another location than
        // site_and_location() does.
        job.Siteid = turbine_code.section('.', 0, 0);
        job.Location = turbine_code.section('.', 1);
        return job;
    }

    static DO_Attach_Document_Content photo(const QString& owner) {
        DO_Attach_Document_Content content;
        content.Ownertable = "SR";
        content.Ownerid = owner;
        content.Document = "leak.jpg";
        content.Documentdata = QByteArray("a photo").toBase64();
        return content;
    }

    /// Saves the job "job-1" as the editor does, whether for the first time or again.
    Pending_Write_Data save(const QString& description) {
        return Writes::Create_Pending_Request("job-1", job(description), {});
    }
    void save_with_photo(const QString& description) {
        // save() is an argument here, so the job is written and its Request_ID known before the
        // photo's request is created.
        Writes::Create_Attach_Request(photo("job-1"), save(description).Request_ID);
    }

    /// A job that both Maximo and the device have.
    DO_Pending existing_job(const std::vector<Material_Write>& materials = {}) {
        Writes::Create_Pending_Request("existing", job("Oil leak"), materials);
        drain();
        // Forgets the request and the outcome of the set-up, so that a test sees only its own.
        backend.clear_journal();
        events.clear();
        return DAO_Pending::Get_All_Pending().back();
    }

    static void open_row(const QString& uid) {
        const auto row = std::make_shared<Test_Row>();
        row->uid = uid;
        Shared::PJ_Row = row;
        Shared::From_APP_To_Pending_Jobs = true;
    }

    static void link_temporarily(const QString& pk, const QString& row_uid) {
        DO_Row_Pending_Job_Temporal link;
        // Differs for each pair of write and row: job-1 and a1 give job-1a1. The link goes by the
        // write's key because an unsent job has no ticket.
        link.row_Pending_Jobs_Temporal_Uid = pk + row_uid;
        link.pending_Write_Data_PK = pk;
        link.row_Uid = row_uid;
        link.relation_Origin = "CLD";
        links_db().Insert(link);
    }

    // Stores the link on the device and sends nothing to Maximo. What it returns is a copy, and
    // changing that leaves the stored row alone.
    static DO_Row_Pending_Job link(const QString& ticketuid, const QString& row_uid, bool created_in_app = false) {
        DO_Row_Pending_Job link;
        link.row_pending_jobs_uid = ticketuid + row_uid;
        link.ticket_Uid = ticketuid;
        link.row_Uid = row_uid;
        link.relation_Origin = "CLD";
        link.enabled = 1;
        link.created_In_App = created_in_app;
        links_db().Insert(link);
        return link;
    }

    void reconnect() {
        device.set_online(true);
        device.clock().advance(6s);
    }

    /// Until nothing is in flight: what remains is blocked, or waits for the clock.
    void await_answers() {
        // A failed ASSERT_ leaves only this helper: the test that called it goes on, though it is
        // marked as failed.
        ASSERT_TRUE(eventually([] {
            return std::ranges::count(Request_Manager::Instance().Requests_Dict(), Request_Status::Sended,
                                      &WebRequest::Status) == 0;
        }));
    }

    /// Lets every retry come, including those that should not.
    void let_time_pass() {
        // Six turns of five minutes make half an hour of the device's time. Answers are awaited in
        // every turn before the clock moves, and once more after the last advance.
        for (int turn = 0; turn < 6; ++turn) {
            await_answers();
            Request_Manager::Instance().release_overdue();
            device.clock().advance(5min);
        }
        await_answers();
    }

    void await_held() {
        ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    }

    QStringList descriptions_in_maximo() {
        QStringList descriptions;
        for (const auto& row : backend.rows("pending_jobs"))
            descriptions << row["description"].get<QString>();
        return descriptions;
    }

    // A job with a photo counts as two.
    static int stored_writes() {
        return DAO_Pending::Count_Write_Data() + write_db().Table<Attach_Write_Data>().Count();
    }
    static int temporary_links() { return links_db().Table<DO_Row_Pending_Job_Temporal>().Count(); }
    static int queued_requests() { return Request_Manager::Instance().size(); }

    const QString turbine_code = backend.row("machines", "machine_id", 7)["machine_code"].get<QString>();
    QStringList events;
};
