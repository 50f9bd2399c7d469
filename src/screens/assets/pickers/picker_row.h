#pragma once

#include "core/rows/generic_rows.h"
#include "ui/lists/slch2.h"

/// A classification, a location or a job plan, as a picker lists it.
struct VDO_Picker_Row : ListableDO {
    QString code;
    QString description;
    QString ruta;

    /// Without it the row cannot be chosen.
    std::function<void()> on_select;
    /// Opens the row; only one with children has it.
    std::function<void()> on_click;
};

using Picker_Rows = std::vector<std::shared_ptr<VDO_Picker_Row>>;

class SLCH_Picker_Row : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    static constexpr const char* qml = "Assets/PickerCell.qml";

    CONTROL(Label, txt_code)
    CONTROL(Label, txt_description)
    CONTROL(Label, txt_ruta)
    CONTROL(Button, btn_Select)
    CONTROL(Button, btn_leafs)

    void Set_Data(const std::shared_ptr<VDO_Picker_Row>& row) {
        txt_code.set_text(row->code);
        txt_description.set_text(row->description);
        txt_ruta.set_text(row->ruta);
        txt_ruta.set_visible(!row->ruta.isEmpty());
        btn_Select.set_visible(bool(row->on_select));
        btn_Select.on_click(row->on_select);
        btn_leafs.set_visible(bool(row->on_click));
        btn_leafs.on_click(row->on_click);
    }
};
