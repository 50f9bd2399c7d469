#include "screens/pending_jobs/conflicts/ih_edit_pending_conflict.h"

#include "core/owned.h"
#include "ui/dialogs/pop_up_handler.h"

void IH_Edit_Pending_Conflict::open(const Pending_Write_Data& refused, std::function<void()> on_saved) {
    auto* host = Pop_Up_Handler::open<IH_Edit_Pending_Conflict>(path);
    if (!host)
        return;
    host->refused_ = refused;
    host->on_saved_ = std::move(on_saved);
}

void IH_Edit_Pending_Conflict::Start() {
    // Every save of a correction closes it, a change of a job that Maximo has included: what she came back to is
    // the screen below.
    editor.general.Leave_After_Save(owned(this, [this] {
        if (const auto saved = std::exchange(on_saved_, {}))
            saved();
        Destroy();
    }));
    editor.Hide_First_Pending();
    editor.Show_Conflict_Pending(refused_);
}

void IH_Edit_Pending_Conflict::Btn_Cerrar_OnClick() {
    editor.Hide_Pending();
    Destroy();
}
