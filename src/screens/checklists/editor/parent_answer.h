#pragma once

#include "ui/scenes/handler.h"

struct DO_CLD_Answer_Row;

/// Reminds of the answer that opened a dependent question and, for a table, of the range that it sets.
class Parent_Answer : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the editor")

public:
    CONTROL(Panel, pnl_Parent, Control::hidden)
    CONTROL(Label, img_Dot_Parent)
    CONTROL(Label, txt_Parent_Code)
    CONTROL(Label, txt_Parent_Question)
    CONTROL(Label, txt_Parent_Value)
    CONTROL(Label, txt_Parent_Comment, Control::hidden)
    CONTROL(Label, txt_DependencyReference, Control::hidden)

    /// Stays hidden for a row that depends on none, or whose parent is not on the device.
    void show_parent_of(const DO_CLD_Answer_Row& row);
};
