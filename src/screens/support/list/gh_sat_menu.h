#pragma once

#include "core/shared.h"
#include "modules/support/rows/do_sat.h"
#include "screens/shell/header/gh_ruta.h"
#include "screens/support/filters/gh_advanced_filters_sat.h"
#include "ui/controls/tab_toggle.h"
#include "ui/filters/filter_bar.h"
#include "ui/lists/slh2.h"

/// The requests on the device, in two tabs: those in progress, not yet sent, and those that the desk has. From here a
/// request is begun, opened, thrown away or removed.
class GH_SAT_Menu : public Handler, public In_Scene<GH_SAT_Menu> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Requests = std::vector<std::shared_ptr<DO_SAT>>;

    GH_SAT_Menu();

    CONTROL(GH_Ruta, header)
    CONTROL(Filter_Bar, filter, GH_Advanced_Filters_SAT::path)
    CONTROL(Tab_Toggle, txt_En_Curso)
    CONTROL(Tab_Toggle, txt_Solicitud_Enviada)
    CONTROL(Button, txt_Nuevo_SAT)
    CONTROL(SLH2, pnl_Scroll_SAT)
    CONTROL(Label, txt_Total_SAT)
    CONTROL(Button, btn_Back)

    Q_INVOKABLE void btn_En_Curso_Click() { show_tab(Shared::SAT_Type::open); }
    Q_INVOKABLE void btn_SAT_Cerrados() { show_tab(Shared::SAT_Type::close); }
    Q_INVOKABLE void btn_Nuevo_SAT_Click();
    Q_INVOKABLE void btn_Volver();

    /// The shown tab's requests, read again for the structure selection in force.
    void Reset_SAT_List();
    /// Shows these requests, in the order given, in the cells of a tab.
    void Update_List_SAT(const Requests& requests, Shared::SAT_Type type);

    /// Takes a request off the list. A draft thrown away leaves the total one less; a sent one, hidden until the
    /// desk confirms its removal, leaves it as it was.
    void Remove_SAT_From_Scroll(const QString& report_uid);

    /// Hands a request to the form, or none for a new one. Nothing happens while the form is not installed.
    static void open_form(std::shared_ptr<DO_SAT> request);
    static bool form_installed();

private:
    void Start() override;
    void show_tab(Shared::SAT_Type type);
    void show_filtered();

    Shared::SAT_Type tab_ = Shared::SAT_Type::close;
};
