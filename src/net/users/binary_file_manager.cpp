#include "net/users/binary_file_manager.h"

#include "platform/device.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace Binary_File_Manager {
namespace {

QString path_of(const QString& file_name) {
    return QDir(device().folders().data).filePath(file_name);
}

} // namespace

QByteArray read_file(const QString& file_name) {
    QFile file(path_of(file_name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& file_name, const QByteArray& contents) {
    QSaveFile file(path_of(file_name));
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(contents) == contents.size() && file.commit();
    if (!written)
        throw std::runtime_error(QString("Cannot write %1: %2").arg(file_name, file.errorString()).toStdString());
}

bool remove_file(const QString& file_name) {
    return QFile::remove(path_of(file_name));
}

} // namespace Binary_File_Manager
