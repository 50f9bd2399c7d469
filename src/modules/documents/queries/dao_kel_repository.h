#pragma once

#include "modules/documents/rows/do_kel_repository.h"
#include "sync/binaries/do_binary.h"

#include <QStringList>

/// The list of documents, and the state that the device keeps for each.
namespace DAO_KEL_repository {

std::optional<DO_KEL_repository> Select_Repository_By_Id(int id);
std::optional<DO_KEL_repository> Select_Repository_By_Uid(const QString& uid);
std::vector<DO_KEL_repository> Select_Repositorys_By_Ids(const std::vector<int>& ids);

// By whether the content is on the device.
std::vector<DO_KEL_repository> Select_Repository_Downloaded();
std::vector<DO_KEL_repository> Select_Repository_Not_Downloaded();
int count_not_downloaded();

// The documents whose download the server has yet to acknowledge: their confirmation is marked owed when the content
// is asked for, and is due once the content is stored.
std::vector<int> unconfirmed_ids();
int count_unconfirmed();

// These two name a document as its content does: by its id in decimal.
void Set_Document_Downloaded(DO_repository::Repository_Status status, const QString& binary_uid);
void Set_Document_Downloaded_By_Uids(DO_repository::Repository_Status status, const QStringList& binary_uids);

void Update_Repository_Status_To_Download(int id);
void Update_Repository_Pending(bool pending, int id);
void Update_Repository_Pending(bool pending, const std::vector<int>& ids);

/// Makes the table that list. What the device knows of a document stays: that its content is here, and that the
/// confirmation of it is unsent.
void replace_list(const std::vector<DO_KEL_repository>& list);
/// In decimal and in rising order: the documents that can have links, which those of the checklists cannot.
std::vector<QString> linkable_ids();

} // namespace DAO_KEL_repository

/// The contents of the documents.
namespace DAO_KEL_repository_raw {

std::optional<DO_Binary> Select_Repository_Raw_By_Id(int id);
std::optional<DO_Binary> Select_Repository_Raw_By_Uid(const QString& binary_uid);

} // namespace DAO_KEL_repository_raw
