#pragma once

#include "modules/checklists/rows/list_rows.h"
#include "screens/checklists/answers/cells/row_cell.h"

/// A row that is only read: its whole text, and its one picture or the number of its pictures.
class SLCH_CLD_Information : public Row_Cell {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Picture, img_Information)
    CONTROL(Label, txt_Ball)

    void Set_Data(const std::shared_ptr<DO_CLD_Infomation>& row);
};
