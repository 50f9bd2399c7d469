#pragma once

#include "core/routine.h"
#include "ui/scenes/handler.h"

/// The first scene of a run: it brings the stored data up to date, reads the launcher's hand-off and opens the login.
class SH_Start : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its scene")

public:
    static constexpr char scene[] = "00_Start";

protected:
    void Start() override;

private:
    Routine start_up();
};
