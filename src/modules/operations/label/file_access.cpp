#include "modules/operations/label/file_access.h"

#include "platform/device.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

#include <mutex>

namespace {

/// Two builds on two workers may both find a template missing.
std::mutex copy_mutex;

} // namespace

namespace File_Access {

QString Label_Folder() {
    const Folders& folders = device().folders();
    for (const QString& folder : folders.removable)
        if (QDir(folder).exists())
            return folder;
    return folders.data;
}

QString Get_File_Path(const QString& fileName) {
    const QString path = QDir(Label_Folder()).filePath(fileName);
    const std::scoped_lock lock(copy_mutex);
    if (QFile::exists(path))
        return path;
    const std::optional<QByteArray> packaged = read_file(":/label/" + fileName);
    if (!packaged) {
        qWarning().noquote() << "No label file" << fileName << "is packaged";
        return path;
    }
    // Written whole or not at all: a half copy would be taken for the file, and never copied again.
    if (!write_atomically(path, *packaged))
        qWarning().noquote() << "The label file" << fileName << "could not be copied to" << path;
    return path;
}

} // namespace File_Access
