import QtQuick
import Torvale.Ui
import Torvale.Assets

// The levels of the structure filter, for a screen that shows them itself.
FilterRows {
    required property Item_Filter_Manager manager

    control: manager.pnl_Structure_Levels
    filter_rows: manager.rows
}
