#pragma once

#include "core/app_config.h"
#include "db/queues/dbrequest.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/documents/filter/gh_advanced_filters_documents.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/controls/tab_toggle.h"
#include "ui/filters/filter_bar.h"
#include "ui/lists/slh2.h"

/// The documents, alarms and spare parts of whatever the structure filter selects, a tab for each. From a checklist or
/// a critical operation it starts at their turbine.
class GH_Documents : public Handler, public In_Scene<GH_Documents> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Tab = App_Config::Documentation_Type;

    GH_Documents();

    CONTROL(GH_Ruta, header)
    CONTROL(Item_Filter_Manager, structure)
    CONTROL(Filter_Bar, filter, GH_Advanced_Filters_Documents::path)
    CONTROL(Tab_Toggle, btn_Document)
    CONTROL(Tab_Toggle, btn_Alarm)
    CONTROL(Tab_Toggle, btn_Material)
    CONTROL(SLH2, pnl_Scroll)
    CONTROL(Label, txt_Total)
    CONTROL(Button, btn_Back)

    Q_INVOKABLE void btn_Document_OnClick() { open_tab(Tab::Documents); }
    Q_INVOKABLE void btn_Alarm_OnClick() { open_tab(Tab::Alarms); }
    Q_INVOKABLE void btn_Material_OnClick() { open_tab(Tab::Spareparts); }

    /// Reads the open tab's rows again, for the filter in force.
    void Reset_Filters_Data();

private:
    void Start() override;
    void preset_structure();
    void choose_site(int wind_farm, int turbine);
    void open_tab(Tab tab);
    void follow_downloads();

    template <class Rows>
    Routine show_result(DBRequest<Rows> query, QString empty_text);

    Tab tab_ = Tab::Documents;
    int latest_query_ = 0;
};
