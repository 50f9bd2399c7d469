#pragma once

#include <QStringList>

namespace DAO_CLD_Delete {

/// Takes a checklist off the device, with its unsent work and the links and queued jobs of its rows. When nothing else
/// needs its turbine, the jobs downloaded for the turbine go too. `otherUsers` says that it goes because it is not the
/// signed-in user's.
///
/// Its own records go whole or not at all, and the links of its rows after them, so that what the disk refuses never
/// leaves it with answers that have lost their jobs: sent again, its counters are those of what was answered.
///
/// False when there is no such checklist, or when a step before its links failed, which is logged.
bool Delete_CLD_Local(const QString& answer_header_uid, bool otherUsers = false, bool deleteHeader = true);

/// Inside the transaction that removes their records, or before their records are stored: the contents are to go
/// unless a record names them (`Delete_Contents_Left`).
void Leave_Contents(const QStringList& binary_uids);
/// The contents left, or those of them given, that no record names; their marks go once they are gone.
void Delete_Contents_Left(const QStringList& binary_uids = {});
/// As `Delete_Contents_Left`, when the records' removal has held whatever the disk says: what it refuses goes later.
void Try_Delete_Contents_Left(const QStringList& binary_uids = {});

} // namespace DAO_CLD_Delete

namespace DAO_CLD_Answer_Header {

/// The part of it that concerns this module's own tables. The groups stay, and so do a signature's picture once it has
/// been uploaded and the reference pictures that another checklist uses.
void Delete_Checklist(const QString& answer_header_uid, bool deleteHeader);

} // namespace DAO_CLD_Answer_Header
