#pragma once

#include <QByteArray>
#include <QStringList>

/// An A4 document in the company's style, with a page for each section.
QByteArray draw_pdf(const QString& title, const QStringList& sections);

/// A JPEG of turbines on a ridge, with a caption.
QByteArray draw_picture(const QString& caption);
