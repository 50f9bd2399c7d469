#pragma once

#include <QByteArray>
#include <QStringList>

/// An A4 document in the company's style, with a page for each section.
QByteArray draw_pdf(const QString& title, const QStringList& sections);

/// A JPEG of turbines on a ridge, with a caption.
QByteArray draw_picture(const QString& caption);

/// A JPEG of turbines on a ridge, as a camera would take it: for a device that has no camera.
QByteArray draw_photo();

/// A JPEG of protective equipment laid out on a bench, as a technician photographs hers: a red helmet and blue gloves,
/// each large enough for the demo's detector to find, beside a black harness that it does not know.
QByteArray draw_equipment_photo();

/// A PNG of the QR code that holds the text, with its caption below it, as a label on a part would show it.
QByteArray draw_qr_code(const QString& text, const QString& caption);
