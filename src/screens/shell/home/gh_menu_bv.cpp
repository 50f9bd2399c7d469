/*
 * Drives the main menu: one table describes the module tiles, and the constructor, the painting
 * and the taps all work from it. The constructor gives each tile its caption, symbol, availability
 * and click action; Start subscribes to whatever changes the counts and paints for the first time.
 * Later signals are gathered into one repaint through a flag. The checklist tile has an extra
 * lock, which depends on the age of the last master data download.
 */
#include "screens/shell/home/gh_menu_bv.h"

#include "core/modules.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/timer.h"
#include "core/words.h"
#include "modules/pending_jobs/download/maximo_master_manager.h"
#include "modules/pending_jobs/job_events.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user_auth.h"
#include "net/users/sync_dates.h"
#include "screens/shell/header/gh_ruta.h"
#include "screens/shell/open_module.h"
#include "screens/shell/waiting_work.h"
#include "sync/binaries/data_sync_binary.h"
#include "sync/download/sync_manager.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

constexpr char checklist_caption[] = "CHECKLIST";
constexpr char documents_module_code[] = "2";

// One row for each module tile. The tile is a pointer to member, so the table can be static and is
// applied to a menu with this->*. Without a caption key the fixed checklist caption is used, and
// without a badge the count is painted as 0, which hides it.
struct Module_Entry {
    Guarded<Menu_Tile> GH_Menu_BV::* tile;
    const char* caption;
    const char* symbol;
    std::optional<Menu_Entry> badge;
    // A reference and not a copy: the string it names must outlive the table.
    const QString& scene;
    const char* analytics_name;
    bool slow_to_open = false;
};

const Module_Entry module_entries[] = {
    {&GH_Menu_BV::btn_CheckList, nullptr, "fact_check", Menu_Entry::checklists, App_Config::CLD_Menu, "CHECKLIST",
     true},
    {&GH_Menu_BV::btn_OC, "txt_btn_OC", "health_and_safety", Menu_Entry::operations, App_Config::OC_Menu,
     "OPERACIONES CRÍTICAS CELDAS"},
    {&GH_Menu_BV::btn_Information, "txt_Menu_Information", "menu_book", Menu_Entry::documents,
     App_Config::KEL_Documentos, "INFORMACIÓN"},
    {&GH_Menu_BV::btn_SAT, "txt_Menu_SAT", "support_agent", Menu_Entry::support, App_Config::SAT_Menu, "SAT"},
    {&GH_Menu_BV::btn_Notification, "txt_Notifications", "notifications", Menu_Entry::notifications,
     App_Config::Notificaciones, "NOTIFICACIONES"},
    {&GH_Menu_BV::btn_Conflict_Manager, "txt_Conflict_Manager", "sync_problem", Menu_Entry::conflicts,
     App_Config::Pending_Conflict_List, "GESTOR DE CONFLICTOS", true},
    {&GH_Menu_BV::btn_Configuration, "txt_Configuracion", "settings", std::nullopt, App_Config::Configuracion,
     "CONFIGURACIÓN", true},
};

void open(const Module_Entry& entry) {
    // Tapping the tile of the scene already open does nothing, and so raises no loading pop-up
    // either.
    if (Navigation::Get_Actual_Scene() == entry.scene)
        return;
    if (entry.slow_to_open)
        Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_Cargando"), word("txt_Message_Closing_Screen_Popup"));
    open_module(entry.analytics_name, entry.scene);
}

// The reset date stands for no download at all, which is told apart from one that is merely too
// old.
bool maximo_never_downloaded() {
    return Sync_Dates::Get_QOD_Last_Sync() == Shared::date_reset;
}

} // namespace

void Menu_Tile::show_count(int count) {
    // The text is set even for 0, but the badge is then hidden and the colour is that of nothing
    // waiting.
    badge.set_text(QString::number(count));
    badge.set_visible(count > 0);
    set_colour(Waiting_Work::colour(count > 0));
}

void Menu_Tile::show_state(const QString& state) {
    txt_State.set_text(state);
    txt_State.set_visible(!state.isEmpty());
}

GH_Menu_BV::GH_Menu_BV() {
    for (const Module_Entry& entry : module_entries) {
        Menu_Tile& tile = this->*entry.tile;
        tile.set_text(entry.caption ? word(entry.caption) : checklist_caption);
        tile.set_symbol(entry.symbol);
        tile.set_enabled(Navigation::is_installed(entry.scene));
        tile.show_state(tile.enabled() ? QString() : word("txt_Menu_Unavailable"));
        // Capturing the row by reference is sound because the table has static storage and
        // outlives the tiles.
        tile.on_click([&entry] { open(entry); });
    }
    btn_Download_Sending.set_text(word("txt_Menu_Transfers"));
    btn_Download_Sending.set_symbol("cloud_sync");
    btn_Download_Sending.set_enabled(Waiting_Work::can_open_transfers());
    btn_Download_Sending.on_click(Waiting_Work::open_transfers);
}

