#pragma once

#include <QStringList>

/// Where the label files live: the first of the application's folders on removable storage that is there, or else
/// its data folder. The label templates travel inside the application, under `packaged_folder`.
namespace File_Access {

inline const QString packaged_folder = ":/operations/labels/";

/// The candidate folders in order, each ending with the separator; the data folder is always the last.
QStringList SDPath_Candidates();

/// The full path of a label file. A packaged one is first copied there unless the file there has its very bytes, and
/// when it cannot be the path is empty; one that is packaged nowhere is taken as it is, or the path names no file.
QString Get_File_Path(const QString& fileName);

} // namespace File_Access
