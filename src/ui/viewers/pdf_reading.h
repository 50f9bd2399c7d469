#pragma once

// Also compiled into the PDF reader program (src/pdf_reader/), which reads a document exactly as the application
// does: Qt and the standard library only here.

#include <QBuffer>
#include <QList>
#include <QPdfDocument>

/// A document as Qt's PDF library reads it from memory, on the calling thread and without a deadline: the
/// application reads here only what the PDF reader program has read in time (pdf_trial.h).
struct Pdf_Reading {
    explicit Pdf_Reading(const QByteArray& bytes);

    QBuffer file;
    QPdfDocument document;
    /// The height over width of each page; none for bytes that are no PDF, that need a password, or whose page tree
    /// never ends (pdf_page_tree.h).
    QList<double> page_shapes;
};
