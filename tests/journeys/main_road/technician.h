#pragma once

#include "journeys/main_road/safety_round.h"
#include "support/backend/users.h"
#include "support/journey/journey.h"

/// How far the technician knows the day's work to have come. What is counted here is never done again, so that
/// whatever the application loses of it stays lost.
struct Work_Done {
    bool sites_chosen = false;
    int tasks_done = 0; ///< of `Safety_Round::tasks`: those that the screen has shown as stored
    /// Of `Operation_Round::tasks`, the notice, and then of `Support_Tasks::tasks`: those that the screen has shown as
    /// stored
    int operations_done = 0;

    /// Of all her tasks, in the order she does them.
    int total() const { return tasks_done + operations_done; }
};

/// All her tasks, in the order she does them: the checklist's, the lock-out's, the notice, then the support desks'.
const Safety_Round::Task& task_at(int index);
int task_count();

/// Her successor's tap that accepts the news of what his device downloaded, whose moment his receipts carry.
inline const QString successor_reads_the_news = "his news read";

/// Lucía on the main road: launch, register, log in, choose sites, download, go offline, fill in the safety round,
/// sign, close, come online, upload, record on the operations' scenes the lock-out done meanwhile, its label printed,
/// and, offline again on her way back, ask the support desks. Then she hands the device to the next technician, whose
/// launcher brings the application back with him: he waits while her unsent work goes, and signs in.
///
/// She follows no script. At each turn she looks at where the application is and does what a technician would to carry
/// on: accepts what she is told and tries again, starts anew through the launcher, reconfigures the profile, or waits.
/// She knows nothing of the back end, which may belong to another process.
class Technician {
public:
    /// The successor takes the device once all her tasks are done.
    Technician(Journey& journey, QString hand_off, Test_User successor, QString successor_hand_off,
               Work_Done progress = {});

    /// From the launcher until all her work is done and sent, and the successor is at home. Throws, with her diary,
    /// when she gets no further.
    void work();

    const Work_Done& progress() const { return progress_; }
    /// The device is in the successor's hands.
    bool is_handed_over() const { return handed_over_; }
    /// What she has done so far, a line for each turn.
    const QStringList& diary() const { return diary_; }

    /// Otherwise she keeps her signal in the turbine, and each thing is sent as it is stored.
    bool goes_offline = true;

    /// Before each turn, with its line of the diary. The turn of a task has the task's name.
    std::function<void(const QString& turn)> on_turn = [](const QString&) {};
    /// Each time that `progress` has moved.
    std::function<void()> on_progress = [] {};
    /// Once all her work is done, while the device is still hers.
    std::function<void()> before_hand_over = [] {};
    /// At the base, as she finds a signal and her unsent work begins to go, which she does not wait for.
    std::function<void()> at_the_base = [] {};
    /// Whether the server has what she has seen begin to go.
    std::function<bool()> server_has_her_work = [] { return true; };
    /// Once it has, while she still has the device.
    std::function<void(Journey&)> while_her_work_is_on_its_way = [](Journey&) {};
    /// Once the change of user has made its first pass, or has been seen to make none.
    std::function<void()> after_first_pass = [] {};
    /// The screen has said that a task was not stored. She will try it again.
    std::function<void(const QString& task)> on_refusal = [](const QString&) {};

private:
    void note(const QString& turn);
    /// Her turn, done by a tap on that button.
    void note_and_tap(const QString& turn, const QString& button);
    void launch();
    void hand_over();
    void take_turn();
    bool is_finished() const;

    void answer_pop_up();
    void choose_sites();
    void download_pictures();
    void at_home();
    void in_settings();
    void in_menu();
    void in_operations_menu();
    const Safety_Round::Task* next_task() const;
    bool lock_out_left() const;
    bool follows_the_way();
    void do_task();
    void finish_task();
    void come_online(const QString& turn);

    void wait(std::chrono::seconds time);
    void await_answers();
    void see_first_pass();

    Journey& app_;
    QString hand_off_;
    Test_User successor_;
    QString successor_hand_off_;
    Work_Done progress_;
    QStringList diary_;
    bool choice_sent_ = false; ///< in this run of the application
    bool handed_over_ = false;
    bool first_pass_seen_ = false;
};
