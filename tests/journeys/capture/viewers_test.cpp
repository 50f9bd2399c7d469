/*
 * Opens PDFs and images in their viewers and checks what is drawn, how paging and zooming behave,
 * and what happens with damaged files. Long manuals are generated here, so the tests can check
 * that few pages have items, that the document is read by one process and that the first page
 * appears before the last is measured. Pages are found by their object names, "page 1" onwards,
 * and their images are taken from the control behind the item.
 */
#include "support/journey/capture.h"
#include "ui/viewers/ih_open_img_file.h"
#include "ui/viewers/pdf_page.h"
#include "ui/viewers/pdf_reader_protocol.h"
#include "ui/viewers/pdf_trial.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

/// A manual of many pages of text, as long as the longest that the technicians carry; its last page may be a wide
/// drawing.
QByteArray long_manual(int pages, bool wide_last = false) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    // At 72 dots per inch a painter's unit is one point, so the text rectangle below is in points.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setFont(QFont("Inter", 12));
    for (int page = 1; page <= pages; ++page) {
        // Set before newPage, because a page takes the layout in force when it is begun.
        if (page == pages && wide_last)
            writer.setPageOrientation(QPageLayout::Landscape);
        // The writer already starts with a first page, so a new one is begun from the second on.
        if (page > 1)
            writer.newPage();
        painter.drawText(QRect(50, 80, 475, 600), Qt::TextWordWrap,
                         QString("%1. Par de apriete de los pernos de la corona de orientación.").arg(page));
    }
    // Ending the painter completes the PDF. The bytes must not be taken from the buffer before
    // that.
    painter.end();
    return file.data();
}

struct Viewers : Journey {
    Viewers() {
        add_scene("Viewers");
        open("Viewers");
    }

    /// The pages that have an item, whether in view or not.
    int page_items() const {
        int items = 0;
        // Walks the whole tree of items from the window's root, hidden ones included, with the
        // list as a stack. The comparison adds 1 for an item whose name begins with "page ".
        QList<QQuickItem*> waiting{window().contentItem()};
        while (!waiting.isEmpty()) {
            QQuickItem* item = waiting.takeLast();
            items += item->objectName().startsWith("page ");
            waiting << item->childItems();
        }
        return items;
    }

    // The item can exist before its picture does, so the image may still be null. Tests on long
    // manuals wait for it.
    QImage drawn_page(int number) {
        return item(QString("page %1").arg(number)).property("control").value<Picture*>()->image();
    }
};

TEST_F(Viewers, a_pdf_is_paged_and_enlarged) {
    SH_PDF_Viewer::Open_PDF_Viewer(Samples::pdf(12), "Manual de mantenimiento de la multiplicadora.pdf");
    wait_for("page 1");
    picture("pdf");
    EXPECT_EQ(read("txt_Page"), "1 / 12");
    const QImage first = drawn_page(1);
    // A point in the upper right of the page, where the sample has its figure. Blue has to exceed
    // red by more than 80, which white paper or black text would not do.
    const QColor sky = first.pixelColor(first.width() * 3 / 4, first.height() / 4);
    EXPECT_GT(sky.blue(), sky.red() + 80) << "the page's figure is not drawn";
    EXPECT_NE(drawn_page(2), first);

    for (int page = 2; page <= 12; ++page) {
        tap("btn_Next_Page");
        EXPECT_EQ(read("txt_Page"), QString("%1 / 12").arg(page));
    }
    EXPECT_FALSE(is_enabled("btn_Next_Page"));
    EXPECT_FALSE(shows("page 1")) << "a page far from the view is kept";

    tap("btn_Previous_Page");
    tap("btn_Zoom_In");
    EXPECT_EQ(read("txt_Page"), "11 / 12");
    // Zooming draws the page again at one and a half times the width, 900 pixels for 600, instead
    // of stretching the old image.
    EXPECT_EQ(drawn_page(11).width(), first.width() * 3 / 2);
    tap("btn_Close");
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Viewers, a_damaged_pdf_opens_nothing) {
    // No bytes at all, bytes that are not a PDF, and a PDF cut off after 600 bytes.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("no document"), Samples::pdf(2).left(600)}) {
        SH_PDF_Viewer::Open_PDF_Viewer(bytes);
        wait_until([this] { return pop_up_count() == 0; }, "the viewer closed");
    }
}

