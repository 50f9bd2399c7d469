#include "journeys/main_road/technician.h"

#include "core/app_config.h"
#include "core/words.h"
#include "journeys/main_road/alert_task.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/desk_answers.h"
#include "journeys/main_road/disabled_report.h"
#include "journeys/main_road/in_flight.h"
#include "journeys/main_road/job_photo_task.h"
#include "journeys/main_road/maximo_refresh.h"
#include "journeys/main_road/notice_task.h"
#include "journeys/main_road/offline_login.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/user_change.h"
#include "journeys/main_road/verdict.h"
#include "modules/checklists/queries/dao_cld.h"
#include "net/queue/request_manager.h"
#include "net/user_change/change_user.h"
#include "net/user_change/ih_user_change.h"
#include "net/users/dao_user_auth.h"
#include "sync/binaries/data_sync_binary.h"

using namespace std::chrono_literals;
using Safety_Round::tasks;

namespace {

constexpr int most_turns = 250;

/// A send of her work is on its way.
bool her_work_is_going() {
    const auto is_hers = [](const Request_Ptr& request) {
        return request->Status == Request_Status::Sended &&
               std::ranges::any_of(In_Flight::held_paths,
                                   [&](const QString& path) { return request->URL.endsWith(path); });
    };
    return std::ranges::any_of(Request_Manager::Instance().Requests_Dict(), is_hers);
}

bool awaits_the_server() {
    return Conflict_Task::awaits_maximo() || Data_Sync_Binary::Instance().is_fetching(DO_repository::Module::CLD);
}

/// Those after the checklist's: the lock-out's, the paused inspection's, the notice, the changes that Maximo refuses,
/// then the support desks', with a last note on the brushes before the incident.
const std::vector<Safety_Round::Task>& later_tasks() {
    static const std::vector<Safety_Round::Task> all = [] {
        std::vector<Safety_Round::Task> later = Operation_Round::tasks();
        std::ranges::copy(Disabled_Report::tasks(), std::back_inserter(later));
        std::ranges::copy(Maximo_Refresh::tasks(), std::back_inserter(later));
        later.push_back(Notice_Task::task());
        std::ranges::copy(Alert_Task::tasks(), std::back_inserter(later));
        std::ranges::copy(Conflict_Task::tasks(), std::back_inserter(later));
        later.push_back(Job_Photo_Task::task());
        later.push_back(Job_Photo_Task::removal_task());
        std::ranges::copy(Desk_Answers::tasks(), std::back_inserter(later));
        // Offline on her way back, once she has read the desk's report, she opens the application again.
        const std::vector<Safety_Round::Task> support = Support_Tasks::tasks();
        later.push_back(support.front());
        later.push_back(Offline_Login::task());
        std::copy(support.begin() + 1, support.end() - 1, std::back_inserter(later));
        later.push_back(User_Change::task());
        // On the way to the base, one of her answers is left for the change of user to find on its way.
        later.push_back(In_Flight::task());
        later.push_back(support.back());
        return later;
    }();
    return all;
}

bool all_done(const Work_Done& progress) {
    return progress.tasks_done == std::ssize(tasks()) && progress.operations_done == std::ssize(later_tasks()) &&
           !Operation_Round::needs_finishing_again();
}

} // namespace

const Safety_Round::Task& task_at(int index) {
    return index < std::ssize(tasks()) ? tasks().at(index) : later_tasks().at(index - tasks().size());
}

int task_count() {
    return int(tasks().size() + later_tasks().size());
}

Technician::Technician(Journey& journey, QString hand_off, Test_User successor, QString successor_hand_off,
                       Work_Done progress)
    : app_(journey),
      hand_off_(std::move(hand_off)),
      successor_(std::move(successor)),
      successor_hand_off_(std::move(successor_hand_off)),
      progress_(progress) {}

void Technician::work() try {
    launch();
    for (await_answers(); !is_finished(); await_answers()) {
        if (diary_.size() > most_turns)
            throw std::runtime_error("She gets no further. The screen says: " + app_.texts().join(" | ").toStdString());
        take_turn();
    }
} catch (const std::exception& error) {
    throw std::runtime_error(error.what() + ("\nHer diary: " + diary_.join(", ")).toStdString());
}

void Technician::note(const QString& turn) {
    diary_ << turn;
    on_turn(turn);
}

void Technician::note_and_tap(const QString& turn, const QString& button) {
    note(turn);
    app_.tap(button);
}

void Technician::launch() {
    note("launch");
    choice_sent_ = false;
    app_.device.lifecycle().has_quit = false;
    // Killed once all her tasks were done, the application is launched by the successor.
    handed_over_ = handed_over_ || progress_.total() == task_count();
    app_.device.launcher().user = handed_over_ ? successor_hand_off_ : hand_off_;
    Record_Check::tapped(Offline_Login::launched, app_);
    app_.restart();
    // Where her next task is done: with a signal, for one that needs it.
    if (const Safety_Round::Task* task = next_task(); task && task->needs_signal)
        app_.device.set_online(true);
    Application::begin();
}

