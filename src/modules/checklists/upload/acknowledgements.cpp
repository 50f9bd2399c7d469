/*
 * Applies the back end's replies to the local tables after an upload. For each echoed record the
 * verdict is logged and, if it was accepted, its pending mark is cleared or the record replaced or
 * removed. A record reported as closed then takes its whole checklist with it, through `withdraw`.
 * Acceptance is settled before the closing, because the closing deletes the rows that the settling
 * reads. The outcome gathers refusals and withdrawn checklists over the whole reply.
 */
#include "modules/checklists/upload/acknowledgements.h"

#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/dao_cld_delete.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/queries/unsent_queries.h"
#include "modules/checklists/upload/upload_log.h"
#include "sync/binaries/dao_binary.h"

using namespace DAO_CLD_Answer_Row_Photo;

namespace {

const QString& files = App_Config::DB_Checklist_Binary;

/// Logs the verdict on one record, and gives it back.
bool is_accepted(bool inserted, const QString& what, const QString& uid, Acknowledgement& outcome) {
    log_upload(what + (inserted ? " recieved <color=green>OK</color>: " : " recieved <color=red>NOT OK</color>: ") +
               uid);
    // Once set, this stays set: one refused record marks the whole reply, whatever follows it.
    outcome.refused |= !inserted;
    return inserted;
}

bool is_stored(const QString& header_uid) {
    return DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(header_uid).has_value();
}

// A checklist that is already gone is no failure. One that is there and cannot be deleted throws,
// which ends the handling of the reply.
void delete_checklist(const QString& header_uid) {
    if (is_stored(header_uid) && !DAO_CLD_Delete::Delete_CLD_Local(header_uid))
        throw std::runtime_error("The checklist could not be deleted");
}

// False when the checklist is not stored. Several closed records of one checklist therefore delete
// it once and list it once in `withdrawn`.
bool withdraw(const QString& header_uid, const QString& what, Acknowledgement& outcome) {
    if (!is_stored(header_uid))
        return false;
    log_upload("<Color=Magenta>Closed " + what + " OK</Color>");
    log_upload("<Color=Magenta>_DeleteChecklist</Color>");
    delete_checklist(header_uid);
    outcome.withdrawn << header_uid;
    return true;
}

// Both are null when the record is no longer stored.
QString checklist_of_row(const QString& row_uid) {
    const auto row = DAO_CLD_Answer_Row::Select_Row_By_Uid(row_uid);
    return row ? row->Answer_header_uid : QString();
}

QString checklist_of_photo(const QString& photo_uid) {
    const auto photo = Select_Photo_By_Image_Uid(photo_uid);
    return photo ? checklist_of_row(photo->Answer_row_uid) : QString();
}

// An answer that was edited while its upload was under way no longer matches what was sent. It
// keeps its mark, so that the newer answer is still to be sent.
void settle_answer(const Struct_Answer_Row& sent) {
    const auto stored = DAO_CLD_Answer_Row::Select_Row_By_Uid(sent.answer_row_uid);
    if (stored && sent.is_answer_of(*stored))
        DAO_CLD_Answer_Row::Update_CLD_Pending(false, sent.answer_row_uid);
}

// A photo that was switched on or off since it was sent is left as it is, still pending. An
// enabled one loses its mark. A disabled one was sent to report its removal, so once that is
// accepted its file and then its record are deleted.
void settle_photo(const DO_CLD_Answer_Row_Photo& sent) {
    const QString& uid = sent.Answer_row_photo_uid;
    const auto stored = Select_Photo_By_Image_Uid(uid);
    if (!stored || stored->Enabled != sent.Enabled)
        return;
    if (sent.is_enabled())
        return Update_CLD_Pending(false, uid);
    DAO_Binary::Delete_Binary_By_Binary_Uid(uid, files);
    Delete_Photo_By_answer_row_photo_uid(uid);
}

void need_uid(const QString& binary_uid) {
    if (binary_uid.isEmpty())
        throw std::runtime_error("The answer names no file");
}

} // namespace

