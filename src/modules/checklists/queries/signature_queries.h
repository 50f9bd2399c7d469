/*
 * Gives access to the relation between a checklist and its signature, and to the description of
 * the signature's picture. The two share the picture's binary_uid, and deleting one leaves the
 * other in place.
 */
#pragma once

#include "modules/checklists/rows/signature_rows.h"

namespace DAO_CLD_Answer_Header_Signature_Relation {

using Relation = DO_CLD_Header_Signature_Relation;

std::optional<Relation> Select_Signature_Relation_By_Answer_Header_Uid(const QString& header_uid);
std::optional<Relation> Select_Signature_Relation_By_Binary_Uid(const QString& binary_uid);

/// For a picture that the server has stored under another uid.
void Update_Header_Signature_Relation(const QString& old_binary_uid, const QString& new_binary_uid);

void Delete_Header_Signature_Relation_By_Answer_Header_Uid(const QString& header_uid);
// Takes the key of the relation, not the uid of the picture.
void Delete_Header_Signature_Relation_By_Signature_Uid(const QString& signature_uid);

} // namespace DAO_CLD_Answer_Header_Signature_Relation

namespace DAO_CLD_Answer_Header_Signature_Metadate {
// Leaves the content of the picture where it is.
void Delete_Header_Signature_Metadate_By_Binary_Uid(const QString& binary_uid);
} // namespace DAO_CLD_Answer_Header_Signature_Metadate
