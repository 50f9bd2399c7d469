#pragma once

#include "screens/sync/manager/gh_item_scroll.h"
#include "screens/sync/outbox/sh_pending_sending_download_manager.h"
#include "sync/observers/idata_observer.h"

#include <optional>

/// The download manager: one tab for the files that are fetched on demand, and one for the work still to be sent.
class GH_PopUp_Descarga : public Handler, public IData_Observer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    using Module = DO_repository::Module;

    static constexpr char item_Prefab[] = "00_Prefabs/Pop_Up_Gestor_Descarga";

    /// On that module's list, or else on the menu of modules.
    static GH_PopUp_Descarga* Open_PopUp_Descarga(std::optional<Module> module = {});

    CONTROL(Label, txt_Title_Download_Manager)
    CONTROL(Button, btn_Download_Menu)
    CONTROL(Button, btn_Sending)

    CONTROL(Panel, pnl_Download_Menu)
    CONTROL(GH_Repository_Module, btn_Documentos, Module::DOC)
    CONTROL(GH_Repository_Module, btn_Instrucciones, Module::OC_TEMPLATES)
    CONTROL(GH_Repository_Module, btn_Notificaciones, Module::NOT)
    CONTROL(GH_Repository_Module, btn_Checklist, Module::CLD)
    CONTROL(GH_Repository_Module, btn_OC_InProgress, Module::OC_INPROGRESS)

    CONTROL(Panel, pnl_Download_List, Control::hidden)
    CONTROL(GH_Item_Scroll, gh_Items_Scroll)

    CONTROL(Panel, pnl_Sending, Control::hidden)
    CONTROL(SH_Pending_Sending_Download_Manager, outbox)

    /// The menu of modules, to which a module's list also goes back. Downloads go on meanwhile.
    Q_INVOKABLE void onClick_Download_Menu();
    Q_INVOKABLE void onClick_Sendings_Menu();
    Q_INVOKABLE void Btn_Close_PopUp_OnClick();

    using IData_Observer::Data_Update;
    void Data_Update(const std::shared_ptr<DO>& row) override;
    void End_Download(Module) override { Update_GUI(); }

private:
    void Init();
    std::array<GH_Repository_Module*, 5> module_buttons();
    void Btn_Module_OnClick(Module module);
    void show(const Panel& panel);
    void Update_GUI();
    void close();
};
