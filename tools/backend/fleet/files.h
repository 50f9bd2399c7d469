#pragma once

#include "backend/api/api.h"

// The contents of documents, pictures and uploads, in the table "files". A fleet only describes its
// files; each is drawn when it is first asked for, so that the server starts at once.

/// A PDF with a page for each section.
void add_pdf(Store& store, const QString& uid, const QString& title, const QStringList& sections);
/// A JPEG of a turbine, with a caption.
void add_picture(Store& store, const QString& uid, const QString& caption);
void add_file(Store& store, const QString& uid, const QString& base64);

/// As Base64. Refuses the request when there is no such file.
QString file_content(Store& store, const QString& uid);

/// Answers {"binary_uid", "binary"} for the file that the body names in that member, or {"Detail"}
/// when there is none.
Endpoint file_download(const QString& uid_member);
