#include "support/device/event_loop.h"
#include "support/figures.h"
#include "support/journey/journey.h"
#include "ui/viewers/pdf_page.h"
#include "ui/viewers/pdf_trial.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

/// The Octave manual as Debian packages it: 1,158 pages in 4.7 MB, longer than any manual that a technician carries.
constexpr const char* manual = "/usr/share/doc/octave/octave.pdf";
constexpr int manual_pages = 1158;

/// The limits: the screen never waits longer than a frame, and reading in the viewer costs little more than the
/// reader alone.
constexpr double longest_stall_limit_ms = 16;
constexpr double opening_over_reader_limit = 1.1;

struct Long_Manual : Journey {
    Long_Manual() {
        add_scene("Viewers");
        open("Viewers");
        QFile file(manual);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }

    /// The picture of the first page, once the viewer has one.
    bool first_page_drawn() const {
        return shows("page 1") && !item("page 1").property("control").value<Picture*>()->image().isNull();
    }

    /// From the tap to the document read, while the main thread's longest stall and the time to the first page are
    /// noted.
    double opening_ms() {
        QElapsedTimer since_tick;
        qint64 longest = 0;
        QTimer ticker;
        ticker.callOnTimeout([&] { longest = std::max(longest, since_tick.restart()); });
        ticker.start(1);
        since_tick.start();
        QElapsedTimer clock;
        clock.start();
        SH_PDF_Viewer::Open_PDF_Viewer(bytes, "octave.pdf");
        const auto* viewer = find_in_scene<SH_PDF_Viewer>();
        EXPECT_TRUE(viewer && viewer->reading());
        EXPECT_TRUE(eventually([&] { return viewer->page_count() > 0; }));
        const double opened = double(clock.nsecsElapsed()) / 1e6;
        EXPECT_EQ(viewer->page_count(), manual_pages);
        EXPECT_TRUE(eventually([&] { return first_page_drawn(); }));
        first_pages.push_back(double(clock.nsecsElapsed()) / 1e6);
        stalls.push_back(double(std::max(longest, since_tick.elapsed())));
        ticker.stop();
        find_in_scene<SH_PDF_Viewer>()->Btn_Exit_OnClick();
        draw();
        return opened;
    }

    /// The reader program alone on the same bytes, to the pages' shapes.
    double reader_ms() const {
        Pdf_Reader_Process::Reading reading;
        const double time = milliseconds_of([&] { reading = Pdf_Reader_Process::read(bytes); });
        EXPECT_EQ(reading.page_shapes.size(), manual_pages);
        return time;
    }

    static double median(std::vector<double> values) {
        std::ranges::sort(values);
        return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
    }

    QByteArray bytes;
    std::vector<double> first_pages;
    std::vector<double> stalls;
};

TEST_F(Long_Manual, opens_without_a_stall) {
    ASSERT_FALSE(bytes.isEmpty()) << manual << " is installed with the package octave-doc";
    resize(phone);
    const double over_reader = median_ratio(7, [this] { return opening_ms(); }, [this] { return reader_ms(); });
    const double stall = median(stalls);
    report("files.manual_first_page_ms", median(first_pages));
    report("files.manual_longest_stall_ms", stall);
    report("files.manual_opening_over_reader", over_reader);
    EXPECT_LE(stall, longest_stall_limit_ms);
    EXPECT_LE(over_reader, opening_over_reader_limit);
}

} // namespace