TEST_F(Viewers, a_long_manual_opens_at_once_and_is_read_once) {
    // The real reader, which counts its starts and waits for the test's word before it reads.
    const QTemporaryDir folder;
    const QString starts = folder.filePath("starts");
    const QString word = folder.filePath("go");
    QFile reader(folder.filePath("reader"));
    ASSERT_TRUE(reader.open(QIODevice::WriteOnly));
    // The script adds a line to the starts file, waits until the go file exists and then becomes
    // the real reader through exec, so the viewer deals with the same process throughout.
    reader.write(QString("#!/bin/sh\necho started >> %1\nwhile [ ! -e %2 ]; do sleep 0.01; done\nexec %3/%4\n")
                     .arg(starts, word, QCoreApplication::applicationDirPath(), pdf_reader_program)
                     .toUtf8());
    // Closed before it is run: the text has to be on disk, and Linux refuses to execute a file
    // that is still open for writing.
    reader.close();
    reader.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // The reader's settings are shared, so they are copied here and put back at the end for the
    // tests that follow.
    const Pdf_Reader before = pdf_reader();
    pdf_reader().program = reader.fileName().toStdString();

    constexpr int pages = 1500;
    SH_PDF_Viewer::Open_PDF_Viewer(long_manual(pages), "Manual de la multiplicadora.pdf");
    wait_for("pnl_Reading");
    picture("pdf-reading");
    EXPECT_EQ(read("txt_Title"), "Manual de la multiplicadora.pdf");
    EXPECT_FALSE(shows("page 1"));

    // Creating the file is the signal. It can stay empty, since the script looks just for its
    // existence.
    QFile(word).open(QIODevice::WriteOnly);
    wait_for("page 1");
    EXPECT_EQ(read("txt_Page"), QString("1 / %1").arg(pages));
    EXPECT_LT(page_items(), 20) << "an item for each page of the manual";
    EXPECT_FALSE(shows("pnl_Reading"));
    wait_until([this] { return !drawn_page(1).isNull(); }, "the first page drawn");
    const QImage first = drawn_page(1);
    bool inked = false;
    // Stops at the first dark pixel, as one is enough to show that something was drawn.
    for (int y = 0; y < first.height() && !inked; ++y)
        for (int x = 0; x < first.width() && !inked; ++x)
            inked = first.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(inked) << "the page's text is not drawn";
    tap("btn_Close");
    pdf_reader() = before;

    QFile counted(starts);
    ASSERT_TRUE(counted.open(QIODevice::ReadOnly));
    EXPECT_EQ(counted.readAll().count("started"), 1) << "the document is read once, by one reader";
}

TEST_F(Viewers, a_long_manual_shows_its_first_page_before_its_last_is_measured) {
    constexpr int pages = 1500;
    SH_PDF_Viewer::Open_PDF_Viewer(long_manual(pages, true), "Manual de la multiplicadora.pdf");
    wait_until([this] { return shows("page 1") && !drawn_page(1).isNull(); }, "the first page drawn");
    const auto* viewer = find_in_scene<SH_PDF_Viewer>();
    // Heights are relative to a page's width and counted from page 0: an upright A4 page gives
    // about 842 / 595 = 1.42.
    const double upright = viewer->height_of(0);
    EXPECT_GT(upright, 1);
    // A page not yet measured is given the first page's height, so equality here means that the
    // wide last page has not been looked at.
    EXPECT_EQ(viewer->height_of(pages - 1), upright) << "the last page was measured before the first was drawn";
    EXPECT_EQ(viewer->page_count(), pages);
    wait_until([&] { return viewer->height_of(pages - 1) < 1; }, "the last page measured as she reads");
    // Turning the page swaps its sides, so the ratio is inverted: about 1.42 becomes 0.71. The
    // page before it stays upright, and the counter shows that the reader was not moved from page
    // 1 meanwhile.
    EXPECT_DOUBLE_EQ(viewer->height_of(pages - 1), 1 / upright);
    EXPECT_DOUBLE_EQ(viewer->height_of(pages - 2), upright);
    EXPECT_EQ(read("txt_Page"), QString("1 / %1").arg(pages));
    tap("btn_Close");
}

TEST_F(Viewers, a_second_picture_replaces_the_first_and_a_damaged_one_says_so) {
    IH_Open_Img_File::Open_Image("rota.jpg", "no picture");
    wait_for("pnl_Unreadable");
    picture("image-damaged");

    // Opened while the damaged picture is still showing. A single tap on close then leaves no
    // pop-up, so the two were not stacked.
    IH_Open_Img_File::Open_Image("Aerogenerador A-07.png", Samples::png(Samples::photo()));
    picture("image");
    EXPECT_EQ(read("txt_Title"), "Aerogenerador A-07.png");
    EXPECT_TRUE(item("image").property("ready").toBool());
    tap("btn_Close");
    EXPECT_EQ(pop_up_count(), 0);
}

} // namespace
