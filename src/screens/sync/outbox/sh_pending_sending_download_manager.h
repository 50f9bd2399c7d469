#pragma once

#include "net/unsent/do_send_pending.h"
#include "screens/sync/outbox/gh_pending.h"
#include "ui/lists/slh2.h"

#include <set>

/// One kind of unsent row, under its module's line. It is never stored.
struct DO_Send_Pending_Feedback : DO, IListable2 {
    ROW_BEGIN(DO_Send_Pending_Feedback, DO);
    FIELD(QString, module); ///< and the kind, since two modules may count the same one
    FIELD(QString, description);
    ROW_END();

    QString Get_UID() const override { return module; }
    QString Get_Text() const override { return description; }
};

/// The outbox: how much of each module's work the server has yet to accept. It follows the senders, and only shows.
class SH_Pending_Sending_Download_Manager : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the download manager")

public:
    SH_Pending_Sending_Download_Manager();

    CONTROL(SLH2, slh)
    CONTROL(GH_Pending, notice)

    /// Counts anew, with every module collapsed, and from then on after each request that is accepted.
    void Show_Pending_Alerts();
    void Add_Chil_Alert_Item_To_List(Shared::modules module, bool expand);

private:
    void recount();

    std::set<Shared::modules> expanded_;
};

/// A module's line of the outbox.
class SLCH_Sending_Pending : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_Sending_Pending(SH_Pending_Sending_Download_Manager* outbox) : outbox_(outbox) {}

    CONTROL(Label, txt_Titulo_Alerta)
    CONTROL(Label, txt_Descripcion_Notificacion)
    CONTROL(Picture, ico_Expand)

    void Set_Data(const std::shared_ptr<DO_Send_Pending>& row);
    Q_INVOKABLE void btn_OnClick_Expand();

private:
    SH_Pending_Sending_Download_Manager* outbox_;
    std::shared_ptr<DO_Send_Pending> data_;
};

/// A kind's line of the outbox.
class SLCH_Sending_Pending_Feedback : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_Descripcion_Notificacion)

    void Set_Data(const std::shared_ptr<DO_Send_Pending_Feedback>& row) {
        txt_Descripcion_Notificacion.set_text(row->description);
    }
};
