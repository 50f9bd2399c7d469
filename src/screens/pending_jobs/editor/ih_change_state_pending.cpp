/*
 * Offers the next statuses of a job and hands the accepted one to a callback. `codes_` runs
 * parallel to the dropdown's options, so the chosen index leads back to a code, and resetting the
 * panel drops the callback.
 */
#include "screens/pending_jobs/editor/ih_change_state_pending.h"

#include "core/shared.h"
#include "screens/pending_jobs/editor/editing_rights.h"
#include "screens/pending_jobs/editor/status_words.h"

void IH_Change_State_Pending::Set_Panel(const std::optional<QString>& status_before, bool has_ticket,
                                        On_Accept on_accept) {
    IF_Status_Before.set_text(status_before ? status_text(*status_before) : QString());
    codes_ = Editing_Rights::next_statuses(status_before, Shared::User_CodigoRol, has_ticket);
    QStringList options;
    for (const QString& code : codes_)
        options << status_text(code);
    dd_Status_Now.set_options(options, codes_.isEmpty() ? -1 : 0);
    on_accept_ = std::move(on_accept);
    pnl_Change_State.show();
}

void IH_Change_State_Pending::Reset_Panel() {
    dd_Status_Now.set_options({}, -1);
    IF_Status_Before.set_text({});
    codes_.clear();
    on_accept_ = {};
    pnl_Change_State.hide();
}

void IH_Change_State_Pending::Btn_Aceptar_OnClick() {
    const int index = dd_Status_Now.index();
    // Callback and code are taken out before Reset_Panel, which clears both; calling afterwards
    // means that the panel is already closed while the callback runs.
    const On_Accept on_accept = std::exchange(on_accept_, {});
    const QString chosen = index >= 0 && index < codes_.size() ? codes_[index] : QString();
    Reset_Panel();
    if (on_accept && !chosen.isEmpty())
        on_accept(chosen);
}
