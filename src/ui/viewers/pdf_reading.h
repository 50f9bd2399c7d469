#pragma once

// Also compiled into the PDF reader program (src/pdf_reader/), which reads a document exactly as the application
// does: Qt and the standard library only here.

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QPdfDocument>

/// The size of a page `width` wide of the given height over width, no larger than a texture.
QSize pdf_paper_size(double shape, int width);

/// A document as Qt's PDF library reads it from memory, without a deadline: the application reads in the PDF reader
/// program (pdf_trial.h), which keeps one. Pages are measured when first asked for, so that a long manual's first
/// page is drawn before its last is measured. Any one thread at a time may use it.
struct Pdf_Reading {
    /// Holds the bytes, for `load` once their page tree is found sound (pdf_page_tree.h), or while it is checked in a
    /// process that ends as soon as it is not.
    explicit Pdf_Reading(const QByteArray& bytes);

    /// Has the library read the bytes and count their pages.
    void load();

    /// The height over width of a page that the document holds.
    double shape_of(int page);

    /// A page that the document holds, on white paper, `width` wide and no larger than a texture. It is slow.
    QImage render(int page, int width);

    QBuffer file;
    QPdfDocument document;
    /// None for bytes that are no PDF, that need a password, or that hold more pages than a reader takes.
    int page_count = 0;
    /// The shape of each page once measured; 0 until then.
    QList<double> shapes;
};
