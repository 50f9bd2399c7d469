#pragma once

#include <QString>

/// How an attachment is named after the file that it comes from.
namespace Attachment_Names {

/// The last extension with its dot, as written; empty when there is none.
QString extension_of(const QString& path);

/// The file's name without its extension. One of more than 20 characters is cut, and loses its blanks and accents.
QString document_name(const QString& path);

/// As much of the end of a path as fits a line; the document's name when not even the file's does.
QString short_path(const QString& path);

} // namespace Attachment_Names
