#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"
#include "ui/lists/slh2.h"

/// A wind farm and its number of turbines. It is never stored.
struct DO_User_Info_Location : DO, IListable2 {
    ROW_BEGIN(DO_User_Info_Location, DO);
    FIELD(QString, count);
    FIELD(QString, deployment_name);
    FIELD(QString, deployment_uid); // two wind farms may share a name
    ROW_END();

    QString Get_UID() const override { return deployment_uid; }
    QString Get_Text() const override { return deployment_name; }
};

class SLCH_User_Info_Location : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_name)
    CONTROL(Label, if_Count)

    void Set_Data(const std::shared_ptr<DO_User_Info_Location>& row) {
        txt_name.set_text(row->deployment_name);
        if_Count.set_text(row->count);
    }
};

/// The wind farms on the device.
class GH_Locations : public SLH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the settings")

public:
    GH_Locations();

    void Get_Deployments_Count();
};
