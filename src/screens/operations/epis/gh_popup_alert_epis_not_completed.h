#pragma once

#include "ui/controls/label.h"
#include "ui/dialogs/pop_up_handler.h"

/// The wait while a photo is analysed, which the user cannot end.
class GH_PopUp_Alert_EPIS_Not_Completed : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    CONTROL(Label, AlertContent)

    void OpenPopUp(const QString& text);
    void ClosePopUp();
    bool is_open() const { return !dialog_.isNull(); }

private:
    Dialog dialog_;
};
