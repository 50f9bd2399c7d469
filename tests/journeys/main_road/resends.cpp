#include "journeys/main_road/resends.h"

using nlohmann::json;

namespace Resends {
namespace {

/// A kind of record that a single send and its batch resend both carry, and where the server keeps it.
struct Carried {
    QString kind; ///< of `Losses`
    QString single;
    QString batch;
    QString table;
    QString key;
    /// What the server calls a member that it keeps under another name.
    std::map<QString, QString> renamed = {};
};

const std::vector<Carried> carried{
    {"answers", "kel/checklist/answer/row/update/single", "kel/checklist/answer/row/update/multiple", "checklist_rows",
     "answer_row_uid"},
    {"photos", "kel/checklist/answer/row/photo/create/single", "kel/checklist/answer/row/photo/create/multiple",
     "checklist_photos", "answer_row_photo_uid"},
    {"jobs",
     "kel/checklist/answer/row/pending_jobs/create/single",
     "kel/checklist/answer/row/pending_jobs/create/multiple",
     "checklist_job_links",
     "answer_row_pending_jobs_uid",
     {{"answer_row_pending_jobs_uid", "row_pending_jobs_uid"},
      {"answer_row_uid", "row_Uid"},
      {"ticket_uid", "ticket_Uid"}}},
    {"jobs",
     "kel/instruction/report/row/pending_jobs/create/single",
     "kel/instruction/report/row/pending_jobs/create/multiple",
     "operation_job_links",
     "report_row_pending_jobs_uid",
     {{"report_row_pending_jobs_uid", "row_pending_jobs_uid"},
      {"report_row_uid", "row_Uid"},
      {"ticket_uid", "ticket_Uid"}}},
};

/// A text, a number or a flag, as text: the device and the server need not agree on which a member is.
QString as_text(const json& value) {
    if (value.is_string())
        return value.get<QString>();
    if (value.is_null())
        return {};
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    if (value.is_number())
        return QString::number(value.get<double>());
    return QString::fromStdString(value.dump());
}

std::vector<json> records_of(const Received_Request& request) {
    const json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
    if (body.is_array())
        return {body.begin(), body.end()};
    if (body.is_object())
        return {body};
    return {};
}

/// Members that the server writes itself, whatever the device sent.
const QStringList server_made{"changed_at"};

QString member(const Carried& kind, const QString& name) {
    const auto found = kind.renamed.find(name);
    return found == kind.renamed.end() ? name : found->second;
}

/// Each record that a send not applied carried is on the server, as the last applied send of it had it. The
/// journal's order is the server's: a later send of the same record replaces what an earlier one made.
void judge_carried(const std::vector<Received_Request>& journal, Test_Backend& backend, const Carried& kind,
                   const Losses& found, Losses& losses) {
    // A record that another judge has named lost already is not named again.
    const QStringList named = found.lost.contains(kind.kind) ? found.lost.at(kind.kind) : QStringList();
    std::map<QString, json> last_applied;
    QStringList not_applied;
    for (const Received_Request& send : journal) {
        if (send.path != kind.single && send.path != kind.batch)
            continue;
        for (const json& record : records_of(send)) {
            const QString key = as_text(record.value(kind.key.toStdString(), json()));
            if (send.applied)
                last_applied[key] = record;
            else
                not_applied << key;
        }
    }

    const json rows = backend.rows(kind.table);
    const QString server_key = member(kind, kind.key);
    not_applied.removeDuplicates();
    for (const QString& key : std::as_const(not_applied)) {
        if (!named.filter(key).isEmpty())
            continue;
        const auto sent = last_applied.find(key);
        if (sent == last_applied.end()) {
            losses.lost[kind.kind] << kind.table + ' ' + key + ", whose send failed and was never sent again";
            continue;
        }
        const auto row = std::ranges::find_if(
            rows, [&](const json& stored) { return as_text(stored.value(server_key.toStdString(), json())) == key; });
        if (row == rows.end()) {
            losses.lost[kind.kind] << kind.table + ' ' + key + ", sent again but not on the server";
            continue;
        }
        QStringList differ;
        for (const auto& [name, value] : sent->second.items()) {
            const std::string kept = member(kind, QString::fromStdString(name)).toStdString();
            if (!server_made.contains(QString::fromStdString(name)) && row->contains(kept) &&
                as_text((*row)[kept]) != as_text(value))
                differ << QString::fromStdString(name) + '=' + as_text((*row)[kept]);
        }
        if (!differ.isEmpty())
            losses.lost[kind.kind] << kind.table + ' ' + key + " as resent: " + differ.join(", ").left(300);
    }
}

/// A link of a job to a row is there once, whichever send made it.
void judge_links(Test_Backend& backend, const QString& table, Losses& losses) {
    std::map<std::pair<QString, QString>, int> links;
    for (const json& link : backend.rows(table))
        if (as_text(link.value("enabled", json())) == "1")
            ++links[{as_text(link.value("ticket_Uid", json())), as_text(link.value("row_Uid", json()))}];
    for (const auto& [link, copies] : links)
        if (copies > 1)
            losses.doubled["jobs"] << QString("the link of %1 to %2 in %3, there %4 times")
                                          .arg(link.first, link.second, table)
                                          .arg(copies);
}

} // namespace

void prepare(Test_Backend& backend) {
    for (const QString& path : failed_first)
        backend.set_fault(path, Fault::fail());
    backend.set_fault(photo_files, Fault::fail().times(2));
    for (const QString& path : answer_lost_first)
        backend.set_fault(path, Fault::drop_after_applying());
}

QStringList never_applied(const std::vector<Received_Request>& journal) {
    // A removal goes by the same paths, but a body that only removes says nothing of how what she made is written.
    const auto carries_what_she_made = [](const Received_Request& sent) {
        return std::ranges::any_of(
            records_of(sent), [](const json& record) { return as_text(record.value("enabled", json("1"))) == "1"; });
    };
    QStringList never;
    for (const Carried& kind : carried)
        for (const QString& path : {kind.single, kind.batch})
            if (!never.contains(path) && std::ranges::none_of(journal, [&](const Received_Request& sent) {
                    return sent.applied && sent.path == path && carries_what_she_made(sent);
                }))
                never << path;
    return never;
}

Losses judge(Test_Backend& backend, const Losses& found) {
    Losses losses;
    const std::vector<Received_Request> journal = backend.requests();
    for (const Carried& kind : carried)
        judge_carried(journal, backend, kind, found, losses);
    judge_links(backend, "checklist_job_links", losses);
    judge_links(backend, "operation_job_links", losses);
    return losses;
}

} // namespace Resends
