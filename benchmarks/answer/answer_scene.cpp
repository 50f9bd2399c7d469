/*
 * Times two taps on a large fleet: one that opens a checklist and one that answers a check. Both
 * go through time_tap, which clicks, waits for a condition and draws a frame. The answer test
 * compares a short with a long checklist, so the second figure shows growth with length. Each run
 * has to end in leave, because the next one starts from the menu.
 */
#include "core/app_config.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/device/event_loop.h"
#include "support/figures.h"
#include "support/journey/items.h"

#include <QQuickWindow>
#include <QTest>

namespace {

struct Answer_Scene : Checklist_Journey {
    Answer_Scene() : Checklist_Journey({.fleet = "large"}) {}

    /// From the finger's touch to the end of the first frame that is drawn once `done` holds.
    double time_tap(QQuickItem& target, const std::function<bool()>& done) {
        Items::bring_into_view(target);
        draw();
        // Taken only after the scroll and the draw, as both can move the item; the click needs its
        // final place in the window.
        const QPoint middle = target.mapToScene(target.boundingRect().center()).toPoint();
        const double taken = milliseconds_of([&] {
            QTest::mouseClick(&window(), Qt::LeftButton, {}, middle);
            EXPECT_TRUE(eventually(done));
            // Sent directly, the event is handled before sendEvent returns, so the drawing falls
            // inside the measured time.
            QEvent frame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window(), &frame);
        });
        return taken;
    }

    void leave() {
        tap("btn_Cerrar_Checklist");
        wait_for_scene(App_Config::CLD_Menu);
        drain();
    }

    /// The median over the plain checks of one title, with every title unfolded.
    double time_answers(const Fleet_Checklist& checklist, int title) {
        open_checklist(checklist);
        for (int each = checklist.rows / 100; each > 0; --each)
            inside("cell " + checklist.group(QString::number(each))).tap("img_Desplegar");

        QStringList codes;
        // Title 1 gives eight codes: 1.1.2, 1.1.3, 1.2.2 and on to 1.4.3. Each run takes one off
        // the list, since an answered button is no longer plain and would end the wait at once.
        for (int subtitle = 1; subtitle <= 4; ++subtitle)
            codes << QString("%1.%2.2").arg(title).arg(subtitle) << QString("%1.%2.3").arg(title).arg(subtitle);
        const double median = median_of(7, [&] {
            const QString uid = checklist.row(codes.takeFirst());
            QQuickItem& button = inside("cell " + uid).item("btn_Quick_Answer");
            const double taken = time_tap(button, [&] { return !button.property("plain").toBool(); });
            EXPECT_EQ(stored_row(uid).Answer_category_1, "green");
            drain();
            return taken;
        });
        leave();
        return median;
    }
};

} // namespace

TEST_F(Answer_Scene, opens) {
    open_menu();
    fetch(Large::longest);
    report("answer.open_ms", median_of(5, [this] {
               const double taken = time_tap(cell(Large::longest).item("txt_CheckList_Name"),
                                             [this] { return scene() == App_Config::CLD_Campos; });
               EXPECT_TRUE(shows("txt_Title"));
               draw();
               leave();
               return taken;
           }));
}

TEST_F(Answer_Scene, takes_an_answer) {
    double longest = 0;
    double shortest = 0;
    for (const int title : {1, 2}) {
        // Halves add up to the mean of both titles: medians of 40 and 60 ms give 20 + 30 = 50.
        shortest += time_answers(Large::shortest, title) / 2;
        longest += time_answers(Large::longest, title) / 2;
    }
    report("answer.tap_ms", longest);
    report("answer.tap_growth", longest / shortest);
}
