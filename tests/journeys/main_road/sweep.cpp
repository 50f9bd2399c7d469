/*
 * Runs a table of points at which the main road is spoilt and reports what each one lost or
 * doubled. `run` takes its points from the environment or from a repeatable sample, calls
 * `losses_at` with each name and prints one tab-separated line. The other functions serve to build
 * such tables: the journal of a play becomes "PATH RECORD N" strings, which are split at their
 * spaces again to set a fault or to find the request. So neither a path nor a record may hold a
 * space. Paths, scenes and tasks are mapped to the module names over which the sample is spread.
 */
#include "journeys/main_road/sweep.h"

#include "core/app_config.h"
#include "journeys/main_road/job_task.h"

#include <gtest/gtest.h>

#include <QSet>

#include <iostream>
#include <random>

namespace {

/// A point of each module, then others up to the size, always the same.
std::vector<Sweep::Point> sample_of(std::vector<Sweep::Point> points, int size) {
    constexpr unsigned seed = 20260310;
    std::mt19937 generator(seed);
    // Sorted before the shuffle, so that the sample does not depend on the order in which `points`
    // lists them.
    std::ranges::sort(points, std::less{}, &Sweep::Point::name);
    std::ranges::shuffle(points, generator);
    std::vector<Sweep::Point> sample;
    // Every module gets its point even beyond the size: seven modules give seven points for a size
    // of 4.
    for (const Sweep::Point& point : points)
        if (std::ranges::find(sample, point.module, &Sweep::Point::module) == sample.end())
            sample.push_back(point);
    // Only fills up what the modules left: with two modules and a size of 4, two more are added,
    // none with a name already taken.
    for (const Sweep::Point& point : points)
        if (std::ssize(sample) < size && std::ranges::find(sample, point.name, &Sweep::Point::name) == sample.end())
            sample.push_back(point);
    return sample;
}

/// Each asked line: a name, with its module after a tab, or alone. The module of a name alone is found among all the
/// points.
std::vector<Sweep::Point> asked_points(const Sweep& sweep, const QString& asked) {
    std::vector<Sweep::Point> tried;
    // Filled at the first name that comes without a module, and once at most, since listing the
    // points may mean playing the road.
    std::optional<std::vector<Sweep::Point>> all;
    for (const QString& line : asked.split('\n')) {
        Sweep::Point point{line.section('\t', 0, 0), line.section('\t', 1)};
        if (point.module.isEmpty()) {
            if (!all)
                all = sweep.points();
            const auto found = std::ranges::find(*all, point.name, &Sweep::Point::name);
            if (found == all->end()) {
                // The test fails, but the other names are still tried.
                ADD_FAILURE() << '"' << point.name.toStdString() << "\" is no point of this sweep";
                continue;
            }
            point.module = found->module;
        }
        tried.push_back(point);
    }
    return tried;
}

// Counts the parts recorded in the running test. An EXPECT that passes records none, so a rise
// between two calls tells of a failure in between. It needs a running test, as there is no current
// test info outside one.
int failures() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

void print_named(const char* what, const std::map<QString, QStringList>& things) {
    for (const auto& [kind, named] : things)
        for (const QString& thing : named)
            std::cout << what << ' ' << kind.toStdString() << ": " << thing.toStdString() << std::endl;
}

/// The first that the path begins with gives the module.
const std::vector<std::pair<QString, QString>> modules_by_path{
    {"common/mail/", "operations"}, // the mails of the protective-equipment checks
    {"kel/common/maximo/ot_by_siteid_location", "operations"},
    {"kel/common/maximo/ot_machine", "operations"},
    {"kel/common/maximo/ot_list", "checklists"},
    {"kel/common/maximo/person/profile/", "shell"}, // read at the login
    {"kel/common/maximo/", "pending_jobs"},
    {"kel/checklist/maximo/", "pending_jobs"},
    {"kel/checklist/answer/row/pending_jobs/", "pending_jobs"},
    {"kel/instruction/report/row/pending_jobs/", "pending_jobs"},
    {"kel/checklist/", "checklists"},
    {"kel/common/binary/", "checklists"}, // the signatures
    {"kel/instruction/", "operations"},
    {"kel/sat/", "support"},
    {"kel/common/servicenow/", "support"},
    {"kel/repository/", "documents"},
    {"kel/alarm/", "documents"},
    {"kel/notification/", "notifications"},
    {"kel/scheme/", "assets"},
    {"kel/material/", "assets"},
    {"kel/sparepart/", "assets"},
    {"kel/common/user/", "shell"},
    {"kel/common/device/", "shell"},
    {"kel/common/app/", "shell"},
    {"kel/common/config/", "shell"},
};

} // namespace

QStringList each_record_sent(Test_Backend& backend, int from) {
    QStringList points;
    QMap<QString, int> times;
    for (int index = 0; const Received_Request& request : backend.requests()) {
        for (const QString& record : request.records) {
            const QString sent = request.path + ' ' + record;
            // Counted from the first request, even for those before `from`, because `record_sent`
            // counts over the whole journal. A record sent in requests 0 and 2 is listed, from 1
            // on, with the number 2 alone.
            const int nth = ++times[sent];
            if (index >= from)
                points << sent + ' ' + QString::number(nth);
        }
        // Requests that carry no record count too.
        ++index;
    }
    return points;
}

QStringList records_sent_every_time(const std::function<QStringList()>& play) {
    constexpr int plays = 4;
    QStringList records = play();
    for (int again = 1; again < plays; ++again) {
        const QStringList others = play();
        const QSet<QString> sent(others.begin(), others.end());
        // The number is part of what is compared: a record sent twice in one play but once in
        // another keeps its "1" and loses its "2".
        records.removeIf([&](const QString& record) { return !sent.contains(record); });
    }
    return records;
}

