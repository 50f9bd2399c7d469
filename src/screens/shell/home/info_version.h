#pragma once

#include "ui/scenes/handler.h"

/// The release notes: the version, its date and the change log in the user's language.
class Info_Version : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by Show")

public:
    static constexpr const char* path = "Prefabs/pnl_Info_Version";

    static Info_Version* Show();

    CONTROL(Label, txt_Version_Number)
    CONTROL(Label, txt_Version_date)
    CONTROL(Label, txt_Version_Info)

private:
    void Start() override;
};
