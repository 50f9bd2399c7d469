#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

/// Shows a document of a request or an attachment of an incident: a picture in the image viewer, a PDF in the PDF
/// viewer, anything else in the system's application, for which it is first written to the data folder.
namespace Open_Document {

/// Where a content is written to be opened: "Docs/", a folder named after the uid with what could leave it made
/// harmless, and the last component of the name. Two documents of one name never share a file.
QString place_for(const QString& uid, const QString& name);

/// Decodes and writes on a worker. A name without an extension opens nothing; a content that is not Base64 says so.
/// A file handed to the system is named `file_name`, or `name` when none is given.
void open(QObject* owner, const QString& uid, const QString& name, const QByteArray& base64,
          const QString& file_name = {});

} // namespace Open_Document
