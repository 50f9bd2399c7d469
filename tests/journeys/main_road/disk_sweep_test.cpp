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

/// The disk fills up while she fills in the checklist, signs and closes it, records the lock-out and asks the support
/// desks, and stays full while the change of user sends her work; it has room again once she has been told that
/// something was not stored or that the application cannot start, or for the reset that ends the change. The lock-out
/// is done under a signal, after its pictures have come: the disk has room for them, and is full again for her own work
/// from where it was.
struct Filling_Disk {
    explicit Filling_Disk(Main_Road& road, int writes_with_room) : room(writes_with_room) {
        road.technician.on_turn = [&road, this](const QString& turn) {
            if (turn == tasks().front().name && !started) {
                started = true;
                fill(room);
            }
            if (turn == "come online") {
                if (road.technician.progress().total() == task_count())
                    make_room();
                else
                    pause();
            }
            if (paused && turn == Operation_Round::tasks().front().name) {
                paused = false;
                fill(room - made_before);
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
            // Told that her work could not be sent, or that the change of user could not be made, as against asked
            // whether to make it.
            if (road.technician.is_handed_over() &&
                (turn == "try to send the previous work again" ||
                 (turn.startsWith("accept") && !turn.contains(word("txt_Cambio_Usuario").left(20)))))
                make_room();
            // Told that the application cannot start, and to see that the device has room, she makes some; so also
            // when a download that the full disk keeps from ending has held her a minute, as the device warns her.
            waits_on_download =
                turn.startsWith("wait") && road.shows("txt_Porcentaje_Descarga") ? waits_on_download + 1 : 0;
            if ((turn.startsWith("accept") && turn.contains(word("txt_Start_Failed").left(30))) ||
                waits_on_download > 6)
                make_room();
            // Only the writes made while it fills are counted.
            if (disk)
                turns.push_back({made(), module_of_turn(road, turn)});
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

    /// That of her task, or of the scene where she takes the turn.
    static QString module_of_turn(Main_Road& road, const QString& turn) {
        for (int index = 0; index < task_count(); ++index)
            if (task_at(index).name == turn)
                return module_of_task(task_at(index));
        return module_of_scene(road.scene());
    }

    /// The module of the turn in which her Nth write was made.
    QString module_of_write(int nth) const {
        QString module = "shell";
        for (const auto& [writes_before, of_turn] : turns)
            if (writes_before <= nth)
                module = of_turn;
        return module;
    }

    void fill(int writes_with_room) {
        errors = std::make_unique<Captured_Errors>();
        disk = std::make_unique<Full_Disk>(std::max(writes_with_room, 0));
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

    int room;
    int waits_on_download = 0;
    bool started = false;
    bool paused = false;
    int made_before = 0;
    std::optional<int> writes; ///< made by the time of the reset that ends the change of user
    QStringList refusals;
    /// Her writes made before each turn that the disk counts, and the module of the turn.
    std::vector<std::pair<int, QString>> turns;
    std::unique_ptr<Captured_Errors> errors;
    std::unique_ptr<Full_Disk> disk;
};

/// "N" for a disk that is full from the Nth write of her work on, counted from 0, up to the number of writes that her
/// work and the change of user make with room enough. Now and then, with the machine's pace, a download writes a few
/// less, so her day is counted three times, and the fewest writes are listed.
std::vector<Sweep::Point> each_write() {
    constexpr int counts = 3;
    std::vector<Sweep::Point> points;
    int fewest = std::numeric_limits<int>::max();
    for (int count = 0; count < counts; ++count) {
        Main_Road road;
        Filling_Disk counting(road, std::numeric_limits<int>::max());
        road.play();
        EXPECT_TRUE(counting.writes) << "the change of user never reset the device";
        EXPECT_THAT(counting.refusals, testing::IsEmpty()) << "refused by a disk with room";
        fewest = std::min(fewest, counting.writes.value_or(0));
        if (points.empty())
            for (int nth = 0; nth <= counting.writes.value_or(0); ++nth)
                points.push_back({QString::number(nth), counting.module_of_write(nth)});
    }
    points.resize(std::min(points.size(), std::size_t(fewest) + 1));
    EXPECT_GT(points.size(), 1) << "the checklist's work wrote nothing";
    return points;
}

TEST(Disk_Sweep, what_a_full_disk_refuses_is_never_shown_as_stored_and_nothing_is_lost) {
    const auto losses_at = [](const QString& point) {
        Main_Road road;
        Filling_Disk disk(road, point.toInt());
        const Losses losses = road.play();
        std::cout << "refused: " << disk.refusals.join(", ").toStdString() << std::endl;
        std::cout << "diary: " << road.technician.diary().join(", ").toStdString() << std::endl;
        return losses;
    };
    Sweep{each_write, losses_at}.run();
}

} // namespace
