#pragma once

#include <QStringList>

class Store;

// The contents of documents, pictures and uploads, in the table "files". A fleet only describes its
// files; each is drawn when it is first asked for, so that the server starts at once.

/// A PDF with a page for each section.
void add_pdf(Store& store, const QString& uid, const QString& title, const QStringList& sections);
/// A JPEG of a turbine, with a caption.
void add_picture(Store& store, const QString& uid, const QString& caption);
void add_file(Store& store, const QString& uid, const QString& base64);

/// As Base64. Refuses the request when there is no such file.
QString file_content(Store& store, const QString& uid);