Losses played_until_struck(const std::function<Spoilt_Play()>& play) {
    constexpr int plays = 3;
    for (int tried = 1;; ++tried) {
        Spoilt_Play played = play();
        // Losses in a play that the fault never struck end the tries at once: playing again would
        // hide them, and the expectation below fails the point.
        if (played.struck || !played.losses.empty() || tried == plays) {
            EXPECT_TRUE(played.struck) << "the fault never struck, in " << tried << " plays";
            return played.losses;
        }
        std::cout << "the fault never struck: playing again" << std::endl;
    }
}

QString path_of_record(const QString& point) {
    return point.section(' ', 0, 0);
}

// "P R 2" becomes the fault on the second request at P that carries R. Words after the third are
// ignored, so a point may add its own.
Fault on_record(const QString& point, const Fault& fault) {
    return fault.carrying(point.section(' ', 1, 1)).on_request(point.section(' ', 2, 2).toInt());
}

std::optional<Received_Request> record_sent(Test_Backend& backend, const QString& point) {
    const QString record = point.section(' ', 1, 1);
    int nth = point.section(' ', 2, 2).toInt();
    // Only requests that carry the record lower the count. Without a number in the point it starts
    // at 0, never comes back to it, and nothing is found.
    for (const Received_Request& request : backend.requests(path_of_record(point)))
        if (request.records.contains(record) && --nth == 0)
            return request;
    return std::nullopt;
}

void set_again(Test_Backend& backend, const QString& point, const Fault& fault) {
    const QString record = point.section(' ', 1, 1);
    const auto sent =
        std::ranges::count_if(backend.requests(path_of_record(point)),
                              [&](const Received_Request& request) { return request.records.contains(record); });
    // The new fault counts from now on, so the requests that have come are taken off: for the
    // third, with one come already, it strikes the second from here.
    if (const int nth = point.section(' ', 2, 2).toInt(); sent < nth)
        backend.set_fault(path_of_record(point), fault.carrying(record).on_request(nth - int(sent)));
}

// The first prefix that fits wins, so in the table a longer one must stand before the shorter one
// that it begins with: "kel/checklist/maximo/" gives "pending_jobs" only because it precedes
// "kel/checklist/".
QString module_of_request(const QString& path) {
    const QString bare = path.startsWith('/') ? path.mid(1) : path;
    for (const auto& [start, module] : modules_by_path)
        if (bare.startsWith(start))
            return module;
    ADD_FAILURE() << "No module sends " << path.toStdString();
    return "unknown";
}

// Unlike an unknown path, a scene that is not in the table raises no failure and counts as the
// shell's, so a new scene of another module has to be added here.
QString module_of_scene(const QString& scene) {
    using namespace App_Config;
    const std::vector<std::pair<QStringList, QString>> modules{
        {{OC_Menu, OC_Information, OC_Epis, OC_Loto_Tool, OC_Pasos, OC_Gran_Correctivo}, "operations"},
        {{SAT_Menu, SAT_Campos, Service_Now}, "support"},
        {{CLD_Menu, CLD_Campos, QSE_Reporte}, "checklists"},
        {{Pending_Job_OT, Pending_Jobs_List, Pending_Conflict_List}, "pending_jobs"},
        {{KEL_Documentos}, "documents"},
        {{KEL_Material_Feature}, "assets"},
        {{Notificaciones}, "notifications"},
    };
    for (const auto& [scenes, module] : modules)
        if (scenes.contains(scene))
            return module;
    return "shell"; // the start, the login, home and the settings
}

// The job's task is told by its name before its scene is looked at, and an empty scene is caught
// before `module_of_scene`, which would take it for the shell's.
QString module_of_task(const Safety_Round::Task& task) {
    if (task.name == Job_Task::task().name)
        return "pending_jobs";
    // What is done in the open checklist has no scene of its own.
    return task.scene.isEmpty() ? "checklists" : module_of_scene(task.scene);
}

void Sweep::run() const {
    // Being set is enough, whatever the value. The test then ends without trying a point.
    if (qEnvironmentVariableIsSet("SWEEP_LIST")) {
        for (const Point& point : points())
            std::cout << "point: " << point.name.toStdString() << '\t' << point.module.toStdString() << std::endl;
        return;
    }

    const QString asked = qEnvironmentVariable("SWEEP_POINT");
    // When each asked name brings its module, `points` is not called at all, which spares the
    // plays that a listing may take.
    const std::vector<Point> tried = asked.isEmpty() ? sample_of(points(), sample_size) : asked_points(*this, asked);
    // Without this, a sweep with no points would pass.
    ASSERT_FALSE(tried.empty());
    for (const Point& point : tried) {
        SCOPED_TRACE("SWEEP_POINT='" + point.name.toStdString() + "'");
        const int failures_before = failures();
        const Losses losses = losses_at(point.name);
        print_named("lost", losses.lost);
        print_named("doubled", losses.doubled);
        EXPECT_TRUE(losses.empty());
        // Judged by the failures recorded since the point began, not by its losses alone: a fault
        // that never struck marks the point as failed even with nothing lost or doubled.
        std::cout << (failures() == failures_before ? "passed" : "failed") << '\t' << point.name.toStdString() << '\t'
                  << point.module.toStdString() << '\t' << Losses::counts(losses.lost).toStdString() << '\t'
                  << Losses::counts(losses.doubled).toStdString() << std::endl;
    }
}
