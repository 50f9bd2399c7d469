#pragma once

#include "core/json/reader.h"
#include "core/json/writer.h"

#include <optional>

/// The small settings files of the data folder. Each holds one record, is rewritten whole, and only its owner may
/// read it.
namespace Binary_File_Manager {

/// Empty when the file is missing or cannot be read.
QByteArray read_file(const QString& file_name);
/// Leaves the old contents or the new ones, even after a power cut. Throws std::runtime_error when it fails.
void write_file(const QString& file_name, const QByteArray& contents);
/// False when there was no such file.
bool remove_file(const QString& file_name);

/// A damaged file counts as missing, so that whatever wrote it can write it again.
template <class Record>
std::optional<Record> File_To_Object(const QString& file_name) {
    const QByteArray contents = read_file(file_name);
    return contents.startsWith('{') ? Json::try_read<Record>(contents) : std::nullopt;
}

template <class Record>
void Object_To_File(const Record& record, const QString& file_name) {
    write_file(file_name, Json::write(record));
}

} // namespace Binary_File_Manager
