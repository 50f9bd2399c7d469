#pragma once

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "modules/checklists/rows/signature_rows.h"
#include "sync/binaries/do_binary.h"

/// What the upload reads and writes, across all the checklists on the device.
///
/// A content and its record are in different files. The content is written first, so that a cut in between leaves at
/// worst a content that nothing refers to, marked as left until it goes. A signature's picture would then pass for a
/// photo, so it has a description for as long as it is stored, and a description without a relation marks a picture
/// that is to be deleted.
namespace Unsent_Checklists {

using Relation = DO_CLD_Header_Signature_Relation;
using Description = DO_CLD_Header_Signature_Metadate;

int count_answers();
int count_photos();
int count_files();
int count_signature_records();
int count_headers();

/// The uids of the pending contents: all of them, those that a signature refers to, and the others.
QStringList files();
QStringList signature_files();
QStringList photo_files();
std::vector<Relation> relations();
std::vector<Description> descriptions();

/// `along` writes in the same transaction as the records.
void store_photos(const Answer_Photos& photos, const std::vector<DO_Binary>& contents,
                  const std::function<void()>& along);
/// In place of the one that its checklist has.
void store_signature(const Relation& relation, const Description& description, const DO_Binary& picture);
/// Only the marks, the status, the date and the person.
void store_ending(const DO_CLD_Answer_Header& header);

/// Deletes the pictures that no signature refers to, with their descriptions.
void delete_stray_pictures();

/// For a picture that the server has stored under another uid. Until it takes that uid itself, it is a stray.
void rename_signature_records(const QString& old_binary_uid, const QString& new_binary_uid);
/// These two put the record in place of the stored one, unless a new signature has taken that away.
void replace_relation(const Relation& relation);
void replace_description(const QString& old_binary_uid, const Description& description);

} // namespace Unsent_Checklists
