/*
 * Keeps one PDF document on top of one of two back ends: a reader in a process of its own, or the
 * library in this process. Either gives the page count and the first page's shape at the start,
 * and later measuring and drawing go to whichever pointer is set. One mutex guards the shapes, the
 * flags and `next_`, and is held through a whole drawing, so `page_shapes` and `measure_more` wait
 * for a slow page.
 */
#include "ui/viewers/pdf_document.h"

#include "core/log.h"
#include "ui/viewers/pdf_page_tree.h"
#include "ui/viewers/pdf_reading.h"
#include "ui/viewers/pdf_trial.h"

#include <algorithm>

std::shared_ptr<Pdf_Document> Pdf_Document::load(const QByteArray& bytes) {
    Pdf_Reader_Process::Reading reading = Pdf_Reader_Process::read(bytes);
    switch (reading.trial) {
    case Pdf_Trial::read: {
        std::shared_ptr<Pdf_Document> document(new Pdf_Document(reading.page_count, reading.first_shape));
        document->reader_ = std::move(reading.reader);
        return document;
    }
    case Pdf_Trial::unreadable: return nullptr;
    case Pdf_Trial::too_slow:
        qWarning().noquote() << "The PDF reader fell silent on a document of" << bytes.size()
                             << "bytes past its deadline, or took longer than its size allows, and the document is "
                                "taken for unreadable";
        return nullptr;
    case Pdf_Trial::no_reader: report_error("The PDF reader program cannot be started"); return nullptr;
    }
    return nullptr;
}

std::shared_ptr<Pdf_Document> Pdf_Document::read_here(const QByteArray& bytes) {
    auto reading = std::make_unique<Pdf_Reading>(bytes);
    // This must come before `load`, since the library may never return from a tree that fails
    // here.
    if (!pdf_page_tree_is_sound(bytes.constData(), std::size_t(bytes.size())))
        return nullptr;
    reading->load();
    if (reading->page_count == 0)
        return nullptr;
    std::shared_ptr<Pdf_Document> document(new Pdf_Document(reading->page_count, reading->shape_of(0)));
    document->reading_ = std::move(reading);
    return document;
}

Pdf_Document::Pdf_Document(int page_count, double first_shape)
    : page_count_(page_count), shapes_(page_count, first_shape), measured_(std::size_t(page_count)) {
    // There is a page 0 to mark: both ways of reading turn away a document of no pages before they
    // construct this.
    measured_[0] = true;
}

// Defined here, where both back ends are complete types, as their `unique_ptr`s need to delete
// them.
Pdf_Document::~Pdf_Document() = default;

QList<double> Pdf_Document::page_shapes() const {
    const std::lock_guard measuring(measuring_);
    return shapes_;
}

bool Pdf_Document::measure_more(int pages) {
    const std::lock_guard measuring(measuring_);
    // With 10 pages and `next_` at 8, asking for 5 measures the last 2, and the answer is then
    // false.
    const int count = std::min({pages, page_count_ - next_, pdf_reader_most_measured});
    // The pages that the reader cannot measure keep the first page's shape, and so do those after them.
    next_ = count <= 0 || measure(next_, count) ? next_ + std::max(count, 0) : page_count_;
    return next_ < page_count_;
}

bool Pdf_Document::measure(int first, int count) {
    // Marked before the outcome is known, so that pages which fail are not asked for again.
    std::fill_n(measured_.begin() + first, count, true);
    if (!reader_) {
        for (int page = first; page < first + count; ++page)
            shapes_[page] = reading_->shape_of(page);
        return true;
    }
    const std::optional<QList<double>> shapes = reader_->measure(first, count);
    if (shapes)
        std::ranges::copy(*shapes, shapes_.begin() + first);
    return bool(shapes);
}

double Pdf_Document::shape_of(int page) {
    // One failure also ends the measuring in order: `measure_more` then finds nothing left.
    if (!measured_[std::size_t(page)] && !measure(page, 1))
        next_ = page_count_;
    return shapes_[page];
}

QImage Pdf_Document::render(int page, int width) {
    const std::lock_guard measuring(measuring_);
    if (page < 0 || page >= page_count_) {
        QImage paper(pdf_paper_size(shapes_[0], width), QImage::Format_RGB32);
        paper.fill(Qt::white);
        return paper;
    }
    const double shape = shape_of(page);
    return reader_ ? reader_->draw(page, shape, width) : reading_->render(page, width);
}
