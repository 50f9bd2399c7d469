/*
 * Takes a login's download from the first request to the announcement that all is there.
 * follow_modules registers a handler for each module, NTF_Active fetches the page sizes, and
 * Next_Actions then starts the modules and the Maximo data. Each arrival sets a flag in Shared and
 * calls Check_All_KEL_Download, which does nothing until the last flag is set. The handlers belong
 * to run_, so follow_modules has to come before the requests.
 */
#include "sync/first_download/sh_animation_download.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/modules.h"
#include "core/shared.h"
#include "db/dao.h"
#include "db/system/system_rows.h"
#include "net/analytics/firebase_manager.h"
#include "net/queue/request_manager.h"
#include "net/users/dao_user_auth.h"
#include "net/users/profile_record.h"
#include "net/users/sync_dates.h"
#include "sync/download/sync_manager.h"
#include "sync/resend_loop.h"

using enum BV_Module;

namespace {

struct Ready_Flag {
    BV_Module module;
    bool* is_set;
};

// The modules that completion waits for. NTF is not among them, so late notifications do not hold
// it up.
std::array<Ready_Flag, 7> module_flags() {
    return {{{KEL, &Shared::KEL_Ready},
             {OPC, &Shared::INS_Ready},
             {CLD, &Shared::CLD_Ready},
             {SAT, &Shared::SAT_Ready},
             {REP, &Shared::REP_Ready},
             {ALM, &Shared::ALM_Ready},
             {SPR, &Shared::SPR_Ready}}};
}

bool is_all_ready() {
    return Shared::QOD_Ready && std::ranges::all_of(module_flags(), [](Ready_Flag flag) { return *flag.is_set; });
}

// Both dates must stand at the reset value; if either the KEL or the Maximo data has a date, start
// keeps what this run has downloaded.
bool nothing_is_downloaded() {
    return Sync_Dates::Get_KEL_Last_Sync() == Shared::date_reset &&
           Sync_Dates::Get_QOD_Last_Sync() == Shared::date_reset;
}

void store_page_sizes(const std::vector<DO_Tables_Page>& sizes) try {
    Debug_Handler::Debug_Message_Show("CLD-Tables  Paginated WS OK", Shared::modules::CLD);
    database(App_Config::DB_KEL).InsertOrReplaceAll(sizes);
} catch (const SQLite_Error&) {
    // It is in the log, and the downloads can do with the sizes that were there before, or with none.
}

} // namespace

void SH_Animation_Download::start() {
    // When the login has emptied the tables, what this run has downloaded and chosen before no longer counts.
    if (nothing_is_downloaded()) {
        Sync_Manager::Reset_Module_Master_Data();
        Shared::hash = QString();
    }
    // Clears the flags and registers the handlers before any download starts, so that no
    // completion is missed.
    Instance().follow_modules();
    Sync_Manager::Sync_Master_NTF(Shared::first_Time);
    Instance().NTF_Active();
}

void SH_Animation_Download::start_afresh() {
    Sync_Manager::Reset_Module_Master_Data();
    SH_Animation_Download& self = Instance();
    self.follow_modules();
    Sync_Manager::Sync_Master_NTF(Shared::first_Time);
    // Unlike start, this waits for the notifications before it asks for the page sizes. If they
    // are already complete, or their module is not installed, the action runs at once. It needs
    // the run_ that follow_modules has just created.
    Sync_Manager::Module_Master_Data_Ready_Register(NTF, self.run_.get(), [&self](int) { self.NTF_Active(); }, true);
}

void SH_Animation_Download::abandon() {
    Instance().run_.reset();
    // Waiting retries are not tied to run_, so they have to be dropped separately.
    Instance().retries_.clear();
    Set_Ready_Variables(false);
}

void SH_Animation_Download::QOD_Active() {
    Shared::QOD_Ready = true;
    Instance().Check_All_KEL_Download();
}