/// She leaves the application as it stands, her last work unsent. At the base, with a signal, it begins to go, and
/// once she sees it going she hands the device over without waiting for it: he signs in to the launcher, and it brings
/// the application back, whose change of user makes its first pass while her work is on its way.
void Technician::hand_over() {
    before_hand_over();
    note("hand the device over");
    handed_over_ = true;
    first_pass_seen_ = false;
    at_the_base();
    app_.device.set_online(true);
    // The queue gives a new connection a few seconds, and the resends come once a minute.
    // What she sees go is on its way once the server has it, or a few seconds after she saw it go.
    for (int seconds = 0, going = 0; seconds < 75; ++seconds) {
        if (her_work_is_going() && (eventually([this] { return server_has_her_work(); }, 1s) || ++going > 10))
            break;
        app_.advance(1s);
    }
    while_her_work_is_on_its_way(app_);
    QObject::connect(
        &IH_User_Change::Instance(), &IH_User_Change::started, &IH_User_Change::Instance(),
        [this] { see_first_pass(); }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    app_.device.launcher().user = successor_hand_off_;
    emit app_.device.lifecycle().paused();
    emit app_.device.lifecycle().resumed();
}

void Technician::see_first_pass() {
    if (!std::exchange(first_pass_seen_, true))
        after_first_pass();
}

bool Technician::is_finished() const {
    const auto user = DAO_User_Auth::Instance().User();
    return is_handed_over() && user && user->Upn == successor_.upn && app_.scene() == App_Config::BV_Home &&
           app_.pop_up_count() == 0 && Request_Manager::Instance().All_Request_Done() && unsent_on_device().isEmpty();
}

void Technician::take_turn() {
    const QString scene = app_.scene();
    if (scene == App_Config::BV_Home && std::exchange(choice_sent_, false)) {
        progress_.sites_chosen = true;
        on_progress();
    }

    if (app_.device.lifecycle().has_quit) {
        launch();
    } else if (app_.shows_text(word("txt_Change_User_Error")) && User_Change::only_refusals_left()) {
        // What Maximo refused, no pass can send, and the device is his now.
        note("give up what Maximo refused");
        User_Change::give_up(app_);
    } else if (app_.shows_text(word("txt_Change_User_Error"))) {
        // All of it can be sent, once the fault has passed: nothing is given up.
        note_and_tap("try to send the previous work again", "cancel_Button");
    } else if (app_.shows("bar_Progress") && app_.shows("lst_Notification")) {
        note("wait while the previous work is sent");
        app_.advance(5s);
    } else if (app_.pop_up_count() > 0) {
        answer_pop_up();
    } else if (scene == App_Config::OC_Pasos && next_task() && Operation_Round::shows_a_stored_step()) {
        note_and_tap("leave the steps, to take the report up where it stands", "btn_Return");
    } else if (scene == App_Config::OC_Pasos && next_task() && Disabled_Report::shows_her_step_unstored()) {
        note_and_tap("leave the steps, to take the inspection up again", "btn_Return");
    } else if (scene == App_Config::OC_Pasos && next_task() && next_task()->scene.isEmpty()) {
        note_and_tap("leave the steps, for the checklist", "btn_Return");
    } else if (follows_the_way()) {
        // which has taken the turn
    } else if (scene == App_Config::BV_Home) {
        at_home();
    } else if (scene == App_Config::Configuracion) {
        in_settings();
    } else if (scene == App_Config::CLD_Menu) {
        in_menu();
    } else if (scene == App_Config::CLD_Campos) {
        do_task();
    } else if (scene == App_Config::OC_Menu) {
        in_operations_menu();
    } else if (scene == App_Config::OC_Epis) {
        note("check the equipment again");
        Operation_Round::check_again(app_);
    } else if (scene == App_Config::OC_Pasos && progress_.tasks_done == std::ssize(tasks()) &&
               progress_.operations_done >= std::ssize(Operation_Round::tasks()) &&
               Operation_Round::needs_finishing_again()) {
        note("finish the lock-out report again");
        Operation_Round::finish_again(app_);
    } else if (scene == App_Config::Pending_Job_OT) {
        note_and_tap("leave the job", "btn_Cerrar");
    } else if (scene == App_Config::Pending_Jobs_List) {
        note_and_tap("leave the jobs", "btn_Cerrar_Pending");
    } else if (app_.shows("btn_Back")) {
        note_and_tap("go back", "btn_Back");
    } else if (app_.shows("registration_Retry_Button")) {
        note_and_tap("register again", "registration_Retry_Button");
    } else {
        wait(10s);
    }
}

void Technician::answer_pop_up() {
    if (app_.shows("accept_Button")) {
        note_and_tap("accept \"" + app_.read_all("message").join(' ').simplified().left(60) + '"', "accept_Button");
    } else if (app_.shows("Btn_Select_All")) {
        choose_sites();
    } else if (app_.shows("btn_Descargar_Seleccion")) {
        download_pictures();
    } else if (app_.shows("btn_Resolve_Later")) {
        // Maximo has refused a change: she sees to it in the conflicts, and there only.
        if (const Safety_Round::Task* task = next_task();
            task && task->scene == App_Config::Pending_Conflict_List && app_.scene() == task->scene)
            return do_task();
        note_and_tap("leave Maximo's refusal for later", "btn_Resolve_Later");
    } else if (app_.shows("btn_Cancelar")) {
        note_and_tap("cancel", "btn_Cancelar");
    } else if (app_.shows("btn_Cancel")) {
        // Such as a step's own dialog, left open under a refusal: she starts the step again.
        note_and_tap("cancel", "btn_Cancel");
    } else if (app_.shows("btn_Aceptar")) {
        note("read the news");
        // The moment of the receipts of what was downloaded, hers or, once she has handed the device over, his.
        Record_Check::tapped(is_handed_over() ? successor_reads_the_news : "read the news", app_);
        app_.tap("btn_Aceptar");
    } else if (app_.shows("btn_Accept_Filters")) {
        note_and_tap("filter nothing out", "btn_Accept_Filters");
    } else if (app_.read_all("txt_Porcentaje_Descarga").contains("100 %")) {
        note_and_tap("downloaded", "btn_Close");
    } else if (app_.shows("btn_Continue") && follows_the_way()) {
        // The justification of her equipment, left open by a check that was not stored: she gives it again.
    } else {
        wait(10s);
    }
}

void Technician::choose_sites() {
    if (app_.shows("Pnl_Searching"))
        return wait(1s);
    if (!app_.is_on("Btn_Select_All"))
        app_.tap("Btn_Select_All");
    note_and_tap("choose sites", "Btn_Accept");
    choice_sent_ = true;
}

void Technician::download_pictures() {
    if (is_handed_over()) {
        return note_and_tap("leave the pictures for later", "btn_Close");
    }
    // With a signal, she takes the lock-out's too: from the checklist she opens the one under way on her turbine.
    if (ConnectionManager::Connected() && Operation_Round::download_for_it(app_))
        return note("download the lock-out's pictures");

    if (DAO_CLD::has_all_pictures(Demo::safety.uid)) {
        return note_and_tap("pictures downloaded", "btn_Close");
    }
    note("download pictures");
    if (const Screen_Area line = app_.with_text(Safety_Round::name); !line.is_on("tgl_Seleccion"))
        line.tap("tgl_Seleccion");
    app_.tap("btn_Descargar_Seleccion");
}

void Technician::at_home() {
    if (is_handed_over())
        return wait(10s); // for the download behind the successor's home
    if (all_done(progress_))
        return hand_over();
    if (progress_.tasks_done == std::ssize(tasks())) {
        // The lock-out wants a signal, and is done once she has come online.
        if (!lock_out_left()) {
            // A task that wants a signal, after one done without: she goes where there is one.
            if (const Safety_Round::Task* task = next_task();
                task && task->needs_signal && !ConnectionManager::Connected()) {
                return come_online("find a signal");
            }
            return wait(10s); // for the way to the support desks
        }
        if (!ConnectionManager::Connected())
            return come_online("come online");
        return note_and_tap("go to the operations", "btn_OC");
    }
    // A first login that stopped before the choice of sites does not offer it again.
    note_and_tap(progress_.sites_chosen ? "go to the checklists" : "go to the settings",
                 progress_.sites_chosen ? "btn_CheckList" : "btn_Configuration");
}

void Technician::in_settings() {
    // Done with a task of the settings' own, she goes on to her next, elsewhere.
    const Safety_Round::Task* task = next_task();
    const bool came_for_a_task =
        progress_.total() > 0 && task_at(progress_.total() - 1).scene == App_Config::Configuracion;
    if (came_for_a_task && task && task->scene != App_Config::Configuracion &&
        !task->way.contains("btn_Configuration")) {
        return note_and_tap("leave the settings", "btn_Return");
    }
    wait(1min); // for whatever is unsent or still downloading, which would be in the way
    await_answers();
    note_and_tap("reconfigure", "Btn_Load_Configuration");
}

void Technician::in_menu() {
    const Safety_Round::Task* task = next_task();
    // Cut short in the very moment of closing, she finds the checklist gone from the list.
    const bool is_close = task && task->scene.isEmpty() && (task == &tasks().back() || !task[1].scene.isEmpty());
    if (is_close && task->is_stored())
        return finish_task();
    if (!task || !task->scene.isEmpty()) {
        return note_and_tap("go home", "btn_Return");
    }

    const Screen_Area cell = app_.inside("cell " + Demo::safety.uid);
    if (cell.shows("pnl_Downloading"))
        return wait(10s);
    const bool lacks_questions = cell.shows("btn_Synchronization");
    note(lacks_questions ? "download questions" : "open the checklist");
    cell.tap(lacks_questions ? "btn_Synchronization" : "txt_CheckList_Name");
}

const Safety_Round::Task* Technician::next_task() const {
    return progress_.total() < task_count() ? &task_at(progress_.total()) : nullptr;
}

bool Technician::lock_out_left() const {
    return progress_.tasks_done == std::ssize(tasks()) &&
           (progress_.operations_done < std::ssize(Operation_Round::tasks()) ||
            Operation_Round::needs_finishing_again());
}

/// She takes up her report, starts it, or leaves.
void Technician::in_operations_menu() {
    if (!lock_out_left()) {
        return note_and_tap("go home", "btn_Return");
    }
    const bool in_the_report = progress_.operations_done < std::ssize(Operation_Round::tasks());
    // Killed before the screen showed it, what she did last is there when she comes back to it.
    if (const Safety_Round::Task* task = next_task(); in_the_report && task->is_stored()) {
        note("find \"" + task->name + "\" stored");
        return finish_task();
    }
    // Killed as it ended, the report is finished already: what is left of it she finds stored, or never will.
    const auto report = Operation_Round::the_report();
    if (in_the_report && report && report->finished() && !Operation_Round::needs_finishing_again()) {
        note("find the lock-out report finished");
        return finish_task();
    }
    note(report ? "take up the lock-out report" : "choose the lock-out");
    if (!Operation_Round::from_the_menu(app_)) {
        note_and_tap("go home", "btn_Return");
    }
}

/// Towards the scene of a task done outside the checklist, and the task once there.
bool Technician::follows_the_way() {
    const Safety_Round::Task* task = next_task();
    if (!task || task->scene.isEmpty() || !progress_.sites_chosen)
        return false;
    if (task->needs_signal && !ConnectionManager::Connected())
        return false;
    if (app_.scene() == task->scene) {
        do_task();
        return true;
    }
    for (const QString& button : task->way | std::views::reverse) {
        if (app_.shows(button)) {
            note_and_tap("on the way to \"" + task->name + '"', button);
            return true;
        }
    }
    return false;
}

void Technician::do_task() {
    const Safety_Round::Task& task = *next_task();
    app_.device.set_online(task.needs_signal || !goes_offline);
    if (task.is_stored())
        return finish_task();

    note(task.name);
    const QString earlier_toast = app_.toast();
    const QString earlier_look = task.look ? task.look(app_) : QString();
    task.perform(app_);
    app_.draw();
    const bool left = app_.scene() != task.scene;
    // What is done in the open checklist says nothing when it is stored; a toast meanwhile may be another module's
    // news, and she looks whether her work is there.
    const bool is_shown_stored =
        app_.pop_up_count() == 0 && (task.scene.isEmpty() ? app_.toast() == earlier_toast || task.is_stored()
                                     : task.look          ? !left && task.look(app_) != earlier_look
                                                          : left);
    if (is_shown_stored)
        finish_task();
    else
        on_refusal(task.name);
}

void Technician::finish_task() {
    ++(progress_.tasks_done < std::ssize(tasks()) ? progress_.tasks_done : progress_.operations_done);
    on_progress();
}

void Technician::come_online(const QString& turn) {
    note(turn);
    app_.device.set_online(true);
    app_.advance(6s); // the queue gives a new connection that long to become usable
}

void Technician::wait(std::chrono::seconds time) {
    note(QString("wait %1 s").arg(time.count()));
    app_.advance(time);
}

/// So that nothing appears between a look and a tap. The device's clock keeps pace with the real one meanwhile, since a
/// request may be waiting for its moment.
void Technician::await_answers() {
    constexpr int most_seconds = 120;
    app_.draw();
    for (int seconds = 0; awaits_the_server(); app_.draw()) {
        if (eventually([] { return !awaits_the_server(); }, 1s))
            continue;
        if (++seconds > most_seconds)
            throw std::runtime_error("The exchanges with the server never end");
        // The change of user waits that long for her work on its way before it makes its first pass regardless; one
        // that has made none a while after is not coming.
        if (is_handed_over() && seconds == Change_User::patience.count() + 10)
            see_first_pass();
        app_.advance(1s);
    }
}
