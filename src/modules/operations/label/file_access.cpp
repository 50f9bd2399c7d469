#include "modules/operations/label/file_access.h"

#include "core/log.h"
#include "platform/device.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace {

/// Two builds on two workers may both find a template missing.
std::mutex copy_mutex;

void note(const QString& message) {
    Debug_Handler::Debug_Message_Show(message, Shared::modules::OC);
}

} // namespace

namespace File_Access {

QStringList SDPath_Candidates() {
    QStringList folders;
    for (const QString& folder : device().folders().removable)
        folders << folder + '/';
    folders << device().folders().data + '/';
    return folders;
}

QString Label_Folder() {
    const QStringList candidates = SDPath_Candidates();
    const auto chosen =
        std::ranges::find_if(candidates, [](const QString& folder) { return QFileInfo(folder).isDir(); });
    const QString folder = chosen == candidates.end() ? candidates.last() : *chosen;
    return folder.chopped(1);
}

QString Get_File_Path(const QString& fileName) {
    const QString path = Label_Folder() + '/' + fileName;
    note("Path de android escogido: " + path);
    const std::scoped_lock lock(copy_mutex);
    if (QFileInfo::exists(path))
        return path;
    note("El archivo no exite la copiamos desde assets");
    const std::optional<QByteArray> packaged = read_file(packaged_folder + fileName);
    if (!packaged) {
        qWarning().noquote() << "No label file" << fileName << "is packaged";
        return path;
    }
    // Written whole or not at all: a half copy would be taken for the file, and never copied again.
    if (write_atomically(path, *packaged))
        note("Copiada");
    else
        qWarning().noquote() << "The label file" << fileName << "could not be copied to" << path;
    return path;
}

} // namespace File_Access
