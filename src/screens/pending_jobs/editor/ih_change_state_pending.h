#pragma once

#include "ui/controls/button.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/input.h"
#include "ui/controls/panel.h"
#include "ui/scenes/handler.h"

#include <functional>
#include <optional>

/// The small panel in which the status of a job that Maximo has is changed: it shows the status before this editing
/// and offers those to which the user's role may move it. The change takes effect when the job is saved.
class IH_Change_State_Pending : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the job editor")

public:
    /// Receives the code of the status chosen.
    using On_Accept = std::function<void(const QString& status)>;

    CONTROL(Panel, pnl_Change_State, Control::hidden)
    CONTROL(Input, IF_Status_Before)
    CONTROL(Dropdown, dd_Status_Now)
    CONTROL(Button, btn_Aceptar_Status)

    /// `has_ticket`: the job shown is one that Maximo has.
    void Set_Panel(const std::optional<QString>& status_before, bool has_ticket, On_Accept on_accept);
    /// Empties and hides it; nothing is chosen.
    void Reset_Panel();

    Q_INVOKABLE void Btn_Aceptar_OnClick();
    Q_INVOKABLE void Close_Panel() { Reset_Panel(); }

    /// The codes offered, in the order of the options.
    const QStringList& offered() const { return codes_; }

private:
    void Start() override { IF_Status_Before.set_read_only(true); }

    QStringList codes_;
    On_Accept on_accept_;
};