namespace Acknowledge {

Acknowledgement answers(const Answer_Rows& echoed, const std::vector<Struct_Answer_Row>& sent) {
    Acknowledgement outcome;
    QSet<QString> accepted;
    for (const DO_CLD_Answer_Row& row : echoed) {
        if (is_accepted(row.Inserted, "Row", row.Answer_row_uid, outcome))
            accepted << row.Answer_row_uid;
    }
    checklist_db().RunInTransaction([&] {
        // The loop goes over what was sent, not over what came back, so an answer that the reply
        // leaves out counts as refused. With A and B sent and A alone echoed as inserted, A is
        // settled, B keeps its mark and `refused` becomes true.
        for (const Struct_Answer_Row& answer : sent) {
            if (accepted.contains(answer.answer_row_uid))
                settle_answer(answer);
            else
                outcome.refused = true;
        }
    });

    for (const DO_CLD_Answer_Row& row : echoed) {
        if (!row.Closed)
            continue;
        // A row that is no longer stored cannot lead to its checklist, as may happen when an
        // earlier closed row has just withdrawn it. What is left is then deleted by the header uid
        // that the reply carries.
        if (const QString checklist = checklist_of_row(row.Answer_row_uid); checklist.isNull())
            DAO_CLD_Answer_Row::Delete_All_Rows_Header(row.Answer_header_uid);
        else
            withdraw(checklist, "Row", outcome);
    }
    return outcome;
}

Acknowledgement photos(const Answer_Photos& echoed, const Answer_Photos& sent) {
    Acknowledgement outcome;
    for (const DO_CLD_Answer_Row_Photo& photo : echoed) {
        const QString& uid = photo.Answer_row_photo_uid;
        const auto ours = std::ranges::find(sent, uid, &DO_CLD_Answer_Row_Photo::Answer_row_photo_uid);
        // An echoed photo that was not among those sent counts as refused. That test also guards
        // the next line, where `ours` is dereferenced.
        if (is_accepted(photo.Inserted && ours != sent.end(), "Photo", uid, outcome))
            settle_photo(*ours);
        if (!photo.Closed)
            continue;
        if (const QString checklist = checklist_of_row(photo.Answer_row_uid); checklist.isNull())
            Delete_Photo_By_answer_row_photo_uid(uid);
        else
            withdraw(checklist, "Photo", outcome);
    }
    return outcome;
}

Acknowledgement photo_files(const std::vector<DO_Binary>& echoed) {
    Acknowledgement outcome;
    for (const DO_Binary& file : echoed) {
        if (is_accepted(file.Inserted, "Binary", file.Binary_uid, outcome))
            DAO_Binary::Update_Binary_Pending_By_Binary_Uid(file.Binary_uid, false, files);
        // The checklist is looked up through the photo's record and its row, so this happens
        // before `withdraw` deletes them. The file itself is deleted here if a checklist was
        // withdrawn.
        if (file.Closed && withdraw(checklist_of_photo(file.Binary_uid), "Binary", outcome))
            DAO_Binary::Delete_Binary_By_Binary_Uid(file.Binary_uid, files);
    }
    return outcome;
}

// The back end may answer with a uid other than the one sent, and its uid wins. The check for an
// empty uid comes first, since the records would otherwise be renamed to nothing.
Acknowledgement signature_file(const DO_Binary& echoed, const QString& sent_uid) {
    const QString& uid = echoed.Binary_uid;
    need_uid(uid);
    if (uid != sent_uid)
        Unsent_Checklists::rename_signature_records(sent_uid, uid);
    checklist_files_db().RunInTransaction([&] {
        // Sent as A and echoed as B, the file A is deleted if B is already stored, and otherwise
        // renamed to B. In both cases, as when the uid is unchanged, the file left under the
        // echoed uid loses its mark.
        if (uid != sent_uid && DAO_Binary::Has_Binary(uid, files))
            DAO_Binary::Delete_Binary_By_Binary_Uid(sent_uid, files);
        else if (uid != sent_uid)
            DAO_Binary::Update_Binary_Uid(sent_uid, uid, files);
        DAO_Binary::Update_Binary_Pending_By_Binary_Uid(uid, false, files);
    });
    log_upload("Binary recieved <color=green>OK</color>: " + uid);
    return {};
}

Acknowledgement signature_relations(const std::vector<DO_CLD_Header_Signature_Relation>& echoed) {
    Acknowledgement outcome;
    // Taken by value, because the echoed relation is changed before it replaces the stored one.
    for (DO_CLD_Header_Signature_Relation relation : echoed) {
        if (is_accepted(relation.inserted, "Signature", {}, outcome)) {
            relation.repository_status = DO_repository::Repository_Status::DOWNLOADED;
            relation.pending = false;
            Unsent_Checklists::replace_relation(relation);
        }
        if (relation.closed)
            withdraw(relation.answer_header_uid, "Answer", outcome);
    }
    return outcome;
}

Acknowledgement signature_description(const DO_CLD_Header_Signature_Metadate& echoed,
                                      DO_CLD_Header_Signature_Metadate sent) {
    need_uid(echoed.binary_uid);
    // Puts the echoed uid into our description and keeps the old one, by which the stored record
    // is still found and replaced.
    const QString sent_uid = std::exchange(sent.binary_uid, echoed.binary_uid);
    sent.pending = false;
    Unsent_Checklists::replace_description(sent_uid, sent);
    log_upload("Header_Signature_Metadate <color=green>OK</color>: " + echoed.binary_uid);
    return {};
}

Acknowledgement headers(const Answer_Headers& echoed) {
    Acknowledgement outcome;
    for (const DO_CLD_Answer_Header& header : echoed) {
        // Acceptance means deletion here, so a closed header needs no second look once it was
        // accepted. A checklist deleted this way is not listed in `withdrawn`.
        if (is_accepted(header.Inserted, "Header", header.Answer_header_uid, outcome))
            delete_checklist(header.Answer_header_uid);
        else if (header.Closed)
            withdraw(header.Answer_header_uid, "Header", outcome);
    }
    return outcome;
}

} // namespace Acknowledge
