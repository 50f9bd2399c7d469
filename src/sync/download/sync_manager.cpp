/*
 * Starts a module's download unless it has completed, adds up its answers, and runs the actions
 * registered for it once it is done. The downloader reports back through the three callbacks that
 * Sync_Master_Data_Module hands it. What is known of each module lives in one map, where a lookup
 * creates a blank entry if there is none, so asking about a module not seen before is valid.
 */
#include "sync/download/sync_manager.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/modules.h"
#include "core/numbers.h"
#include "net/connection_manager.h"
#include "net/users/sync_dates.h"
#include "sync/download/data_sync.h"
#include "sync/download/page_writer.h"

using enum BV_Module;
using std::chrono::milliseconds;

namespace {

// Null for a module that is not installed, which the callers have to check or rule out beforehand.
Data_Sync* downloader_of(BV_Module module) {
    const Downloader* entry = Modules::find(&Downloader::module, module);
    return entry ? &entry->instance() : nullptr;
}

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("SINCR" + text, Shared::modules::SINCR);
}

QString totals(int items, milliseconds time, qint64 bytes) {
    return QString(" [%1 items,%2 Secs,%3]")
        .arg(items)
        .arg(time.count() / 1000.0)
        .arg(Data_Tools::Get_Formated_Data_From_Bytes(bytes));
}

} // namespace

void Sync_Manager::Sync_Master_NTF(bool first_Time) {
    // Set before the start, since Sync_Master_Data_Module passes it on, both here and for the
    // modules that follow.
    Instance().first_Time = first_Time;
    Sync_Master_Data_Module(NTF);
}

void Sync_Manager::Sync_Master_Data() {
    for (const BV_Module module : {CLD, KEL, SAT, ALM, SPR, REP})
        Sync_Master_Data_Module(module);
}

void Sync_Manager::Sync_Master_Data_Module(BV_Module module) {
    // Also returns for a module without a downloader, so the pointer used below cannot be null.
    if (has_completed(module))
        return;
    // A fresh start counts from zero, while a call during a running block leaves the counts it has
    // reached.
    if (!is_downloading(module))
        Instance().modules_[module].state = {};
    downloader_of(module)->Sync_Data({Sync_Complete, Sync_Result_OK, Sync_Result_Error}, Instance().first_Time);
}

void Sync_Manager::Module_Master_Data_Ready_Register(BV_Module module, QObject* owner, Module_Master_Data_Ready action,
                                                     bool invoke_if_ready_now) {
    log("-Start registers for " + to_string(module));
    auto& actions = Instance().modules_[module].ready_actions;
    // Besides this owner's earlier action, this drops those whose owners have been destroyed.
    std::erase_if(actions, [&](const Ready_Action& other) { return !other.owner || other.owner == owner; });
    actions.push_back({owner, action});
    // The action stays registered even if it runs now. It is called through the parameter and not
    // through the list, because it may reset the modules and so destroy the stored copy.
    if (invoke_if_ready_now && has_completed(module))
        action(Module_Master_Data_State(module).Items_Completados);
    log("-Finish registers for " + to_string(module));
}

void Sync_Manager::Reset_Module_Master_Data() {
    // The writing ends first, so that no page is stored once the modules count as not downloaded.
    abandon_downloads();
    Instance().modules_.clear();
    Sync_Dates::forget_downloads();
}

void Sync_Manager::abandon_downloads() {
    Page_Writer::Instance().abandon();
}

bool Sync_Manager::has_completed(BV_Module module) {
    return Instance().modules_[module].is_ready || !downloader_of(module);
}

bool Sync_Manager::Is_Module_Ready(BV_Module module) {
    if (module == SAT)
        return has_completed(module);
    // Every module but SAT is judged by the date of the last KEL download, not by its own. With a
    // limit of 3 days, a KEL download of 2 days ago makes them ready, even before anything
    // completes in this run.
    const std::chrono::days shelf_life(App_Config::Max_Days_WithOut_Sync);
    return Sync_Dates::Get_KEL_Last_Sync() >= Date_Time::now_utc() - shelf_life;
}

bool Sync_Manager::Check_Download_Modules() {
    return std::ranges::any_of(std::array{KEL, OPC, CLD}, Is_Module_Ready) || !ConnectionManager::Connected();
}

bool Sync_Manager::is_downloading(BV_Module module) {
    const Data_Sync* downloader = downloader_of(module);
    return downloader && downloader->Sync_Block_In_Progress();
}

int Sync_Manager::Get_Module_Requests_Size(BV_Module module) {
    if (const Data_Sync* downloader = downloader_of(module))
        return downloader->Sync_Block_Size();
    log("-Modulo no configurado.");
    return -1;
}

void Sync_Manager::Sync_Result_OK(const WebRequest& request, BV_Module module) {
    log_answer(request, module);
    Module_Sync_State& state = Instance().modules_[module].state;
    // Two answers of 50 and 20 items leave 70 items and 2 requests.
    state.Items_Completados += request.Items;
    ++state.Peticiones_Completadas;
}

void Sync_Manager::Sync_Complete(milliseconds elapsed, int items, qint64 bytes, BV_Module module) {
    log_completion(elapsed, items, bytes, module);
    // The date is set before the actions run, so one that asks Is_Module_Ready already gets the
    // new answer.
    if (module == KEL)
        Sync_Dates::Set_KEL_Last_Sync(Date_Time::now_utc());
    Instance().modules_[module].is_ready = true;
    // An action may register others, or reset the modules.
    const Module completed = Instance().modules_[module];
    // The owner is checked just before each call, as an earlier action may have destroyed it.
    // Actions registered during the loop wait for the next completion, because the loop runs over
    // a copy.
    for (const Ready_Action& action : completed.ready_actions) {
        if (action.owner)
            action.run(completed.state.Items_Completados);
    }
}

void Sync_Manager::log_answer(const WebRequest& request, BV_Module) {
    log("-Descargado: " + request.Return_Type.name + totals(request.Items, request.Request_Time, request.Bytes));
}

void Sync_Manager::log_completion(milliseconds elapsed, int items, qint64 bytes, BV_Module module) {
    log("-Descargado Total: " + to_string(module) + totals(items, elapsed, bytes));
}

void Sync_Manager::Sync_Result_Error(const QString& error, const WebRequest& request) {
    log("-<color=red> Sync fail </color>" + request.Return_Type.name + " URL: " + request.URL + " Error: " + error);
}
