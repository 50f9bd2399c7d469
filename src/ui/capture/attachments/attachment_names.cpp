/*
 * Derives an attachment's extension, its name and a short form of its path from the text of the
 * path alone, without touching the file.
 */
#include "ui/capture/attachments/attachment_names.h"

#include "core/extension_tools.h"
#include "core/text.h"

namespace {

constexpr qsizetype longest_name = 20;
constexpr qsizetype longest_path = 35;

QString from_last_dot(const QString& name) {
    return name.contains('.') ? name.sliced(name.lastIndexOf('.')) : QString("");
}

QString file_name(const QString& path) {
    return path.section('/', -1);
}

} // namespace

QString Attachment_Names::extension_of(const QString& path) {
    return from_last_dot(file_name(path));
}

QString Attachment_Names::document_name(const QString& path) {
    QString name = file_name(path).chopped(extension_of(path).size());
    if (name.size() <= longest_name)
        return name;

    // Only a cut name is altered, and it keeps what follows its last dot: "annual report of the
    // plant.v2" becomes "annual_report_of_.v2".
    name.replace(' ', '_');
    QString ending = from_last_dot(name);
    // An ending this long would leave no room for the name.
    if (ending.size() >= longest_name)
        ending.clear();
    return Extension_Tools::RemoveDiacritics(Data_Tools::left_whole(name, longest_name - ending.size()) + ending);
}

QString Attachment_Names::short_path(const QString& path) {
    if (path.size() <= longest_path)
        return path;
    // Looks for the first slash within the last 34 characters, so the tail starts at a whole
    // folder or file name.
    const qsizetype tail = path.indexOf('/', path.size() - (longest_path - 1));
    return "..." + (tail < 0 ? '/' + document_name(path) : path.sliced(tail));
}
