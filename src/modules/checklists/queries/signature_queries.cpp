/*
 * Finds, renames and deletes the two records of a signature: the relation, which ties a picture to
 * a checklist, and the description of the picture. The functions open no transaction, so a caller
 * that changes both records together has to provide one.
 */
#include "modules/checklists/queries/signature_queries.h"

#include "modules/checklists/queries/tables.h"

namespace {

auto relations() {
    return checklist_db().Table<DO_CLD_Header_Signature_Relation>();
}

} // namespace

namespace DAO_CLD_Answer_Header_Signature_Relation {

std::optional<Relation> Select_Signature_Relation_By_Answer_Header_Uid(const QString& header_uid) {
    return relations().Where("answer_header_uid = ?", header_uid).FirstOrDefault();
}

std::optional<Relation> Select_Signature_Relation_By_Binary_Uid(const QString& binary_uid) {
    return relations().Where("binary_uid = ?", binary_uid).FirstOrDefault();
}

void Update_Header_Signature_Relation(const QString& old_binary_uid, const QString& new_binary_uid) {
    relations().Where("binary_uid = ?", old_binary_uid).Set("binary_uid = ?", new_binary_uid);
}

// The description stays, and once it is not pending, delete_stray_pictures takes its picture for a
// stray.
void Delete_Header_Signature_Relation_By_Answer_Header_Uid(const QString& header_uid) {
    relations().Where("answer_header_uid = ?", header_uid).Delete();
}

// The key of a relation is the signature's own uid, not that of its picture.
void Delete_Header_Signature_Relation_By_Signature_Uid(const QString& signature_uid) {
    relations().Where_Key(signature_uid).Delete();
}

} // namespace DAO_CLD_Answer_Header_Signature_Relation

void DAO_CLD_Answer_Header_Signature_Metadate::Delete_Header_Signature_Metadate_By_Binary_Uid(
    const QString& binary_uid) {
    checklist_db().Table<DO_CLD_Header_Signature_Metadate>().Where_Key(binary_uid).Delete();
}
