/*
 * Runs the refresh of pending jobs as a small state machine. `enter` is where the state changes,
 * and it also starts or stops the period. Request_Data creates the cycle, whose presence means
 * that a refresh is in progress; end_cycle or abandon_cycle removes it and chooses the next state.
 * The times of the last refreshes live in the device's preferences, so they outlast a restart.
 */
#include "modules/pending_jobs/download/data_sync_manager.h"

#include "core/log.h"
#include "core/modules.h"
#include "core/shared.h"
#include "db/queues/db_insert_manager.h"
#include "modules/pending_jobs/download/refresh_cycle.h"
#include "net/analytics/firebase_manager.h"
#include "net/users/user_conf_manager.h"
#include "platform/device.h"
#include "sync/download/page_writer.h"

using enum Data_Sync_Manager::Workorder_Download_Phase;

namespace {

constexpr char last_update_key[] = "Last_Update";
constexpr char last_material_update_key[] = "Last_Master_Material_Update";

/// It is written in the language of its day. After a change of language, day and month swap and it may lie ahead.
std::optional<Date_Time> stored_time(const QString& key) {
    const auto time = Date_Time::parse(device().preferences().text(key), Shared::time_Format());
    // An empty optional compares as less than a time, so text that cannot be parsed comes back as
    // empty too.
    return time > Date_Time::now_local() ? std::nullopt : time;
}

void store_time(const QString& key) {
    device().preferences().set(key, Date_Time::now_local().to_string(Shared::time_Format()));
}

bool materials_are_due() {
    const auto last = stored_time(last_material_update_key);
    // A missing or discarded time counts as due. At exactly 24 hours the materials still wait.
    return !last || Date_Time::now_local() - *last > 24h;
}

Data_Sync_Manager::Workorder_Download_Phase resting_state() {
    return Shared::User_Conf.automatic_Update ? Waiting : Idle;
}

} // namespace

Data_Sync_Manager::Data_Sync_Manager() : last_update_(stored_time(last_update_key)) {
    Shared::Updating_Materials = false;
    DB_Insert_Manager::Register(
        owned(this, [this](const Row_Description& type, const Row_List& rows) { observer_.tell_updated(type, rows); }));
    connect(&Page_Writer::Instance(), &Page_Writer::abandoned, this, &Data_Sync_Manager::abandon_cycle);
    ConnectionManager::Instance().Register_Connection_Observer(this);
}

Data_Sync_Manager::~Data_Sync_Manager() = default;

void Data_Sync_Manager::Start_Sync() {
    if (state_ == Idle && Shared::User_Conf.automatic_Update)
        Wait_To_Update();
}

void Data_Sync_Manager::Stop_Waiting_Coroutine() {
    if (state_ == Waiting)
        enter(Idle);
}

Data_Sync_Manager::Manual_Result Data_Sync_Manager::Manual_Sync() {
    // Free but offline gives {false, true}: nothing starts, and Force_Update does not remember the
    // request either.
    const bool was_free = state_ == Idle || state_ == Waiting;
    const bool starts = was_free && ConnectionManager::Connected();
    if (starts)
        Request_Data();
    return {starts, was_free};
}

void Data_Sync_Manager::Force_Update() {
    if (!Manual_Sync().was_free)
        force_update_ = true;
}

void Data_Sync_Manager::record_update() {
    last_update_ = Date_Time::now_local();
    store_time(last_update_key);
}

void Data_Sync_Manager::On_Connection_Changed(bool connected, const QString&) {
    // The cycle is tested first, since a drop in mid-refresh changes the state shown but not the
    // cycle. A returning connection starts a refresh just when one had fallen due offline.
    if (cycle_)
        enter(connected ? Updating : Updating_Inet_Issues);
    else if (state_ == Inet_Off && connected)
        Request_Data();
}

void Data_Sync_Manager::Wait_To_Update() {
    // The flag is cleared as it is read, so a forced update adds one further refresh and not an
    // endless chain.
    if (std::exchange(force_update_, false))
        refresh_when_connected();
    else
        enter(resting_state());
}

void Data_Sync_Manager::refresh_when_connected() {
    if (ConnectionManager::Connected())
        Request_Data();
    else
        enter(Inet_Off);
}

// A failure of the database is logged where it is thrown, and must not cost the next period.
void Data_Sync_Manager::Request_Data() try {
    Debug_Handler::Debug_Message_Show("SINCR--Request_Data", Shared::modules::SINCR);
    // The flag is raised here and lowered in end_cycle. A refresh that is abandoned leaves it up,
    // so the next one brings the materials again.
    if (materials_are_due())
        Shared::Updating_Materials = true;
    cycle_ = std::make_unique<Refresh_Cycle>(Shared::Updating_Materials, observer_, [this] { end_cycle(); });
    enter(Updating);
    for (const With_Maximo_Refresh& other : Modules::all<With_Maximo_Refresh>())
        other.request();
} catch (const SQLite_Error&) {
    cycle_.reset();
    enter(resting_state());
}

void Data_Sync_Manager::end_cycle() {
    // The finished cycle goes first, because Wait_To_Update at the end may create the next one at
    // once.
    cycle_.reset();
    if (std::exchange(Shared::Updating_Materials, false))
        store_time(last_material_update_key);
    Firebase_Manager::Log_Event("Evento_Actualizacion_Datos");
    record_update();
    Wait_To_Update();
}

void Data_Sync_Manager::abandon_cycle() {
    // Without a cycle the writer's signal concerns other work and is ignored. No time is recorded,
    // so the last update shown remains that of a completed refresh.
    if (std::exchange(cycle_, nullptr))
        enter(resting_state());
}

void Data_Sync_Manager::enter(Workorder_Download_Phase state) {
    state_ = state;
    // The minutes are read on each entry, so a changed setting counts from the next wait. With 15,
    // the refresh falls due 15 minutes after the state is entered, not after the last one began.
    if (state == Waiting)
        period_.start(std::chrono::minutes(Shared::User_Conf.automatic_Update_Minutes),
                      [this] { refresh_when_connected(); });
    else
        period_.stop();
    emit state_changed();
}
