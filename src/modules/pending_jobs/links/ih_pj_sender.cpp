/*
 * Uploads the links between rows and jobs, or their removal, and applies the back end's answer to
 * the stored links. The public senders all go through send(), which makes one request for each
 * origin present; the answer passes through on_answer and take_answer to acknowledge, which clears
 * the marks of a link that was taken. Those marks are what unsent_link_kinds counts, so they must
 * be set before sending and cleared only on an acknowledgement.
 */
#include "modules/pending_jobs/links/ih_pj_sender.h"

#include "core/json/writer.h"
#include "core/log.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user_auth.h"

using namespace DAO_Row_Pending_Job;
using Shared::PJ_Types;

namespace {

constexpr auto kind = DO_Row_Pending_Job::described_name;

/// Where the links of one origin go, and what the back end calls their members there.
struct Destination {
    const char* origin;
    Shared::modules module;
    const char* single_path;
    const char* batch_path;
    // The two body members whose names differ between the origins; body_of writes the rest alike
    // for both.
    const char* link_key;
    const char* row_key;
};

// `origin` is compared with the link's relation_Origin, and a link that matches no entry is not
// sent. The callbacks in send() keep references to these entries, which is sound because the table
// has static storage.
constexpr Destination destinations[] = {
    {"CLD", Shared::modules::CLD, Server_Config::Send_Checklist_Row_Pending_Job,
     Server_Config::Send_Checklist_Row_Pending_Jobs, "answer_row_pending_jobs_uid", "answer_row_uid"},
    {"OC", Shared::modules::OC, Server_Config::OC_OT_Row_Pedning_Job, Server_Config::OC_OT_Row_Pedning_Jobs,
     "report_row_pending_jobs_uid", "report_row_uid"},
};

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("PJ-" + text, Shared::modules::PJ);
}

// The tests are for null, not for empty: a link whose user is an empty but non-null string is sent
// with that.
QString user_of(const DO_Row_Pending_Job& link) {
    if (!link.user_uid.isNull())
        return link.user_uid;
    return Shared::DirectorioActivoOld.isNull() ? DAO_User_Auth::alias() : Shared::DirectorioActivoOld;
}

// `enabled` is the caller's wish, 1 to link and 0 to remove; the link's own `enabled` is not
// looked at.
QByteArray body_of(const DO_Row_Pending_Job& link, const Destination& to, int enabled) {
    return Json::Object()
        .add("user_uid", user_of(link))
        .add(to.link_key, link.row_pending_jobs_uid)
        .add(to.row_key, link.row_Uid)
        .add("ticket_uid", link.ticket_Uid)
        .add("enabled", enabled)
        .text();
}

/// A removal that was asked for while the link itself was on its way is still to be sent.
void acknowledge(const DO_Row_Pending_Job& link, bool is_removal) {
    // One transaction, so that a link is not left with its mark cleared and its temporary relation
    // still there.
    links_db().RunInTransaction([&] {
        Update_Pending_Job(false, link.ticket_Uid, link.row_Uid);
        if (is_removal)
            Update_Pending_Cancel(false, link.ticket_Uid, link.row_Uid);
        DAO_Row_Pending_Job_Temporal::Delete_Temporal_Relation_By_Ticket_Uid_Row_Uid(link.row_pending_jobs_uid,
                                                                                     link.row_Uid);
        // `link` is the back end's answer, so it is the answer's `enabled`, not the one sent, that
        // decides whether the stored link goes.
        if (link.enabled == 0)
            Delete_Row_Pending_Job_By_Ticketuid_row_uid(link.ticket_Uid, link.row_Uid);
    });
    // Asked after the deletion, so the removed link no longer counts. A row with two jobs that
    // loses one keeps its flag through the other.
    Row_Owner::of(link.relation_Origin).set_has_job(link.row_Uid, link.enabled != 0 || Row_Has_Job(link.row_Uid));
}

/// Returns whether the back end has taken them all.
bool take_answer(const std::vector<DO_Row_Pending_Job>& links, bool is_removal) {
    Row_Owner& checklists = Row_Owner::of(PJ_Types::CLD);
    QStringList acknowledged_checklists;
    for (const DO_Row_Pending_Job& link : links) {
        log(QString("Row - Pending Job recieved %1: %2")
                .arg(link.inserted ? "<color=green>OK</color>" : "<color=red>NOT OK</red>", link.row_pending_jobs_uid));
        if (link.inserted)
            acknowledge(link, is_removal);

        // Looks among the checklists only; for a link of another origin no row is found, and the
        // two checklist steps below are passed over.
        const auto row = checklists.find_row(link.row_Uid);
        // Three accepted links in one checklist give one signal, not three.
        if (row && link.inserted && !acknowledged_checklists.contains(row->header_uid))
            acknowledged_checklists << row->header_uid;
        if (row && link.closed && checklists.delete_closed(row->header_uid)) {
            log("<Color=Magenta>Closed Pending Job OK</Color> " + row->header_uid);
            emit Job_Events::Instance().closed_checklist_deleted(row->header_uid);
        }
    }
    // Told after the loop, when every link of the answer has been applied, because a listener may
    // close the checklist on hearing it.
    for (const QString& header_uid : std::as_const(acknowledged_checklists))
        emit Job_Events::Instance().links_acknowledged(header_uid);
    // An empty answer counts as all taken, and so as sent.
    return std::ranges::all_of(links, &DO_Row_Pending_Job::inserted);
}

