#pragma once

#include <QString>

/// Where the label files live: the first removable-storage folder that exists, or else the data folder.
namespace File_Access {

QString Label_Folder();

/// The full path of a label file in that folder. A file that is missing there is first copied from the packaged
/// ones, whole or not at all; a name that is not packaged either gives the path of a file that does not exist.
/// From any thread.
QString Get_File_Path(const QString& fileName);

} // namespace File_Access
