/*
 * Times the tap on Next in a report whose steps have photos, once with 20 steps and once with 200.
 * A report is created from a template, its steps are replaced by the wanted number of copies of
 * one step, and the first half are stored as done with a photo. Each measurement then answers the
 * step on screen, taps Next and stops once the following step has been drawn. The second figure
 * divides the two medians, so it shows whether the length of the report matters.
 */
#include "core/app_config.h"
#include "core/new_uid.h"
#include "core/shared.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/operation_work.h"
#include "support/device/event_loop.h"
#include "support/figures.h"
#include "support/journey/capture.h"
#include "support/journey/field_journey.h"
#include "support/journey/items.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QTest>

namespace {

using namespace std::chrono_literals;

/// A lock-out of many steps, each with a photo, half of them already done.
struct Step_Figures : Field_Journey {
    Step_Figures() {
        reach_home();
        // Comes after Home has been reached, so the steps are measured without a connection.
        device.set_online(false);
    }

    static QByteArray photo_in_base64() {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        Samples::photo({1024, 768}).save(&file, "JPEG");
        return file.data().toBase64();
    }

    /// Of the demo's first template, grown to that many steps in its lock-out phase.
    QString report_of(int count) {
        const auto machine = backend.rows("machines")[0];
        const QString report = Operation_Work::create(
            {.template_header_uid = backend.rows("oc_templates")[1]["template_header_uid"].get<QString>(),
             .deployment_uid = machine["deployment_uid"].get<QString>(),
             .machine_uid = machine["machine_uid"].get<QString>(),
             .workorder_code = "4200001",
             .technician = "Ferrer, Lucía (LFERRER)",
             .supervisor = "Navarro, Elena (ENAVARRO)"});
        // Read before the deletion below, because the first of these rows is the model for all the
        // new ones. The template must therefore have at least one step.
        Report_Rows steps = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report);
        auto& db = operations_db();
        db.Execute("DELETE FROM DO_OC_Report_Row WHERE report_group_uid IN (SELECT report_group_uid FROM "
                   "DO_OC_Report_Group WHERE report_header_uid = ?)",
                   report);
        Report_Rows grown;
        for (int i = 0; i < count; ++i) {
            DO_OC_Report_Row step = steps.front();
            // The copies keep the group of the model, so they all land in one group, but each
            // needs a uid of its own to be a separate row.
            step.report_row_uid = new_uid();
            step.report_row_order = i + 1;
            step.report_row_description = "Paso " + QString::number(i + 1) + " de la consignación";
            step.template_row_photo_option = true;
            step.signature = false;
            step.following_row_uid = "";
            grown.push_back(step);
        }
        db.InsertAll(grown);
        // Encoded once and used for all the stored steps. With 200 steps, 100 get a copy of this
        // photo; with 20, ten do.
        const QByteArray photo = photo_in_base64();
        for (int i = 0; i < count / 2; ++i)
            Operation_Work::store_step(grown[size_t(i)].report_row_uid, {.image = photo});
        // The header is read from the database after the steps are stored, and set as the open
        // report before the scene opens.
        Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        open(App_Config::OC_Pasos);
        wait_for_scene(App_Config::OC_Pasos);
        return report;
    }

    /// From the tap on Next, on a step whose photo is taken, to the frame that shows the next step.
    double time_next() {
        tap("tgl_OC_Verify");
        tap("btn_OC_Photo");
        take_photo(*this);
        wait_for("img_Btn_Photo");
        const QString before = page().read("txt_Step_Number");
        QQuickItem& next = item("btn_OC_Next");
        // Scrolling moves the button, so its place on the window is worked out after this and the
        // draw. All of it stays outside the time.
        Items::bring_into_view(next);
        draw();
        const QPoint middle = next.mapToScene(next.boundingRect().center()).toPoint();
        return milliseconds_of([&] {
            QTest::mouseClick(&window(), Qt::LeftButton, {}, middle);
            // The step is left a tenth of a second after the tap, by the device's clock.
            device.clock().advance(100ms);
            EXPECT_TRUE(eventually([&] { return page().read("txt_Step_Number") != before; }));
            // The event is sent and not posted, so it is handled before the call returns and the
            // frame falls within the time.
            QEvent frame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window(), &frame);
        });
    }

    double median_next(int count) {
        report_of(count);
        // Each run moves on by one step. Even with 20 steps, ten are still without a photo, more
        // than the seven runs need.
        return median_of(7, [this] { return time_next(); });
    }
};

} // namespace

TEST_F(Step_Figures, next_on_a_photo_step) {
    const double few = median_next(20);
    const double many = median_next(200);
    report("ops.step_ms", many);
    // Ten times the steps: a quotient near 1 means that Next does not slow down with the length of
    // the report.
    report("ops.step_growth", many / few);
}
