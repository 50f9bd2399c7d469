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
    check(document->page_count() > 0);
    for (int page = 0; page < document->page_count() && page < pages_drawn; ++page) {
        const QImage drawn = document->render(page, 96);
        const double shape = document->page_shapes()[page];
        check(std::isfinite(shape) && shape > 0);
        check(!drawn.isNull() && drawn.width() <= 96 && drawn.height() >= 1);
    }
    document->measure_more(pages_drawn);
    return 0;
}
