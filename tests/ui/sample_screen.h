/*
 * Gives the tests a scene whose controls write user actions as short texts into one list, in the
 * order in which they arrive. Start fills the controls first and connects the recorders
 * afterwards, so nothing the filling emits reaches the list.
 */
#pragma once

#include "core/routine.h"
#include "ui/dialogs/ih_warning.h"

/// A screen with a control of every kind, which writes down what happens to it.
class Sample_Screen : public Handler, public In_Scene<Sample_Screen> {
    Q_OBJECT

public:
    CONTROL(Label, txt_Note)
    CONTROL(Label, txt_Long, Control::hidden)
    CONTROL(Input, if_Pressure)
    CONTROL(Input, if_Remarks)
    CONTROL(Toggle, tgl_Urgent)
    CONTROL(Toggle, tgl_Automatic)
    CONTROL(Dropdown, dd_Turbine)
    CONTROL(Picture, img_Photo)
    CONTROL(Progress, sld_Done)
    CONTROL(Button, btn_Answer)
    CONTROL(Button, btn_Value, Control::hidden)
    CONTROL(Button, btn_Save)
    CONTROL(IH_Warning, warning)

    Q_INVOKABLE void Btn_Fail_OnClick() { throw std::runtime_error("The disk is full"); }

    /// Ticks once a second, for as long as the screen lives.
    Routine tick(std::shared_ptr<int> ticks) {
        // The loop has no exit of its own: it stops only when the routine is ended from outside or
        // something in it throws.
        while (true) {
            co_await wait(1s);
            // The shared counter is raised while the capture is built, before the job is handed
            // over; the lambda then works on its own copy.
            txt_Note.set_text(co_await in_background([count = ++*ticks] { return QString::number(count); }));
        }
    }

    QStringList events;

private:
    void Start() override {
        txt_Note.set_markup("Alto del Viento <color=red>--></color> <b>A-07</b>");
        // Numbers start at 1 but indexes at 0, so index 1 is "A-2".
        for (int number = 1; number <= 30; ++number)
            dd_Turbine.set_options(dd_Turbine.options() + QStringList{QString("A-%1").arg(number)});
        tgl_Automatic.set_checked(true);
        sld_Done.set_value(0.7);

        connect(&if_Pressure, &Input::committed, [this](const QString& text) { events << "pressure " + text; });
        connect(&if_Remarks, &Input::committed, [this](const QString& text) { events << "remarks " + text; });
        connect(&tgl_Urgent, &Toggle::toggled, [this](bool on) { events << (on ? "urgent" : "not urgent"); });
        connect(&dd_Turbine, &Dropdown::chosen, [this] { events << dd_Turbine.text(); });
        btn_Save.on_click([this] { events << "save"; });
    }
};
