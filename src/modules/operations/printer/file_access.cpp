#include "modules/operations/printer/file_access.h"

#include "core/log.h"
#include "platform/device.h"
#include "platform/files.h"

#include <QFileInfo>

namespace {

void note(const QString& message) {
    Debug_Handler::Debug_Message_Show(message, Shared::modules::OC);
}

} // namespace

QStringList File_Access::SDPath_Candidates() {
    QStringList folders;
    for (const QString& folder : device().folders().removable)
        folders << folder + '/';
    folders << device().folders().data + '/';
    return folders;
}

File_Access::Label_File File_Access::Get_File(const QString& fileName) {
    const QStringList candidates = SDPath_Candidates();
    const auto chosen =
        std::ranges::find_if(candidates, [](const QString& folder) { return QFileInfo(folder).isDir(); });
    const QString path = (chosen == candidates.end() ? candidates.last() : *chosen) + fileName;
    note("Path de android escogido: " + path);

    // A packaged file is read only: the copy on the card is used only while its bytes are the packaged ones, so that
    // neither a newer version of the application nor a file put on the card changes what is drawn.
    const std::optional<QByteArray> packaged = read_file(packaged_folder + fileName);
    if (!packaged) {
        if (!QFileInfo::exists(path))
            note("No packaged file " + fileName);
        return {path, read_file(path)};
    }
    if (read_file(path) == packaged)
        return {path, packaged};
    note("El archivo no es el empaquetado, lo copiamos desde assets");
    if (!write_atomically(path, *packaged)) {
        report_error("The label file cannot be written: " + path);
        return {};
    }
    note("Copiada");
    return {path, packaged};
}

QString File_Access::Get_File_Path(const QString& fileName) {
    return Get_File(fileName).path;
}
