#include "support/journey/capture.h"
#include "ui/viewers/ih_open_img_file.h"
#include "ui/viewers/pdf_page.h"

namespace {

struct Viewers : Journey {
    Viewers() {
        add_scene("Viewers");
        open("Viewers");
    }

    QImage drawn_page(int number) {
        return item(QString("page %1").arg(number)).property("control").value<Picture*>()->image();
    }
};

TEST_F(Viewers, a_pdf_is_paged_and_enlarged) {
    SH_PDF_Viewer::Open_PDF_Viewer(Samples::pdf(12), "Manual de mantenimiento de la multiplicadora.pdf");
    picture("pdf");
    EXPECT_EQ(read("txt_Page"), "1 / 12");
    const QImage first = drawn_page(1);
    const QPointer<Picture> first_page = item("page 1").property("control").value<Picture*>();
    const QColor sky = first.pixelColor(first.width() * 3 / 4, first.height() / 4);
    EXPECT_GT(sky.blue(), sky.red() + 80) << "the page's figure is not drawn";
    EXPECT_NE(drawn_page(2), first);

    for (int page = 2; page <= 12; ++page) {
        tap("btn_Next_Page");
        EXPECT_EQ(read("txt_Page"), QString("%1 / 12").arg(page));
    }
    EXPECT_FALSE(is_enabled("btn_Next_Page"));
    EXPECT_TRUE(first_page->empty()) << "a page far from the view is kept in memory";

    tap("btn_Previous_Page");
    tap("btn_Zoom_In");
    EXPECT_EQ(read("txt_Page"), "11 / 12");
    EXPECT_EQ(drawn_page(11).width(), first.width() * 3 / 2);
    tap("btn_Close");
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Viewers, a_damaged_pdf_opens_nothing) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("no document"), Samples::pdf(2).left(600)}) {
        SH_PDF_Viewer::Open_PDF_Viewer(bytes);
        draw();
        EXPECT_EQ(pop_up_count(), 0);
    }
}

TEST_F(Viewers, a_second_picture_replaces_the_first_and_a_damaged_one_says_so) {
    IH_Open_Img_File::Open_Image("rota.jpg", "no picture");
    wait_for("pnl_Unreadable");
    picture("image-damaged");

    IH_Open_Img_File::Open_Image("Aerogenerador A-07.png", Samples::png(Samples::photo()));
    picture("image");
    EXPECT_EQ(read("txt_Title"), "Aerogenerador A-07.png");
    EXPECT_TRUE(item("image").property("ready").toBool());
    tap("btn_Close");
    EXPECT_EQ(pop_up_count(), 0);
}

} // namespace
