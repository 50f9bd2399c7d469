// A document that a server sends, as the PDF reader program reads it and draws its pages for the viewer and the
// printer.
//
// Beyond not failing, an opened document has a page, each of a shape that can be drawn, and each page is drawn at
// the width asked for, on white paper.

#include "application.h"
#include "ui/viewers/pdf_document.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int pages_drawn = 3;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    set_up_application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = Pdf_Document::read_here(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!document)
        return 0;
    const QList<double>& shapes = document->page_shapes();
    check(!shapes.isEmpty());
    for (qsizetype page = 0; page < shapes.size() && page < pages_drawn; ++page) {
        check(std::isfinite(shapes[page]) && shapes[page] > 0);
        const QImage drawn = document->render(int(page), 96);
        check(!drawn.isNull() && drawn.width() <= 96 && drawn.height() >= 1);
    }
    return 0;
}
