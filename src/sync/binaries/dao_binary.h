#pragma once

#include "sync/binaries/do_binary.h"

#include <QStringList>

/// The stored files. `db` names the binary database of documents, operations, notifications or checklists.
namespace DAO_Binary {

/// Replaces a file of the same uid.
void Insert_Binary(const DO_Binary& binary, const QString& db);

/// Whether the file is on the device, without loading it.
bool Has_Binary(const QString& binary_uid, const QString& db);
std::optional<DO_Binary> Select_Binary_By_Binary_Uid(const QString& binary_uid, const QString& db);
std::vector<DO_Binary> Select_Binaries_By_Uids(const QStringList& uids, const QString& db);
std::vector<DO_Binary> Select_Photo_Binaries_Pending(const QString& db);

/// Every file: its uid, a row that holds only its uid, or the whole row.
QStringList Select_Binary_Uids_By_DataBase(const QString& db);
std::vector<DO_Binary> Select_Binarys_By_DataBase(const QString& db);
std::vector<DO_Binary> Select_Binarys_By_DataBase2(const QString& db);

void Update_Binary_Pending_By_Binary_Uid(const QString& binary_uid, bool pending, const QString& db);
void Update_Binary_By_Binary_Uid(const QString& binary_uid, const QByteArray& base64, const QString& db);
/// After an upload, the server's uid takes the place of the one that the device gave.
void Update_Binary_Uid(const QString& old_binary_uid, const QString& new_binary_uid, const QString& db);

void Delete_Binary_By_Binary_Uid(const QString& binary_uid, const QString& db);
void Delete_Binary_Pending(const QString& db);
void Delete_Binaries_By_Uids(const QStringList& uids, const QString& db);
/// The files that were captured on the device and have been uploaded: those of a user, and those that `captured`
/// names. A file still to be uploaded stays.
void Delete_Captured(const QStringList& captured, const QString& db);
/// An empty list deletes every file.
void Delete_Not_In_Binaries_By_Uids(const QStringList& uids, const QString& db);

} // namespace DAO_Binary
