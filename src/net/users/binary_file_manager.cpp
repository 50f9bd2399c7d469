/*
 * Reads, replaces and deletes whole files by their name within the device's data folder, so a
 * `Device` must exist before any call.
 */
#include "net/users/binary_file_manager.h"

#include "platform/device.h"
#include "platform/files.h"

#include <QFile>

#include <stdexcept>

namespace Binary_File_Manager {

QByteArray read_file(const QString& file_name) {
    // The leading `::` picks the global reader, not this function of the same name.
    return ::read_file(device().folders().in_data(file_name)).value_or(QByteArray());
}

void write_file(const QString& file_name, const QByteArray& contents) {
    if (!write_atomically(device().folders().in_data(file_name), contents))
        throw std::runtime_error("Cannot write " + file_name.toStdString());
}

bool remove_file(const QString& file_name) {
    return QFile::remove(device().folders().in_data(file_name));
}

} // namespace Binary_File_Manager
