#include "journeys/main_road/checklist_verdict.h"
#include "journeys/main_road/disabled_report.h"
#include "journeys/main_road/download_verdict.h"
#include "journeys/main_road/in_flight.h"
#include "journeys/main_road/main_road.h"
#include "journeys/main_road/notice_task.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/sweep.h"
#include "support/session/lost_signal.h"

#include <QDirIterator>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <csignal>
#include <iostream>

using nlohmann::json;

namespace {

constexpr auto orders_variable = "KILL_SWEEP_ORDERS";
constexpr int most_runs = 8;

/// What a run of the application in a process of its own is told, and what it leaves behind for the next.
struct Orders {
    QString data_folder;
    Backend_Address backend;
    QString hand_off;
    QString notes;                    ///< where its progress is kept, as JSON
    int killed_after_task = 0;        ///< it dies once that many of all her tasks are shown as stored
    QString killed_at;                ///< the point of the send that it dies at
    QStringList mails_unread;         ///< subjects of the mails whose answers a killed run never took
    int request_mails_unread = 0;     ///< sends of the support request's mail whose answers a killed run never took
    bool receipt_left_unsent = false; ///< a killed run had stored a receipt and not yet sent it
    int runs_killed = 0;
};

json to_json(const Orders& orders) {
    return {{"data_folder", orders.data_folder},
            {"address", orders.backend.address},
            {"certificate", orders.backend.certificate_file},
            {"launcher_key", orders.backend.launcher_key},
            {"hand_off", orders.hand_off},
            {"notes", orders.notes},
            {"killed_after_task", orders.killed_after_task},
            {"killed_at", orders.killed_at},
            {"mails_unread", orders.mails_unread},
            {"request_mails_unread", orders.request_mails_unread},
            {"receipt_left_unsent", orders.receipt_left_unsent},
            {"runs_killed", orders.runs_killed}};
}

Orders orders_from(const json& given) {
    return {.data_folder = given["data_folder"].get<QString>(),
            .backend = {given["address"].get<QString>(), given["certificate"].get<QString>(),
                        given["launcher_key"].get<QString>()},
            .hand_off = given["hand_off"].get<QString>(),
            .notes = given["notes"].get<QString>(),
            .killed_after_task = given["killed_after_task"].get<int>(),
            .killed_at = given["killed_at"].get<QString>(),
            .mails_unread = given["mails_unread"].get<QStringList>(),
            .request_mails_unread = given["request_mails_unread"].get<int>(),
            .receipt_left_unsent = given["receipt_left_unsent"].get<bool>(),
            .runs_killed = given["runs_killed"].get<int>()};
}

json read_notes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return json::object();
    const QByteArray text = file.readAll();
    return json::parse(text.begin(), text.end());
}

void write_notes(const QString& path, const json& notes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("Cannot write " + path.toStdString());
    file.write(QByteArray::fromStdString(notes.dump()));
    file.commit();
}

/// The application's side: a device that someone else's back end serves, and a technician who carries on from the
/// notes of the run before.
class Resumed_Road : public Journey {
public:
    explicit Resumed_Road(const Orders& orders) : Journey(orders.data_folder), backend(orders.backend) {}

    Test_Backend backend;

private:
    void TestBody() override {}
};

