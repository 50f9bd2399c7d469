#include "core/words.h"
#include "journeys/main_road/main_road.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/sweep.h"
#include "net/login/login_manager.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"

#include <QRegularExpression>

#include <iostream>

namespace {

using Safety_Round::tasks;

const Safety_Round::Task* task_named(const QString& name) {
    for (int index = 0; index < task_count(); ++index)
        if (task_at(index).name == name)
            return &task_at(index);
    return nullptr;
}

/// Where the disk fills: after that many transactions from the start of one of her tasks, counted while the disk
/// would be filling.
struct Fill_Point {
    QString task;
    int room;

    QString name() const { return task + " +" + QString::number(room); }
    static Fill_Point named(const QString& name) { return {name.section(" +", 0, -2), name.section(" +", -1).toInt()}; }
};

/// The disk fills up while she fills in the checklist, signs and closes it, records the lock-out and asks the support
/// desks, and stays full while the change of user sends her work; it has room again once she has been told that
/// something was not stored or that the application cannot start, or for the reset that ends the change. The lock-out
/// is done under a signal, after its pictures have come: the disk has room for them, and is full again for her own work
/// from where it was. A write is a whole transaction, which stores the same whatever pages it takes.
struct Filling_Disk {
    explicit Filling_Disk(Main_Road& road, Fill_Point from) : start(std::move(from)) {
        road.technician.on_turn = [&road, this](const QString& turn) {
            if (turn == start.task && !started) {
                started = true;
                fill(start.room);
            }
            if (turn == "come online") {
                if (road.technician.progress().total() == task_count())
                    make_room();
                else
                    pause();
            }
            if (paused && turn == Operation_Round::tasks().front().name) {
                paused = false;
                fill(start.room - made_before);
            }
            if (turn == "hand the device over")
                QObject::connect(&Login_Manager::Instance(), &Login_Manager::resetting, &Login_Manager::Instance(),
                                 [this] {
                                     // The writes of her work, and of the change of user up to its reset.
                                     if (!writes)
                                         writes = made();
                                     make_room();
                                 });
            // Told, by a toast or a message, that something was not stored, whatever she was doing.
            if ((turn != "launch" && tells_not_stored(road.toast())) ||
                (turn.startsWith("accept") && tells_not_stored(turn)))
                make_room();
            // Told that her work could not be sent, or that the change of user could not be made (as when what she
            // gives up cannot be recorded), as against asked whether to make it.
            if (road.technician.is_handed_over() &&
                (turn == "try to send the previous work again" || road.toast() == word("txt_Operation_Failed") ||
                 (turn.startsWith("accept") && !turn.contains(word("txt_Cambio_Usuario").left(20)))))
                make_room();
            // Told that the application cannot start, and to see that the device has room, she makes some; so also
            // when a download that the full disk keeps from ending has held her a minute, as the device warns her.
            waits_on_download =
                turn.startsWith("wait") && road.shows("txt_Porcentaje_Descarga") ? waits_on_download + 1 : 0;
            if ((turn.startsWith("accept") && turn.contains(word("txt_Start_Failed").left(30))) ||
                waits_on_download > 6)
                make_room();
            // Only the writes made while it fills are counted, from the start of each task.
            if (disk && task_named(turn) &&
                std::ranges::find(tasks_begun, turn, &Task_Begun::task) == tasks_begun.end())
                tasks_begun.push_back({turn, made()});
        };
        road.technician.on_refusal = [this, &road](const QString& task) {
            // With what told her so, for a refusal that the day did not expect.
            const QString told = road.pop_up_count() > 0 ? road.dialog().texts().join(" | ") : road.toast();
            refusals << task + " (" + told.left(300) + ')';
            make_room();
        };
        road.technician.on_progress = [&road, this] {
            const int done = road.technician.progress().total();
            if (done == 0 || !disk)
                return;
            // What the screen has shown as stored must be on the disk now, however full.
            const Safety_Round::Task& task = task_at(done - 1);
            EXPECT_TRUE(task.is_stored()) << "\"" << task.name.toStdString() << "\" was shown as stored, and is not";
        };
    }

