#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Replaces a file whole: after a failure or a power cut it holds either the old content or the new. Only its
/// owner may read it.
[[nodiscard]] bool write_atomically(const QString& path, const QByteArray& content);

/// The content of a file, or nothing when it is missing or cannot be read.
std::optional<QByteArray> read_file(const QString& path);

/// Creates a folder, with its parents, that only its owner may enter.
bool make_private_folder(const QString& path);

/// Lets only its owner read and write the file, creating it empty where it is missing.
bool make_private_file(const QString& path);
