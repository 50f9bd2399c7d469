#pragma once

#include "modules/pending_jobs/rows/write_rows.h"
#include "screens/pending_jobs/editor/ih_pending.h"

/// A refused job, corrected over whatever screen is open in a job editor of its own: the screen below, a job being
/// edited there with what she has typed, a dialog or a checklist row, wait as they were. It closes once the
/// correction is queued, or when she goes back without it.
class IH_Edit_Pending_Conflict : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the conflict notices")

public:
    static constexpr const char* path = "Prefabs/Conflict_Editors/pnl_Edit_Pending_Conflict_Manager";

    /// `on_saved` runs once the correction is queued.
    static void open(const Pending_Write_Data& refused, std::function<void()> on_saved);

    CONTROL(IH_Pending, editor)
    CONTROL(Button, btn_Cerrar)

    Q_INVOKABLE void Btn_Cerrar_OnClick();

private:
    void Start() override;

    Pending_Write_Data refused_;
    std::function<void()> on_saved_;
};