    /// Of her work, so far.
    int made() const { return made_before + (disk ? disk->writes_made() : 0); }

    /// How many writes each task began made before the next began, the last one's up to the reset.
    std::map<QString, int> writes_of_tasks() const {
        std::map<QString, int> counts;
        for (size_t index = 0; index < tasks_begun.size(); ++index) {
            const int end = index + 1 < tasks_begun.size() ? tasks_begun[index + 1].writes_before : writes.value_or(0);
            counts[tasks_begun[index].task] = end - tasks_begun[index].writes_before;
        }
        return counts;
    }

    void fill(int writes_with_room) {
        errors = std::make_unique<Captured_Errors>();
        disk = std::make_unique<Full_Disk>(std::max(writes_with_room, 0), Full_Disk::Unit::transaction);
    }

    void pause() {
        if (!disk)
            return;
        made_before = made();
        paused = true;
        disk.reset();
        errors.reset();
    }

    void make_room() {
        made_before = made();
        paused = false;
        disk.reset();
        errors.reset();
    }

    static bool tells_not_stored(const QString& text) {
        static const QRegularExpression not_stored("podido guardar|could not be (saved|stored)");
        return not_stored.match(text).hasMatch();
    }

    Fill_Point start;
    int waits_on_download = 0;
    bool started = false;
    bool paused = false;
    int made_before = 0;
    std::optional<int> writes; ///< made by the time of the reset that ends the change of user
    QStringList refusals;
    struct Task_Begun {
        QString task;
        int writes_before;
    };
    /// In the order in which she began them.
    std::vector<Task_Begun> tasks_begun;
    std::unique_ptr<Captured_Errors> errors;
    std::unique_ptr<Full_Disk> disk;
};

/// "T +N" for a disk that is full from the Nth write of her work on, counted from 0 at the start of her task T, up to
/// the number of writes that her work and the change of user make with room enough. A write is named by the task in
/// which it falls, so that one more answer stored in one run shifts only the names that follow it in its task; and as
/// a write that comes only with the machine's pace is in some runs and not in others, her day is counted three times,
/// and each task is listed with the fewest writes counted in it.
std::vector<Sweep::Point> each_write() {
    constexpr int counts = 3;
    std::vector<QString> order;
    std::map<QString, int> fewest;
    for (int count = 0; count < counts; ++count) {
        Main_Road road;
        Filling_Disk counting(road, {tasks().front().name, std::numeric_limits<int>::max()});
        road.play();
        EXPECT_TRUE(counting.writes) << "the change of user never reset the device";
        EXPECT_THAT(counting.refusals, testing::IsEmpty()) << "refused by a disk with room";
        const std::map<QString, int> writes = counting.writes_of_tasks();
        if (order.empty())
            for (const auto& begun : counting.tasks_begun)
                order.push_back(begun.task);
        for (const QString& task : order) {
            const auto counted = writes.find(task);
            const int made = counted == writes.end() ? 0 : counted->second;
            fewest[task] = count == 0 ? made : std::min(fewest[task], made);
        }
    }
    std::vector<Sweep::Point> points;
    for (const QString& task : order) {
        // The last task's writes are followed by the reset, which a disk full from there on meets too.
        const int last = task == order.back() ? fewest[task] : fewest[task] - 1;
        for (int nth = 0; nth <= last; ++nth)
            points.push_back({Fill_Point{task, nth}.name(), module_of_task(*task_named(task))});
    }
    EXPECT_GT(points.size(), 1) << "the checklist's work wrote nothing";
    return points;
}

TEST(Disk_Sweep, what_a_full_disk_refuses_is_never_shown_as_stored_and_nothing_is_lost) {
    const auto losses_at = [](const QString& point) {
        Main_Road road;
        Filling_Disk disk(road, Fill_Point::named(point));
        const Losses losses = road.play();
        std::cout << "refused: " << disk.refusals.join(", ").toStdString() << std::endl;
        std::cout << "diary: " << road.technician.diary().join(", ").toStdString() << std::endl;
        return losses;
    };
    Sweep{each_write, losses_at}.run();
}

} // namespace
