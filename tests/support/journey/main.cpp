#include "app/gui_process.h"

#include <QStyleHints>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // Drawn in memory, the window needs no display, and its focus is its own however many tests run.
    // JOURNEY_PLATFORM=xcb shows it instead, drawn as on a device.
    if (qEnvironmentVariableIsSet("JOURNEY_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", qgetenv("JOURNEY_PLATFORM"));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }

    const Gui_Process process(argc, argv);
    Gui_Process::styleHints()->setCursorFlashTime(0);
    return RUN_ALL_TESTS();
}
