#pragma once

#include "sync/binaries/binary_source.h"

/// What can be downloaded on demand, with the user's selection and the state of each file. It is filled while the
/// download manager is open, and never stored.
///
/// It keeps the order in which things were added, and hands out the items and groups themselves: what is written into
/// one is at once the registry's state. A file may be in several groups, and then counts once in each.
namespace Cache_Binary {

using Module = DO_repository::Module;
using Status = DO_repository::Repository_Status;

/// Forgets everything, and reads the tables of every `Binary_Source`. A file without a state is NOT_DOWNLOADED.
void fill();
void Clear_Cache_Binary();

// These replace what has the same uid, in its place.
void Add_Repository(const Download_Item& item);
void Add_Repository_Group(const Download_Group& group);

/// Sets a file's state in every group that holds it.
void Update_Repository_Group(const QString& file_uid, Status status, Module module);
/// Sets the state of every file of a group that is not downloaded yet.
void Update_Repository_Group_Repository_Status(const QString& group_uid, Status status, Module module);

/// Null when it is not registered.
Download_Item find_item(const QString& uid, Module module);
Download_Items Get_Lst_Repositorys_By_Module(Module module);
Download_Items Get_Lst_Repositorys_Selecteds_By_Module(Module module);

Download_Groups Get_Lst_Repository_Group_By_Module(Module module);
Download_Groups Get_Lst_Repository_Groups_Selecteds_By_Module(Module module);
Download_Groups Get_Lst_Repository_Groups_By_Repository_Uid(const QString& file_uid, Module module);
/// The files of the selected groups that are neither downloaded nor failed.
QStringList Get_Lst_Repositorys_By_Group_Selecteds_By_Module(Module module);

// These count files, whether they are items or belong to groups.
int Get_Counter_Repositorys_By_Module(Module module);
int Get_Lst_Repositorys_By_Module_And_Status(Module module, Status status);
/// What a download of the selection fetches: the selected items in any state, and the files of the selected groups
/// that are not downloaded, failed ones included.
int Get_Counter_Lst_Repositorys_Selecteds_By_Module(Module module);

/// Whether every file of the registered group of that uid is downloaded; false when there is no such group.
bool Is_Repository_Group_Completed(const DO_Repository_Group& group, Module module);
/// Looks at items and at groups as a whole.
bool Is_Any_Repository_In_Progress();

} // namespace Cache_Binary
