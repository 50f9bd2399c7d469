#pragma once

#include "core/singleton.h"
#include "sync/download/bv_module.h"

#include <QPointer>

#include <chrono>
#include <functional>
#include <map>

class Data_Sync;
class WebRequest;

/// Registry entry: a module's downloader. `modules.add(downloader<Data_Sync_Alarm>(BV_Module::ALM));`
struct Downloader {
    BV_Module module;
    Data_Sync& (*instance)();
};

template <class Service>
Downloader downloader(BV_Module module) {
    return {module, []() -> Data_Sync& { return Service::Instance(); }};
}

/// Starts the modules' downloads and knows which have completed. Each downloads once in a run, unless it is reset. A
/// module that is not installed has nothing to download, and is always ready.
class Sync_Manager : public Singleton<Sync_Manager> {
public:
    using BV_Module = ::BV_Module;
    using Module_Master_Data_Ready = std::function<void(int items)>;

    struct Module_Sync_State {
        int Peticiones_Completadas = 0;
        int Items_Completados = 0;
    };

    /// The tables are empty, so there are no disabled rows to ask for.
    bool first_Time = false;

    /// The notifications lead, and set `first_Time` for every module.
    static void Sync_Master_NTF(bool first_Time);
    /// All the others but the critical operations, which the repository starts once it has its list.
    static void Sync_Master_Data();
    static void Sync_Master_Data_Module(BV_Module module);

    /// `action` runs whenever the module completes, until its owner is gone or the modules are reset. An owner has one
    /// action for each module: registering again replaces it.
    static void Module_Master_Data_Ready_Register(BV_Module module, QObject* owner, Module_Master_Data_Ready action,
                                                  bool invoke_if_ready_now);
    /// Abandons the running downloads, and forgets that anything was ever downloaded and who was waiting for it.
    static void Reset_Module_Master_Data();
    /// Ends every running block without completing it, and drops its late answers.
    static void abandon_downloads();

    /// Whether the module's data is recent enough to work with.
    static bool Is_Module_Ready(BV_Module module);
    /// Whether there is either something to work with or no way to get it.
    static bool Check_Download_Modules();
    static bool is_downloading(BV_Module module);
    /// In this run, and since the last reset.
    static bool has_completed(BV_Module module);
    /// -1 for a module that is not installed.
    static int Get_Module_Requests_Size(BV_Module module);
    static Module_Sync_State Module_Master_Data_State(BV_Module module) { return Instance().modules_[module].state; }

    // The log lines of a block, also for the blocks that a screen starts by itself.
    static void log_answer(const WebRequest& request, BV_Module module);
    static void log_completion(std::chrono::milliseconds elapsed, int items, qint64 bytes, BV_Module module);
    static void Sync_Result_Error(const QString& error, const WebRequest& request);

private:
    struct Ready_Action {
        QPointer<QObject> owner;
        Module_Master_Data_Ready run;
    };
    struct Module {
        bool is_ready = false;
        Module_Sync_State state;
        std::vector<Ready_Action> ready_actions;
    };

    static void Sync_Result_OK(const WebRequest& request, BV_Module module);
    static void Sync_Complete(std::chrono::milliseconds elapsed, int items, qint64 bytes, BV_Module module);

    std::map<BV_Module, Module> modules_;
};
