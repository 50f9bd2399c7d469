/*
 * Drives the equipment check, its justification and the steps of an operation through taps, giving
 * tests one shared order of gestures. The photo moves return once the scene has answered the
 * photo, so the next move can follow directly. No state is kept here; it lives in the scenes and
 * in the journey passed in.
 */
#include "journeys/operations/lock_out_moves.h"

#include "core/words.h"
#include "screens/operations/epis/gh_popup_justification.h"
#include "screens/operations/epis/sh_oc_epi.h"
#include "ui/scenes/handler.h"

#include <QPainter>

using namespace std::chrono_literals;

namespace Lock_Out_Moves {

QImage helmet_and_gloves() {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    // A quarter of each side, 640/160 and 480/120: red fills the first column and row, blue the
    // last.
    painter.fillRect(0, 0, 160, 120, Qt::red);
    painter.fillRect(480, 360, 160, 120, Qt::blue);
    return image;
}

QStringList listed_items() {
    QStringList names;
    if (const SH_OC_Epi* scene = SH_OC_Epi::Instance())
        for (const auto& row : scene->rows())
            names << row->epi_description;
    return names;
}

void photograph_equipment(Journey& app, const QImage& photo) {
    take_photo(app, photo);
    // A vanished scene ends both waits, so equipment that needs no justification does not hang the
    // journey.
    app.wait_until(
        [&app] {
            app.advance(500ms);
            return !SH_OC_Epi::Instance() || !SH_OC_Epi::Instance()->is_analysing();
        },
        "the end of the analysis");
    app.wait_until([] { return !SH_OC_Epi::Instance() || find_in_scene<GH_PopUp_Justification>() != nullptr; },
                   "the justification");
}

void photograph_ticked_equipment(Journey& app, const QImage& photo) {
    app.tap("btn_Continue");
    app.dialog().tap("accept_Button");
    photograph_equipment(app, photo);
}

QString justify(Journey& app, const QString& type, const QString& text) {
    app.dialog().choose("dropdown", type);
    app.dialog().enter("justificationText", text);
    // Read before Continue, while the field still shows what it made of `text`.
    const QString held = app.dialog().read("justificationText");
    app.dialog().tap("btn_Continue");
    return held;
}

QString step_counter(Journey& app) {
    return app.page().read("txt_Step_Number");
}

void photograph_step(Journey& app, const QImage& photo) {
    app.tap("btn_OC_Photo");
    take_photo(app, photo);
    app.wait_for("img_Btn_Photo");
}

void do_step_with_photo(Journey& app, const QImage& photo, const std::function<void()>& before_next) {
    // Tapping a toggle that is already on would unverify the step.
    if (!app.is_on("tgl_OC_Verify"))
        app.tap("tgl_OC_Verify");
    photograph_step(app, photo);
    if (before_next)
        before_next();
    app.tap("btn_OC_Next");
    app.advance(200ms);
}

} // namespace Lock_Out_Moves
