#pragma once

#include "modules/checklists/rows/do_cld_answer_row_photo.h"

/// The photos of the row in the editor. Changes wait in the three photo lists of `Shared` until it is accepted.
namespace Edited_Photos {

/// The stored ones that are not to be removed, then the new ones; numbered from 1.
Answer_Photos of(const QString& row_uid);

/// `name` has its extension.
void add(const QString& row_uid, const QString& name, const QByteArray& base64);
void remove(DO_CLD_Answer_Row_Photo photo);
/// Those of the row, and those of the rows that depend on it.
void remove_all(const QString& row_uid);

/// The file, stored or new; nothing when it is not on the device.
std::optional<QByteArray> content_of(const DO_CLD_Answer_Row_Photo& photo);

} // namespace Edited_Photos
