/*
 * Runs the download manager's window from opening to closing. Opening fills the registry of files,
 * registers the window as an observer of the downloader and wires the module buttons. After that,
 * a row change redraws whichever download panel is showing, and the panels' visibility is itself
 * the state that decides this. Closing takes the opening back: it clears the flag to continue,
 * unregisters, empties the registry and then refreshes the screens behind.
 */
#include "screens/sync/manager/gh_popup_descarga.h"

#include "core/modules.h"
#include "core/owned.h"
#include "core/words.h"
#include "screens/shell/header/gh_ruta.h"
#include "screens/shell/home/gh_menu_bv.h"
#include "sync/binaries/cache_binary.h"
#include "sync/binaries/data_sync_binary.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

void refresh_scene() {
    if (GH_Ruta* header = GH_Ruta::Instance())
        header->Show_pnl_download_Alert();
    if (GH_Menu_BV* menu = GH_Menu_BV::Instance())
        menu->Paint_Download_Pending_Button();
    // Going to the scene that is already open enters it again, so that its contents are rebuilt
    // after the downloads.
    if (const QString scene = Navigation::Get_Actual_Scene(); scene == "26_Configuracion")
        Navigation::To_Next_Scene(scene);
}

} // namespace

GH_PopUp_Descarga* GH_PopUp_Descarga::Open_PopUp_Descarga(std::optional<Module> module) {
    auto* manager = Pop_Up_Handler::open<GH_PopUp_Descarga>(item_Prefab);
    manager->Init();
    // Init ends on the menu of modules, so a module's list can only be opened after it. The other
    // way round, the menu would cover the list.
    if (module)
        manager->Btn_Module_OnClick(*module);
    return manager;
}

void GH_PopUp_Descarga::Init() {
    Data_Sync_Binary& downloader = Data_Sync_Binary::Instance();
    // A manager that ended with its scene has left its chains running, and they would take up every new tick.
    downloader.Continue_Download = false;
    downloader.Register(this);
    // This comes before the menu is shown, because the progress of each button is counted from the
    // registry.
    Cache_Binary::fill();

    for (GH_Repository_Module* button : module_buttons())
        button->btn_Module.on_click([this, button] { Btn_Module_OnClick(button->module()); });
    onClick_Download_Menu();
}

std::array<GH_Repository_Module*, 5> GH_PopUp_Descarga::module_buttons() {
    return {&btn_Documentos, &btn_Instrucciones, &btn_Notificaciones, &btn_Checklist, &btn_OC_InProgress};
}

void GH_PopUp_Descarga::onClick_Download_Menu() {
    show(pnl_Download_Menu);
    // Called after show, since it looks at which panel is visible. Before it, a user coming back
    // from a list would get that list refreshed and the buttons would keep their old counts.
    Update_GUI();
}

void GH_PopUp_Descarga::onClick_Sendings_Menu() {
    show(pnl_Sending);
    outbox.Show_Pending_Alerts();
}

void GH_PopUp_Descarga::Btn_Module_OnClick(Module module) {
    gh_Items_Scroll.list(module);
    show(pnl_Download_List);
}

void GH_PopUp_Descarga::show(const Panel& panel) {
    // Panels are compared by address, so the argument must be one of these three members. Anything
    // else would hide them all.
    for (Panel* each : {&pnl_Download_Menu, &pnl_Download_List, &pnl_Sending})
        each->set_visible(each == &panel);
    const bool sending = pnl_Sending.visible();
    // A module's list belongs to the downloads tab, so that tab stays selected for both the menu
    // and the list.
    btn_Download_Menu.set_selected(!sending);
    btn_Sending.set_selected(sending);
    txt_Title_Download_Manager.set_text(word("txt_Title_Download_Manager") + " " +
                                        word(sending ? "txt_Enviar" : "txt_Descargas"));
}

void GH_PopUp_Descarga::Data_Update(const std::shared_ptr<DO>& row) {
    gh_Items_Scroll.row_changed(row);
    Update_GUI();
}

void GH_PopUp_Descarga::Update_GUI() {
    if (pnl_Download_List.visible())
        return gh_Items_Scroll.Update_GUI();
    for (GH_Repository_Module* button : module_buttons())
        button->Set_Progress();
}

void GH_PopUp_Descarga::Btn_Close_PopUp_OnClick() {
    if (Cache_Binary::Is_Any_Repository_In_Progress())
        Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Close_PopUp_Download"),
                                      owned(this, &GH_PopUp_Descarga::close));
    else
        close();
}

void GH_PopUp_Descarga::close() {
    Data_Sync_Binary& downloader = Data_Sync_Binary::Instance();
    downloader.Continue_Download = false;
    downloader.UnRegister(this);
    // The steps below use no member of the window, so they do not depend on when it is really
    // gone.
    Destroy();

    Cache_Binary::Clear_Cache_Binary();
    for (const Binary_Source& source : Modules::all<Binary_Source>())
        if (source.manager_closed)
            source.manager_closed();
    refresh_scene();
}
