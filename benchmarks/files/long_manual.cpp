#include "support/device/event_loop.h"
#include "support/figures.h"
#include "support/journey/journey.h"
#include "ui/viewers/pdf_document.h"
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

/// The limits: the screen never waits longer than a frame, reading in the viewer costs little more than the reader
/// alone, and the first page is drawn well before the reader could have measured every page.
constexpr double longest_stall_limit_ms = 16;
constexpr double opening_over_reader_limit = 1.1;
constexpr double first_page_over_reader_limit = 0.5;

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

    /// The reader program alone on the same bytes, to the first page's shape; the time to every page's shape is noted.
    double reader_ms() {
        std::shared_ptr<Pdf_Document> document;
        QElapsedTimer clock;
        clock.start();
        const double read = milliseconds_of([&] { document = Pdf_Document::load(bytes); });
        EXPECT_TRUE(document && document->page_count() == manual_pages);
        while (document && document->measure_more(manual_pages)) {
        }
        whole_readings.push_back(double(clock.nsecsElapsed()) / 1e6);
        return read;
    }

    static double median(std::vector<double> values) {
        std::ranges::sort(values);
        return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
    }

    QByteArray bytes;
    std::vector<double> whole_readings;
    std::vector<double> first_pages;
    std::vector<double> stalls;
};

TEST_F(Long_Manual, opens_without_a_stall) {
    ASSERT_FALSE(bytes.isEmpty()) << manual << " is installed with the package octave-doc";
    resize(phone);
    const double over_reader = median_ratio(7, [this] { return opening_ms(); }, [this] { return reader_ms(); });
    const double stall = median(stalls);
    std::vector<double> first_page_over_reader;
    for (std::size_t run = 0; run < first_pages.size(); ++run)
        first_page_over_reader.push_back(first_pages[run] / whole_readings[run]);
    report("files.manual_first_page_ms", median(first_pages));
    report("files.manual_longest_stall_ms", stall);
    report("files.manual_opening_over_reader", over_reader);
    report("files.manual_first_page_over_reader", median(first_page_over_reader));
    EXPECT_LE(stall, longest_stall_limit_ms);
    EXPECT_LE(over_reader, opening_over_reader_limit);
    EXPECT_LE(median(first_page_over_reader), first_page_over_reader_limit);
}

} // namespace
