#include "ui/viewers/pdf_reading.h"

#include "ui/viewers/pdf_page_tree.h"

Pdf_Reading::Pdf_Reading(const QByteArray& bytes) {
    if (!pdf_page_tree_is_sound(bytes.constData(), std::size_t(bytes.size())))
        return;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    document.load(&file);
    for (int page = 0; document.status() == QPdfDocument::Status::Ready && page < document.pageCount(); ++page) {
        const QSizeF size = document.pagePointSize(page);
        page_shapes << (size.isEmpty() ? 1 : size.height() / size.width());
    }
}
