#pragma once

#include <QStringList>

#include <optional>

/// Where the label files live: the first of the application's folders on removable storage that is there, or else
/// its data folder. The label templates travel inside the application, under `packaged_folder`.
namespace File_Access {

inline const QString packaged_folder = ":/operations/labels/";

/// The candidate folders in order, each ending with the separator; the data folder is always the last.
QStringList SDPath_Candidates();

/// A label file where it lives, and the bytes that it was found or made to hold.
struct Label_File {
    QString path;
    /// None when there is no such file. What is drawn is these, whatever the file holds by then.
    std::optional<QByteArray> bytes;
};

/// A packaged one is first copied there unless the file there has its very bytes, and when it cannot be the path is
/// empty; one that is packaged nowhere is taken as it is, or the path names no file.
Label_File Get_File(const QString& fileName);
/// The full path of `Get_File`.
QString Get_File_Path(const QString& fileName);

} // namespace File_Access