QVariantList GH_Menu_BV::tiles() const {
    QVariantList list;
    for (Menu_Tile* tile : findChildren<Menu_Tile*>())
        list << QVariant::fromValue(tile);
    return list;
}

void GH_Menu_BV::Start() {
    btn_Configuration.set_selected(Navigation::Get_Actual_Scene() == App_Config::Configuracion);

    // The timed refresh never renews that date, so its age must not lock checklists that were open before.
    if (maximo_never_downloaded())
        Active_Checklist_Button();
    connect(&Maximo_Master_Manager::Instance(), &Maximo_Master_Manager::downloaded, this,
            &GH_Menu_BV::Active_Checklist_Button);
    connect(&Send_Reports::Instance(), &Send_Reports::sent, this, &GH_Menu_BV::paint_soon);
    connect(&Send_Reports::Instance(), &Send_Reports::failed, this, &GH_Menu_BV::paint_soon);
    connect(&Send_Reports::Instance(), &Send_Reports::waiting_changed, this, &GH_Menu_BV::paint_soon);
    // The conflicts' badge counts writes, which some outcomes change with nothing sent, as a refusal given up.
    connect(&Job_Events::Instance(), &Job_Events::write_changed, this, &GH_Menu_BV::paint_soon);
    connect(&Data_Sync_Binary::Instance(), &Data_Sync_Binary::files_changed, this, &GH_Menu_BV::paint_soon);
    // Each of these modules asks for a repaint when its master data is ready; the number passed to
    // the callback is not used.
    for (const BV_Module module : {BV_Module::NTF, BV_Module::REP, BV_Module::CLD, BV_Module::OPC, BV_Module::SAT})
        Sync_Manager::Module_Master_Data_Ready_Register(module, this, [this](int) { paint_soon(); }, false);

    // The steps that modules contribute run before the first paint, so the counts are read after
    // them.
    for (const On_Menu_Start& step : Modules::all<On_Menu_Start>())
        step.run();
    Paint_Download_Pending_Button();
}

void GH_Menu_BV::Paint_Download_Pending_Button() {
    // Cleared before the counts are read, so a change that comes during the painting can post
    // another one.
    paint_due_ = false;
    for (const Module_Entry& entry : module_entries)
        (this->*entry.tile).show_count(entry.badge ? Waiting_Work::badge_count(*entry.badge) : 0);
    // Her work that waits, counted as the outbox counts it; red too while files wait to be downloaded.
    btn_Download_Sending.show_count(Waiting_Work::count_unsent_work());
    // The order matters: the header first recolours its cloud, and the transfers tile then copies
    // that colour over the one show_count gave it. Without a header the tile keeps the colour of
    // its own count.
    if (GH_Ruta* header = GH_Ruta::Instance()) {
        header->Show_pnl_download_Alert();
        header->Verify_Img_Alert_In_Progress();
        btn_Download_Sending.set_colour(header->img_Cloud_Warning.colour());
    }
}

void GH_Menu_BV::paint_soon() {
    // The exchange sets the flag and returns its old value. Of three signals in a row the first
    // finds false and posts the paint; the other two find true and do nothing.
    if (!std::exchange(paint_due_, true))
        post(this, [this] { Paint_Download_Pending_Button(); });
}

void GH_Menu_BV::Active_Checklist_Button() {
    // The limit counts back from now in UTC. If it were 10 days, a download 9 days old would
    // unlock the checklists and one 11 days old would not.
    const auto oldest_usable = Date_Time::now_utc() - std::chrono::days(App_Config::Max_Days_WithOut_Sync);
    if (Sync_Dates::Get_QOD_Last_Sync() >= oldest_usable)
        Shared::Master_Maximo_Downloaded = true;

    const bool installed = Navigation::is_installed(App_Config::CLD_Menu);
    btn_CheckList.set_enabled(Shared::Master_Maximo_Downloaded && installed);
    // Missing master data is reported before a missing module: as downloading if there has never
    // been one, as needing an update if the last is too old.
    if (!Shared::Master_Maximo_Downloaded)
        btn_CheckList.show_state(word(maximo_never_downloaded() ? "txt_Descargando" : "txt_Necesario_Actualizar"));
    else
        btn_CheckList.show_state(installed ? QString() : word("txt_Menu_Unavailable"));
}

void GH_Menu_BV::Btn_Home_OnClick() {
    // The button acts only from the configuration scene.
    if (Navigation::Get_Actual_Scene() != App_Config::Configuracion)
        return;
    const auto user = DAO_User_Auth::Instance().User();
    // Both a stored user and the documents module among that user's modules are required; if
    // either is absent, a message is shown and the scene stays.
    if (user && user->find_module(documents_module_code)) {
        Timer::Start("Load Documentos Time");
        Navigation::To_Next_Scene_Whitout_Tracking(App_Config::BV_Home);
    } else {
        Pop_Up_Handler::Create_Aceptar("ERROR", word("txt_Sin_Permiso_Modulo"));
    }
}
