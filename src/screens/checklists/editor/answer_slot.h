#pragma once

#include "modules/checklists/rules/row_draft.h"
#include "ui/scenes/handler.h"

/// The controls of one answer of the editor. It shows what it is given and reports what the user enters, and keeps no
/// answer of its own.
class Answer_Slot : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the editor")

public:
    CONTROL(Panel, pnl_Answer)
    CONTROL(Label, txt_Title)
    CONTROL(Label, img_Dot)

    // One of these, by the kind of question
    CONTROL(Input, if_Form, Control::hidden)
    CONTROL(Button, btn_Dd, Control::hidden)
    CONTROL(Input, if_Alphanumeric_Value, Control::hidden)
    CONTROL(Input, if_Date, Control::hidden)
    CONTROL(Panel, go_Componentes_Botones_QR, Control::hidden)
    CONTROL(Label, IF_Serial_Number)
    CONTROL(Label, IF_Description)

    CONTROL(Button, btn_NoOk, Control::hidden)
    CONTROL(Button, btn_Corregido, Control::hidden)
    CONTROL(Button, btn_Pendiente)
    CONTROL(Button, btn_NA)

    /// Shows the controls that the question calls for. The draft must outlive the slot's use.
    void set_up(const Row_Draft& draft);
    /// For a closed checklist.
    void lock();
    void show(const Row_Draft::Answer& answer);

    Q_INVOKABLE void btn_Dd_Onclick();
    Q_INVOKABLE void btn_Date_OnClcik();
    Q_INVOKABLE void Btn_Scan_OnClick();

signals:
    void entered(Row_Draft::Source source, const QString& text);

private:
    struct Fixed_Answer {
        Button& button;
        QString value;
        QString colour; ///< of the button, while it is the answer
    };

    std::array<Fixed_Answer, 4> fixed_answers();
    void set_up_field(Input& field, Row_Draft::Source source);

    const Row_Draft* draft_ = nullptr;
};
