#include "support/journey/capture.h"
#include "support/journey/items.h"
#include "ui/viewers/pdf_page.h"
#include "ui/viewers/sh_pdf_viewer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickWindow>

namespace {

constexpr int pages = 1200;
constexpr QSizeF upright{595, 842}; // A4, in points
constexpr int code_bits = 11;

/// Every third page lies on its side, as a manual's wiring diagrams do: the bar goes by the pages' numbers, whatever
/// their heights.
bool lies_on_its_side(int page) {
    return page % 3 == 0;
}

/// Where a page's number is written as a row of squares, a square of ink for each bit that is set: the page drawn in
/// the view can so be read back, whatever slot holds it.
QRectF code_square(int bit) {
    return {50.0 + 40 * bit, 500, 24, 24};
}

QByteArray numbered_manual() {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(72);
    writer.setPageMargins({});
    const auto shape_of = [](int page) {
        return QPageSize(lies_on_its_side(page) ? upright.transposed() : upright, QPageSize::Point);
    };
    writer.setPageSize(shape_of(1));
    QPainter painter(&writer);
    painter.setFont(QFont("Inter", 24, QFont::Bold));
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            writer.setPageSize(shape_of(page));
            writer.newPage();
        }
        painter.drawText(50, 100, QString("Página %1").arg(page));
        for (int bit = 0; bit < code_bits; ++bit) {
            if (page & (1 << bit))
                painter.fillRect(code_square(bit), Qt::black);
        }
    }
    painter.end();
    return file.data();
}

struct Pdf_Travel : Journey {
    Pdf_Travel() {
        add_scene("Viewers");
        open("Viewers");
        SH_PDF_Viewer::Open_PDF_Viewer(numbered_manual(), "Manual de la multiplicadora.pdf");
        wait_for("page 1");
    }

    /// The number on the page drawn across the middle of the view, or 0 while that page is not drawn.
    int page_in_view() {
        const QQuickItem& view = item("pnl_Pages");
        const QPointF middle = view.mapToScene(QPointF(view.width() / 2, view.height() / 2));
        const QList<QQuickItem*> drawn = Items::matching(item("pnl_Pages"), [&](const QQuickItem& item) {
            return item.objectName().startsWith("page ") && item.isVisible() &&
                   item.mapRectToScene(item.boundingRect()).contains(middle);
        });
        if (drawn.size() != 1)
            return 0;
        const QImage image = drawn[0]->property("control").value<Picture*>()->image();
        if (image.isNull())
            return 0;
        const double scale = image.width() / (image.width() > image.height() ? upright.height() : upright.width());
        int number = 0;
        for (int bit = 0; bit < code_bits; ++bit) {
            const QPointF centre = code_square(bit).center() * scale;
            number |= (image.pixelColor(centre.toPoint()).lightness() < 128) << bit;
        }
        return number;
    }

    void expect_page_600(const QString& how) {
        EXPECT_EQ(read("txt_Page"), QString("600 / %1").arg(pages)) << how;
        wait_until([&] { return page_in_view() == 600; }, "page 600 drawn in the view, " + how);
    }

    /// The mouse, as a finger on a phone's screen, which reports places finer than a pixel of the layout.
    void mouse(QEvent::Type type, QPointF at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, window().mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window(), &event);
        draw();
    }
};

TEST_F(Pdf_Travel, page_600_is_reached_by_dragging_the_bar_with_the_page_shown_meanwhile) {
    EXPECT_FALSE(shows("pnl_Page_Bubble"));
    const QQuickItem& bar = item("pnl_Page_Bar");
    const QQuickItem& handle = item("btn_Page_Handle");
    EXPECT_GE(handle.width(), 48) << "too narrow for a gloved thumb";
    EXPECT_GE(handle.height(), 48) << "too short for a gloved thumb";

    // She takes the handle and slides it down, reading the bubble, until it says the page she wants.
    QPointF finger = handle.mapToScene(QPointF(handle.width() / 2, handle.height() / 2));
    mouse(QEvent::MouseButtonPress, finger);
    EXPECT_EQ(read("txt_Page_Bubble"), QString("Página 1 de %1").arg(pages));
    const double per_page = (bar.height() - handle.height()) / (pages - 1);
    const QPointF start = finger;
    constexpr int steps = 20;
    for (int step = 1; step <= steps; ++step)
        mouse(QEvent::MouseMove, start + QPointF(0, 599 * per_page * step / steps));
    finger = start + QPointF(0, 599 * per_page);
    for (int look = 0; look < 10 && read("txt_Page_Bubble") != QString("Página 600 de %1").arg(pages); ++look) {
        const int shown = read("txt_Page_Bubble").section(' ', 1, 1).toInt();
        finger.ry() += (600 - shown) * per_page;
        mouse(QEvent::MouseMove, finger);
    }
    EXPECT_EQ(read("txt_Page_Bubble"), QString("Página 600 de %1").arg(pages));
    wait_until([&] { return page_in_view() == 600; }, "page 600 drawn in the view while the handle is held");
    picture("pdf-dragging");

    mouse(QEvent::MouseButtonRelease, finger);
    EXPECT_FALSE(shows("pnl_Page_Bubble"));
    expect_page_600("once the handle is let go");
    tap("btn_Next_Page");
    EXPECT_EQ(read("txt_Page"), QString("601 / %1").arg(pages)) << "the pages turn on from where the bar left them";
}

TEST_F(Pdf_Travel, page_600_is_reached_by_typing_its_number_and_one_past_the_end_is_the_last) {
    EXPECT_FALSE(shows("IF_Page"));
    tap("btn_Page");
    EXPECT_EQ(read("IF_Page"), "1");
    EXPECT_EQ(item("IF_Page").property("inputMethodHints").toInt() & Qt::ImhDigitsOnly, Qt::ImhDigitsOnly);
    type("IF_Page", "600");
    picture("pdf-typing");
    type("IF_Page", "600\n");
    EXPECT_FALSE(shows("IF_Page"));
    expect_page_600("once its number is typed");

    // A number past either end goes to that end; and letters cannot be typed.
    const struct {
        QString typed;
        QString counter;
    } cases[] = {
        {"5000\n", QString("%1 / %1").arg(pages)},
        {"0\n", QString("1 / %1").arg(pages)},
        {"12a\n", QString("12 / %1").arg(pages)},
    };
    for (const auto& typing : cases) {
        tap("btn_Page");
        type("IF_Page", typing.typed);
        EXPECT_FALSE(shows("IF_Page")) << typing.typed.toStdString();
        EXPECT_EQ(read("txt_Page"), typing.counter) << typing.typed.toStdString();
    }
}

} // namespace
