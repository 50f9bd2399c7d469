#pragma once

#include "core/app_config.h"
#include "ui/filters/filter_panel.h"

/// The filter of the documents screen: all seven levels of the structure, and the fields of the open tab.
class GH_Advanced_Filters_Documents : public Filter_Panel {
    Q_OBJECT

public:
    static constexpr const char* path = "00_Prefabs/pnl_Advanced_Filters_Documents";

    void Init(App_Config::Documentation_Type type);

private:
    void add_document_fields();
    void add_alarm_fields();
    void add_sparepart_fields();
};