void play_in_this_process(const Orders& orders) {
    Resumed_Road road(orders);
    json notes = read_notes(orders.notes);
    // A record stored by a run that was stopped keeps the moment of that run's tap.
    Record_Check::keep_taps_in(orders.notes + ".taps");
    if (notes.contains("clock"))
        road.device.clock().set_now(QDateTime::fromString(notes["clock"].get<QString>(), Qt::ISODateWithMs));

    Technician technician(road, orders.hand_off, Main_Road::successor, road.backend.hand_off(Main_Road::successor),
                          {.sites_chosen = notes.value("sites_chosen", false),
                           .tasks_done = notes.value("tasks_done", 0),
                           .operations_done = notes.value("operations_done", 0)});
    technician.goes_offline = true;
    // The same day as the one whose sends were listed, her work held at the base. The base's faults are set over the
    // kill's, which must stay the one that its send meets.
    In_Flight::prepare();
    In_Flight::hold_at_the_base(technician, road.backend);
    tell_the_server_of_each_lost_signal(road.device, road.backend);
    const auto kill_on_top = [&] {
        if (!orders.killed_at.isEmpty())
            set_again(road.backend, orders.killed_at, Fault::hold());
    };
    technician.at_the_base = [kill_on_top, hold = technician.at_the_base] {
        hold();
        kill_on_top();
    };
    technician.after_first_pass = [kill_on_top, release = technician.after_first_pass] {
        release();
        kill_on_top();
    };
    Disabled_Report::serve_from(road.backend);
    Maximo_Refresh::prepare(road.backend);
    technician.before_hand_over = [&] {
        Download_Verdict::take(road.backend);
        Disabled_Report::look_at_the_device(road.backend);
        Notice_Task::note_what_was_taken();
    };
    const auto keep_notes = [&] {
        notes["sites_chosen"] = technician.progress().sites_chosen;
        notes["tasks_done"] = technician.progress().tasks_done;
        notes["operations_done"] = technician.progress().operations_done;
        notes["clock"] = road.device.clock().now_utc().toString(Qt::ISODateWithMs);
        write_notes(orders.notes, notes);
    };
    technician.on_turn = [&](const QString&) { keep_notes(); };
    technician.on_progress = [&] {
        keep_notes();
        if (orders.killed_after_task > 0 && technician.progress().total() == orders.killed_after_task)
            raise(SIGKILL);
    };

    EXPECT_NO_THROW(technician.work()) << "diary: " << technician.diary().join(", ").toStdString();
    Operation_Round::mails_unread = orders.mails_unread;
    Support_Tasks::mails_unread = orders.request_mails_unread;
    Notice_Task::receipt_left_unsent = orders.receipt_left_unsent;
    answers_unheard_per_row = orders.runs_killed;
    // The label is looked at by the run that printed it.
    const Losses unprinted =
        road.device.printer_ports().labels.empty() ? Losses() : Operation_Round::lost_on_printer(road);
    EXPECT_TRUE(unprinted.empty()) << unprinted.to_json().dump();
    notes["losses"] = (verdict(road.backend) += unprinted).to_json();
    keep_notes();
}

