/*
 * Reads a PDF held in memory with Qt's library. The order matters: the constructor takes the
 * bytes, `load` opens them and sets the page count, and only then can pages be measured or drawn.
 * Drawing takes its size from the measured shape.
 */
#include "ui/viewers/pdf_reading.h"

#include "ui/viewers/pdf_reader_protocol.h"

#include <QPainter>

#include <cmath>

Pdf_Reading::Pdf_Reading(const QByteArray& bytes) {
    file.setData(bytes);
    // Of no thread, so that any may load and draw: neither waits for an event.
    file.moveToThread(nullptr);
    document.moveToThread(nullptr);
}

void Pdf_Reading::load() {
    file.open(QIODevice::ReadOnly);
    document.load(&file);
    const int pages = document.status() == QPdfDocument::Status::Ready ? document.pageCount() : 0;
    page_count = pages > 0 && std::uint32_t(pages) <= pdf_reader_most_pages ? pages : 0;
    shapes.fill(0, page_count);
}

double Pdf_Reading::shape_of(int page) {
    if (shapes[page] == 0) {
        const QSizeF size = document.pagePointSize(page);
        const double shape = size.height() / size.width();
        // A page without width divides to infinity or NaN and is taken for a square. As 0 is never
        // stored, it can stand for "not measured".
        shapes[page] = std::isfinite(shape) && shape > 0 ? shape : 1;
    }
    return shapes[page];
}

QSize pdf_paper_size(double shape, int width) {
    constexpr QSize largest_texture(4096, 4096);
    const QSize wanted(width, qRound(width * shape));
    // Shrinks only what passes 4096 on a side: 3000 wide at a shape of 2 wants 3000 by 6000 and
    // gets 2048 by 4096.
    return wanted.scaled(wanted.boundedTo(largest_texture), Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage Pdf_Reading::render(int page, int width) {
    const QSize size = pdf_paper_size(shape_of(page), width);

    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, document.render(page, size, options));
    return paper;
}