void SH_Animation_Download::Set_Ready_Variables(bool value) {
    Shared::QOD_Ready = value;
    for (const Ready_Flag flag : module_flags())
        *flag.is_set = value;
}

void SH_Animation_Download::follow_modules() {
    // Must precede the loop, which may set flags at once. With QOD_Ready cleared here, the loop
    // cannot announce completion by itself: QOD_Active still has to follow.
    Set_Ready_Variables(false);
    run_ = std::make_unique<QObject>();
    retries_.clear();
    for (const Ready_Flag flag : module_flags()) {
        const auto set_ready = [this, flag](int) {
            *flag.is_set = true;
            Check_All_KEL_Download();
        };
        // When connected, a module that has already completed or is not installed sets its flag
        // during the registration. Offline no answer is to be expected, so every flag is set and
        // the stored data has to do.
        if (ConnectionManager::Connected())
            Sync_Manager::Module_Master_Data_Ready_Register(flag.module, run_.get(), set_ready, true);
        else
            set_ready(0);
    }
}

void SH_Animation_Download::NTF_Active() {
    if (!ConnectionManager::Connected()) {
        Shared::Downloaded_KEL = true;
        Next_Actions();
        return;
    }
    auto request = make_request(Server_Config::Tables_Pag, "{}");
    request->Wrapping = false;
    request->expect_list<DO_Tables_Page>(run_.get(), [this](const std::vector<DO_Tables_Page>& sizes) {
        // The sizes go in before the modules start, because a table's request looks up its page
        // size when it is built.
        store_page_sizes(sizes);
        Next_Actions();
    });
    // Offline by the time of the next try, the download goes on without the sizes.
    request->on_failure(run_.get(), [this](const Error_Package&) {
        // The first retry comes after 1 s, and further refusals wait 2 s, 4 s and so on. The retry
        // passes through NTF_Active again, which checks the connection anew.
        retries_.add(Server_Config::Tables_Pag, [this] { NTF_Active(); });
    });
    Request_Manager::Instance().Create_Request(request);
}

void SH_Animation_Download::Next_Actions() {
    Sync_Manager::Sync_Master_Data();
    // Without a Maximo entry its flag is set directly, or completion would never come. Of several
    // entries only the first is used.
    const auto& maximo = Modules::all<Maximo_Download>();
    if (maximo.empty())
        QOD_Active();
    else
        start_maximo(maximo.front());
    Resend_Loop::Instance().Start_Sync_Pending_Send();
    emit under_way();
}

void SH_Animation_Download::start_maximo(const Maximo_Download& maximo) {
    if (Sync_Dates::Get_QOD_Last_Sync() == Shared::date_reset) {
        // QOD_Active goes in as checking_Download, so it runs before the timed refresh starts.
        maximo.download_whole(owned(run_.get(), maximo.start_refresh), owned(run_.get(), QOD_Active));
        return;
    }
    maximo.start_refresh();
    // Stored Maximo data is vouched for by the checklists' download, when there is one to come.
    if (Sync_Manager::has_completed(CLD))
        QOD_Active();
}

void SH_Animation_Download::Check_All_KEL_Download() {
    // Completion also needs a signed-in user who has this application's module; until then the
    // flags stay as they are.
    const auto user = DAO_User_Auth::Instance().User();
    if (!is_all_ready() || !user || !user->find_module(App_Config::codigo_Modulo))
        return;
    // Set ahead of the entries and the signal, so that whatever they run already finds it true.
    Shared::Downloaded_KEL = true;
    for (const After_All_Downloads& entry : Modules::all<After_All_Downloads>())
        entry.run();
    record_profile(Shared::Downloaded_Pending_Jobs);
    emit completed();
    Firebase_Manager::Log_Event("Evento_Descarga_Datos");
    // With the flags cleared, a module that completes later cannot announce the whole download a
    // second time.
    Set_Ready_Variables(false);
}