/// Each database that SQLite does not find whole.
QStringList damaged_databases(const QString& folder) {
    QStringList damaged;
    for (QDirIterator file(folder, {"*.db"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        sqlite3* connection = nullptr;
        sqlite3_stmt* check = nullptr;
        const bool whole = sqlite3_open_v2(path.toUtf8(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                           sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                           sqlite3_step(check) == SQLITE_ROW &&
                           QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        sqlite3_close(connection);
        if (!whole)
            damaged << QFileInfo(path).fileName();
    }
    return damaged;
}

/// The first column of the query's rows in each database of the folder that can answer it, read while no
/// application runs. `parameter`, when given, is bound to ?1.
QStringList first_column(const QString& folder, const char* query, const QString& parameter = {}) {
    QStringList found;
    const QByteArray bound = parameter.toUtf8();
    for (QDirIterator file(folder, {"*.db"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        sqlite3* connection = nullptr;
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_open_v2(file.next().toUtf8(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(connection, query, -1, &rows, nullptr) == SQLITE_OK &&
            (parameter.isNull() ||
             sqlite3_bind_text(rows, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT) == SQLITE_OK))
            while (sqlite3_step(rows) == SQLITE_ROW)
                found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
        sqlite3_finalize(rows);
        sqlite3_close(connection);
    }
    return found;
}

/// The subjects of the mails that the server has and that the device still holds as unsent: the run died before it
/// took their answers, which a kill cuts whether or not they had left the server.
QStringList mails_unread(const QString& folder, Test_Backend& backend) {
    QStringList on_server;
    for (const json& mail : backend.rows("oc_ppe_mails"))
        on_server << mail["email_subject"].get<QString>();
    QStringList unread;
    for (const QString& subject :
         first_column(folder, "SELECT Email_Subject FROM DO_DS_Send_Email WHERE IsPending = 1"))
        if (on_server.contains(subject))
            unread << subject;
    return unread;
}

/// The support requests' mails that the server has and that the device still holds as unsent, for the same reason.
int request_mails_unread(const QString& folder, Test_Backend& backend) {
    QStringList on_server;
    for (const json& mail : backend.rows("sat_mails"))
        on_server << mail.value("report_uid", QString());
    int unread = 0;
    for (const QString& request : first_column(folder, "SELECT report_uid FROM DO_SAT_Email"))
        unread += on_server.contains(request);
    return unread;
}

/// Whether the device holds the notice as read, or any communication as taken, and the receipt as unsent, which only
/// the next change of a communication sends again.
bool receipt_unsent(const QString& folder) {
    return !first_column(folder,
                         "SELECT 1 FROM DO_KEL_notification WHERE (Status >= 2 AND Sent_read = 0 AND "
                         "substr(Description, 1, length(?1)) = ?1) OR (Date_notify IS NOT NULL AND Sent_notify = 0)",
                         Notice_Task::notice)
                .isEmpty();
}

QString tail_of(const QString& log) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    return lines.mid(std::max(0, int(lines.size()) - 40)).join('\n');
}

/// "task N" kills the application once the screen has shown the Nth of all her tasks as stored. "PATH RECORD N" kills
/// it while the request that carries the record to that path for the Nth time (`each_record_sent`) is at the server,
/// which applies it afterwards.
std::vector<Sweep::Point> each_request_and_each_task() {
    std::vector<Sweep::Point> points;
    for (int task = 1; task <= task_count(); ++task)
        points.push_back({"task " + QString::number(task), module_of_task(task_at(task - 1))});

    const QStringList records = records_sent_every_time([] {
        Main_Road road;
        road.play();
        return each_record_sent(road.backend);
    });
    for (const QString& record : records)
        points.push_back({record, module_of_request(path_of_record(record))});
    return points;
}

/// Plays the road in one process after another, the first of them killed at the point, and gives the verdict of the
/// run that finishes.
Spoilt_Play killed_at(const QString& point) {
    Main_Road road; // for its back end and its data folder; the application runs elsewhere
    const QTemporaryDir notes;
    Orders orders{.data_folder = road.device.folders().data,
                  .backend = road.backend.where(),
                  .hand_off = road.backend.hand_off(),
                  .notes = notes.filePath("progress.json")};

    const QStringList parts = point.split(' ');
    const bool at_a_task = parts.value(0) == "task";
    if (at_a_task)
        orders.killed_after_task = parts.value(1).toInt();
    else
        road.backend.set_fault(path_of_record(orders.killed_at = point), on_record(point, Fault::hold()));
    // The base holds other sends of hers: the kill waits for the point's own. The journal of its path is read again
    // only when something has come by it.
    int sent_to_its_path = 0;
    const auto point_is_held = [&] {
        if (road.backend.held() == 0)
            return false;
        const int sent = road.backend.count(path_of_record(point));
        if (std::exchange(sent_to_its_path, sent) == sent)
            return false;
        const std::optional<Received_Request> request = record_sent(road.backend, point);
        return request && !request->applied;
    };

    bool struck = at_a_task;
    for (int run = 1; run <= most_runs; ++run) {
        const QString log = notes.filePath(QString("run-%1.log").arg(run));
        QProcess application;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(orders_variable, QString::fromStdString(to_json(orders).dump()));
        environment.remove("SWEEP_POINT");
        application.setProcessEnvironment(environment);
        application.setStandardOutputFile(log);
        application.setProcessChannelMode(QProcess::MergedChannels);
        application.start(QFile::symLinkTarget("/proc/self/exe"), {"--gtest_filter=Kill_Sweep.*"});
        if (!application.waitForStarted())
            throw std::runtime_error("The application's process did not start");

        bool killed = false;
        while (!application.waitForFinished(20)) {
            if (!at_a_task && run == 1 && !killed && point_is_held()) {
                application.kill();
                killed = struck = true;
            }
        }
        if (run == 1 && !at_a_task) {
            road.backend.clear_faults();
            road.backend.release();
            // Applied now, and answered to nobody.
            if (killed)
                (void)eventually(
                    [&] {
                        const std::optional<Received_Request> sent = record_sent(road.backend, point);
                        return sent && sent->answer_lost;
                    },
                    std::chrono::seconds(5));
        }
        orders.killed_after_task = 0;
        orders.killed_at.clear();

        if (application.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(application.exitCode(), 0) << "run " << run << " ended so:\n" << tail_of(log).toStdString();
            std::cout << "runs: " << run << std::endl;
            const json notes = read_notes(orders.notes);
            EXPECT_TRUE(notes.contains("losses")) << "the run that finished gave no verdict";
            return {.struck = struck, .losses = Losses::from_json(notes.value("losses", json::object()))};
        }
        EXPECT_THAT(damaged_databases(orders.data_folder), testing::IsEmpty()) << "after run " << run;
        orders.mails_unread += mails_unread(orders.data_folder, road.backend);
        orders.request_mails_unread += request_mails_unread(orders.data_folder, road.backend);
        orders.receipt_left_unsent = orders.receipt_left_unsent || receipt_unsent(orders.data_folder);
        ++orders.runs_killed;
    }
    ADD_FAILURE() << "The application never got to the end";
    return {.struck = struck};
}

Losses losses_when_killed_at(const QString& point) {
    return played_until_struck([&] { return killed_at(point); });
}

TEST(Kill_Sweep, a_killed_application_starts_again_whole_and_loses_nothing_that_it_showed_as_stored) {
    if (qEnvironmentVariableIsSet(orders_variable)) {
        const QByteArray given = qgetenv(orders_variable);
        return play_in_this_process(orders_from(json::parse(given.begin(), given.end())));
    }
    Sweep{each_request_and_each_task, losses_when_killed_at}.run();
}

} // namespace
