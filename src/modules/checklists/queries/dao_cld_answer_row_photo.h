#pragma once

#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "sync/binaries/do_binary.h"

#include <QSet>

/// The technician's photos. Unless it says otherwise, a list includes the removed ones that the server still has.
namespace DAO_CLD_Answer_Row_Photo {

std::optional<DO_CLD_Answer_Row_Photo> Select_Photo_By_Image_Uid(const QString& photo_uid);
Answer_Photos Select_Photos_By_Answer_Row_Uid(const QString& answer_row_uid);
Answer_Photos Select_Photos_By_Answer_Rows(const QStringList& answer_row_uids);
Answer_Photos Select_Photos_By_Answer_Header_Uid(const QString& answer_header_uid);
/// Without the removed ones.
Answer_Photos enabled_photos_of(const QString& answer_row_uid);

Answer_Photos Select_Photos_Pending();
Answer_Photos Select_Photos_Pending_By_Answer_Rows(const QStringList& answer_row_uids);
Answer_Photos Select_Answer_Row_Photo_Not_Downloaded();
int count_not_downloaded();

std::optional<DO_Binary> Select_Binary_By_Answer_Row_Photo_Uid(const QString& photo_uid);

/// Those of the rows that have a photo which is not removed and whose content is on the device.
QSet<QString> rows_with_photo(const QStringList& answer_row_uids);
bool Is_Answer_Row_Photo_By_Answer_Row_Uid(const QString& answer_row_uid);

void Update_CLD_Pending(bool pending, const QString& photo_uid);
/// Stores the row's photos as removed by that user, and returns them to be uploaded. They are deleted once the server
/// has acknowledged that.
Answer_Photos mark_removed(const QString& answer_row_uid, const QString& user_uid);
/// The same for the photos of the rows that are not removed yet, which are all that it returns.
Answer_Photos withdraw_photos(const QStringList& answer_row_uids, const QString& user_uid);

/// Only the record.
void Delete_Photo_By_answer_row_photo_uid(const QString& photo_uid);
void Delete_Not_Pending_Answer_Row_Photo();

/// Forgets the photos that the editor of a row has taken or marked for removal.
void Delete_Photos_Lst();

} // namespace DAO_CLD_Answer_Row_Photo
