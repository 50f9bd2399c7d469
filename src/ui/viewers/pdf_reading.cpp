#include "ui/viewers/pdf_reading.h"

#include "ui/viewers/pdf_page_tree.h"

#include <QPainter>

Pdf_Reading::Pdf_Reading(const QByteArray& bytes, const std::function<void()>& step) {
    if (!pdf_page_tree_is_sound(bytes.constData(), std::size_t(bytes.size()), step))
        return;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    document.load(&file);
    for (int page = 0; document.status() == QPdfDocument::Status::Ready && page < document.pageCount(); ++page) {
        const QSizeF size = document.pagePointSize(page);
        page_shapes << (size.isEmpty() ? 1 : size.height() / size.width());
        if (step)
            step();
    }
}

QSize pdf_paper_size(double shape, int width) {
    constexpr QSize largest_texture(4096, 4096);
    const QSize wanted(width, qRound(width * shape));
    return wanted.scaled(wanted.boundedTo(largest_texture), Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage Pdf_Reading::render(int page, int width) {
    const QSize size = pdf_paper_size(page_shapes.value(page, 1), width);

    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    if (page >= 0 && page < page_shapes.size())
        QPainter(&paper).drawImage(0, 0, document.render(page, size, options));
    return paper;
}
