#include "net/user_change/ih_user_change.h"

#include "core/data_tools.h"
#include "core/log.h"
#include "core/shared.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "net/user_change/ih_user_change_sender.h"
#include "net/users/dao_user_auth.h"

using namespace std::chrono_literals;

namespace {

using enum Shared::modules;

constexpr Shared::modules listing_order[] = {CLD, OC, QOD, SAT, SN};
constexpr Shared::modules sending_order[] = {CLD, OC, SAT, SN, QOD};
constexpr int failures_before_asking = 10;

void record_in_log(const std::vector<DO_Send_Pending>& modules) {
    std::vector<Debug_Handler::Unsent_Item> items;
    for (const DO_Send_Pending& line : modules)
        items.push_back({line.alerta, line.description});
    Debug_Handler::Init_Debug_Change_User(DAO_User_Auth::alias(), items);
}

} // namespace

IH_User_Change::IH_User_Change() {
    connect(&Send_Reports::Instance(), &Send_Reports::sent, this, &IH_User_Change::review_soon);
    connect(&Send_Reports::Instance(), &Send_Reports::failed, this, &IH_User_Change::count_failure);
}

int IH_User_Change::Get_All_Request_Num_By_Module() {
    int total = 0;
    for (const Shared::modules module : listing_order)
        total += Data_Tools::Get_Counter_By_Module(module);
    return total;
}

std::vector<DO_Send_Pending> IH_User_Change::unsent_modules() {
    std::vector<DO_Send_Pending> lines;
    for (const Shared::modules module : listing_order) {
        const int count = Data_Tools::Get_Counter_By_Module(module);
        if (count == 0)
            continue;
        DO_Send_Pending& line = lines.emplace_back();
        line.module = module;
        line.num_Request = count;
        line.alerta = Data_Tools::Get_Alerta_By_Module(module);
        line.description = QString::number(count) + " " + Data_Tools::Get_Description_By_Module(module);
    }
    return lines;
}

void IH_User_Change::Start_Send_Request() {
    state_ = State::sending;
    total_ = Get_All_Request_Num_By_Module();
    failures_.clear();
    passes_in_vain_ = 0;
    Shared::user_Changing = true;
    // The last request to finish may be nobody's work, such as the report of the offline logins.
    connect(&Request_Manager::Instance(), &Request_Manager::emptied, this, &IH_User_Change::review_soon,
            Qt::UniqueConnection);

    record_in_log(unsent_modules());
    emit started();
    sending_pass();
}

double IH_User_Change::progress() const {
    return total_ > 0 ? std::max(0.0, 1 - double(Get_All_Request_Num_By_Module()) / total_) : 1;
}

void IH_User_Change::give_up() {
    if (state_ != State::asking)
        return;
    // What her passes queued would otherwise go once he has signed in, in his session, such as a request that waits
    // out the first seconds of a connection. An answer to one in flight has nothing of hers left to follow.
    Request_Manager& queue = Request_Manager::Instance();
    for (const Request_Ptr& request : queue.Requests_Dict()) {
        if (!request->of_the_device)
            queue.Forget_Request(request->ID);
    }
    IH_User_Change_Sender::Instance().report_unsent_work();
    // All of it is given up, not only what kept failing: the reset that follows empties her tables, and each kind
    // deletes what it keeps where the reset does not reach.
    for (const Shared::modules module : listing_order) {
        for (const Unsent_Kind& kind : Unsent::kinds_of(module)) {
            if (kind.discard)
                kind.discard();
        }
    }
    finish();
}

void IH_User_Change::keep_trying() {
    if (state_ != State::asking)
        return;
    state_ = State::sending;
    failures_.clear();
    passes_in_vain_ = 0;
    pass_made_ = false;
    review_soon();
}

void IH_User_Change::count_failure(Shared::modules module, const QString& kind) {
    if (state_ == State::idle)
        return;
    if (++failures_[{module, kind}] >= failures_before_asking)
        ask();
    review_soon();
}

// Not at once: a sender reports from inside its callback, and may have more to queue or to drop.
void IH_User_Change::review_soon() {
    if (state_ == State::idle || std::exchange(review_due_, true))
        return;
    post(this, [this] {
        review_due_ = false;
        review();
    });
}

void IH_User_Change::review() {
    if (state_ == State::idle)
        return;
    emit progressed();
    if (!Request_Manager::Instance().All_Request_Done() || waits_for_held_back())
        return;
    const int pending = Get_All_Request_Num_By_Module();
    if (pending == 0)
        return finish();
    if (state_ != State::sending)
        return;
    // Answered sends that leave as much unsent, as when nothing can be recorded, would otherwise repeat at once for
    // ever.
    if (std::exchange(pass_made_, false))
        passes_in_vain_ = pending < pending_before_pass_ ? 0 : passes_in_vain_ + 1;
    if (passes_in_vain_ >= failures_before_asking)
        ask();
    else
        sending_pass();
}

void IH_User_Change::sending_pass() {
    pending_before_pass_ = Get_All_Request_Num_By_Module();
    pass_made_ = true;
    for (const Shared::modules module : sending_order)
        Unsent::send_all(module, Send_Occasion::user_change);

    if (!Request_Manager::Instance().All_Request_Done() || waits_for_held_back())
        return;
    // Nothing was queued, so no answer will come to move things on.
    if (Get_All_Request_Num_By_Module() == 0)
        finish();
    else
        ask();
}

bool IH_User_Change::waits_for_held_back() {
    if (!Unsent::is_held_back())
        return false;
    if (!awaiting_held_back_.is_running())
        awaiting_held_back_ = review_after_held_back();
    return true;
}

// No answer tells it when a request held back goes, so it looks again each second.
Routine IH_User_Change::review_after_held_back() {
    while (Unsent::is_held_back())
        co_await wait(1s);
    review_soon();
}

void IH_User_Change::ask() {
    if (std::exchange(state_, State::asking) != State::asking)
        emit stuck();
}

void IH_User_Change::finish() {
    state_ = State::idle;
    emit finished();
}
