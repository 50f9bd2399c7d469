#pragma once

#include "core/routine.h"
#include "ui/scenes/handler.h"

/// The panel behind which start-up brings the stored answers of an earlier version into the current layout.
class GH_Migracion : public Handler {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString path = "00_Prefabs/Migracion/pnl_Migracion";

    /// Calls `done` when the panel closes, also after a failure: the next start then tries again.
    static void Open_PopUp_Migracion(std::function<void()> done);

    CONTROL(Label, txt_Actualizacion_APP)
    CONTROL(Label, txt_Message)
    CONTROL(Label, txt_Progress)

private:
    void Start() override;
    Routine migrate();

    std::function<void()> done_;
};