void report_failure(Shared::modules module, const QString& message) {
    log("<color=red>ERROR AL ENVIAR: </color>" + message);
    emit Send_Reports::Instance().failed(module, kind);
}

// One refused link makes the whole report a failure, though the accepted ones are already settled:
// of three links with one refused, two lose their mark and `failed` is emitted. An exception while
// applying the answer is reported the same way.
void on_answer(Shared::modules module, const std::vector<DO_Row_Pending_Job>& links, bool is_removal) try {
    if (take_answer(links, is_removal))
        emit Send_Reports::Instance().sent(module, kind);
    else
        emit Send_Reports::Instance().failed(module, kind);
} catch (const std::exception& error) {
    report_failure(module, error.what());
}

// The selection runs anew whenever the count or the uids are asked for, so both follow the table
// as it then is.
Unsent_Kind unsent_kind(std::function<std::vector<DO_Row_Pending_Job>()> select) {
    return {.name = kind,
            .count = [select] { return int(select().size()); },
            .uids = [select] { return column_of(select(), &DO_Row_Pending_Job::row_Uid); },
            .label = "txt_Feedback_Downloading_Row_Pending_Job"};
}

} // namespace

// Stored before it is sent, so that the link is on the device whatever becomes of the request.
void IH_PJ_Sender::Create_Row_Pending_Job(const DO_Row_Pending_Job& link) {
    links_db().InsertOrReplace(link);
    log("Envio Row_Pending Job: " + link.row_pending_jobs_uid);
    Instance().Send_Row_Pending_Job(link);
}

void IH_PJ_Sender::Send_Row_Pending_Job(const DO_Row_Pending_Job& link) {
    send({link}, 1, Shape::single);
}

// Leaves the stored link alone: the caller marks the removal beforehand, and the link is deleted
// in acknowledge.
void IH_PJ_Sender::Send_Row_Pending_Job_Delete(const DO_Row_Pending_Job& link) {
    send({link}, 0, Shape::single);
}

void IH_PJ_Sender::Send_Row_Pending_Jobs(const std::vector<DO_Row_Pending_Job>& links) {
    send(links, 1, Shape::batch);
}

void IH_PJ_Sender::Send_Row_Pending_Jobs_Delete(const std::vector<DO_Row_Pending_Job>& links) {
    send(links, 0, Shape::batch);
}

// A batch of three CLD links and two OC links becomes two requests, with arrays of three and two.
// An empty list sends nothing.
void IH_PJ_Sender::send(const std::vector<DO_Row_Pending_Job>& links, int enabled, Shape shape) {
    for (const Destination& to : destinations) {
        QByteArrayList bodies;
        for (const DO_Row_Pending_Job& link : links)
            if (link.relation_Origin == to.origin)
                bodies << body_of(link, to, enabled);
        if (bodies.isEmpty())
            continue;

        // The single form sends only the first body, so it must be used with one link, as its two
        // callers do.
        const Request_Ptr request = shape == Shape::single ? make_request(to.single_path, bodies.front())
                                                           : make_request(to.batch_path, '[' + bodies.join(',') + ']');
        request->expect_list<DO_Row_Pending_Job>(this, [&to, enabled](std::vector<DO_Row_Pending_Job>& answer) {
            on_answer(to.module, answer, enabled == 0);
        });
        // The stored marks are not touched here, so the links remain among the unsent.
        request->on_failure(this,
                            [&to](const Error_Package& error) { report_failure(to.module, error.error.message); });
        log(QString("<Color=Magenta>Row Pending Job %1</Color> Sended: %2").arg(to.origin).arg(bodies.size()));
        Request_Manager::Instance().Create_Request(request);
    }
}

// Uploads and removals are selected apart, but both kinds carry the same name and label. The
// lambdas hold their own copy of `type`, since they are called after this function has returned.
std::vector<Unsent_Kind> unsent_link_kinds(PJ_Types origin) {
    const QString type = Shared::to_string(origin);
    return {unsent_kind([type] { return Select_Row_Pending_Jobs_Pending(type); }),
            unsent_kind([type] { return Select_Row_Pending_Jobs_Pending_To_Cancel(type); })};
}
