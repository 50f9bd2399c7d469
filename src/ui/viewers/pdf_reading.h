#pragma once

// Also compiled into the PDF reader program (src/pdf_reader/), which reads a document exactly as the application
// does: Qt and the standard library only here.

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QPdfDocument>

#include <functional>

/// The size of a page `width` wide of the given height over width, no larger than a texture.
QSize pdf_paper_size(double shape, int width);

/// A document as Qt's PDF library reads it from memory, on the calling thread and without a deadline: the
/// application reads in the PDF reader program (pdf_trial.h), which keeps one.
struct Pdf_Reading {
    /// `step` is called after each part of the reading: each page-tree node checked, each page measured.
    explicit Pdf_Reading(const QByteArray& bytes, const std::function<void()>& step = {});

    /// A page on white paper, `width` wide and no larger than a texture. It is slow.
    QImage render(int page, int width);

    QBuffer file;
    QPdfDocument document;
    /// The height over width of each page; none for bytes that are no PDF, that need a password, or whose page tree
    /// never ends (pdf_page_tree.h).
    QList<double> page_shapes;
};
