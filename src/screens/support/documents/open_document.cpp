/*
 * Opens a Base64 content with the viewer that the extension of its name calls for. `open` first
 * decides whether a file is needed, then a worker decodes the content and writes that file, and
 * the last function shows the result or the message that the document is damaged. Pictures and
 * PDFs reach their viewers as bytes, so only the other kinds are written to disk.
 */
#include "screens/support/documents/open_document.h"

#include "core/background.h"
#include "core/words.h"
#include "net/api_security.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/toasts.h"
#include "ui/viewers/ih_open_img_file.h"
#include "ui/viewers/open_with_system.h"
#include "ui/viewers/sh_pdf_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Kept in lower case, as extension_of returns it, because the lookup minds the case.
const QStringList picture_extensions{"jpg", "jpeg", "png", "gif", "tif"};

// "Report.PDF" gives "pdf". A name without a dot, or with its last dot at the end, gives an empty
// text.
QString extension_of(const QString& name) {
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// Backslashes count as separators too, so "a\b/c.txt" gives "c.txt". What would name a folder or
// nothing, such as "a/" or "..", becomes "document".
QString last_component(QString name) {
    name.replace('\\', '/');
    name = name.section('/', -1);
    return name == "." || name == ".." || name.isEmpty() ? QString("document") : name;
}

struct Decoded {
    QByteArray bytes;
    QString file; ///< written for the system's application, or empty
    bool valid = false;
};

} // namespace

namespace Open_Document {

QString place_for(const QString& uid, const QString& name) {
    static const QRegularExpression unsafe(R"([^A-Za-z0-9_-])");
    // Each character outside letters, digits, "_" and "-" becomes "_", so "12/A.7" gives the
    // single folder "12_A_7".
    QString folder = QString(uid).replace(unsafe, "_");
    if (folder.isEmpty())
        folder = "_";
    return device().folders().in_data("Docs/" + folder + '/' + last_component(name));
}

void open(QObject* owner, const QString& uid, const QString& name, const QByteArray& base64, const QString& file_name) {
    const QString extension = extension_of(name);
    if (extension.isEmpty())
        return;
    const bool shown_here = extension == "pdf" || picture_extensions.contains(extension);
    // An empty `file` tells the worker to write nothing.
    const QString file = shown_here ? QString() : place_for(uid, file_name.isEmpty() ? name : file_name);
    // The functions capture copies, as the caller's references may be gone by the time they run.
    Background::compute(
        owner,
        [base64, file] {
            Decoded decoded;
            auto bytes = API_Security::Decode_Base64b(base64);
            if (!bytes)
                return decoded;
            decoded.bytes = std::move(*bytes);
            // The folder has to exist before the file is written. If either step fails, `valid`
            // stays false and the user gets the same message as for a content that does not
            // decode.
            decoded.valid = file.isEmpty() || (make_private_folder(QFileInfo(file).absolutePath()) &&
                                               write_atomically(file, decoded.bytes));
            decoded.file = file;
            return decoded;
        },
        [name, extension](const Decoded& decoded) {
            if (!decoded.valid) {
                device().toasts().show(word("txt_Document_Damaged"));
                return;
            }
            if (extension == "pdf")
                SH_PDF_Viewer::Open_PDF_Viewer(decoded.bytes, name);
            else if (picture_extensions.contains(extension))
                IH_Open_Img_File::Open_Image(name, decoded.bytes);
            else
                Open_With_System::open(decoded.file);
        });
}

} // namespace Open_Document
