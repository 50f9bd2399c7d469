/*
 * Draws a sample label as a PDF and works out the black and white dots that a PDF should come out
 * as, so that tests can compare whole images. The expected dots go through the application's own
 * renderer and raster fit; the black or white decision is made here.
 */
#include "label_files.h"

#include "platform/files.h"
#include "screens/operations/print/label_raster.h"
#include "ui/viewers/pdf_document.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

void write_label(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(595.25, 1026), QPageSize::Point));
    writer.setPageMargins({});
    // At 72 dots per inch one painter unit is one point, so the rectangles below are in the units
    // of the page size.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.fillRect(QRectF(40, 60, 515, 260), Qt::black);
    painter.fillRect(QRectF(200, 600, 200, 200), Qt::black);
}

QImage expected_dots(const QString& pdf_path, int brightness) {
    const auto document = Pdf_Document::load(*read_file(pdf_path));
    const QImage page = Label_Raster::fit(document->render(0, Label_Raster::dots), true);
    QImage dots(page.size(), QImage::Format_RGB32);
    // A dot is black when its grey is below the brightness percentage of 255. At 80 the limit is
    // 20400: grey 203 gives 20300 and turns black, grey 204 gives 20400 and stays white.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dots.setPixel(x, y, qGray(page.pixel(x, y)) * 100 < brightness * 255 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return dots;
}
