#pragma once

#include "modules/support/rows/do_sat.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The documents of the requests, in "DB_KEL.db", and their contents, in "SAT_Binary.db". What concerns one document
/// in "DB_KEL.db" is one transaction; a content is written before the rows that refer to it, and deleted after them.
namespace DAO_SAT_Document {

std::optional<DO_SAT_Document> Select_SAT_Document_By_Document_Uid(const QString& document_uid);
std::vector<DO_SAT_Document> Select_SAT_Documents_By_Report_Uid(const QString& report_uid);
/// To be uploaded, those of requests that are not 'Open', each once: first those of requests being created (or
/// missing), then those of sent requests. Their contents are left out; `Select_SAT_Document_By_Document_Uid` has them.
std::vector<DO_SAT_Document> Select_SAT_Documents_Pending();
int count_pending();
bool Exist_Photo_Binary(const QString& document_uid);
void Update_Document_Pending_Status(bool pending, const QString& report_uid);

/// Stores a document attached on the device, pending, with its link and its content.
void add_document(DO_SAT_Document document, const QString& base64);
/// The document, its link to the request and its content.
void remove_document(const QString& document_uid, const QString& report_uid);
/// Every document of the request, with its links and contents; `with` runs in the same transaction.
void Delete_SAT_Documents_By_Report_Uid(const QString& report_uid, const std::function<void()>& with = {});
/// The Base64 content that is sent, as it is stored; null when there is none.
QByteArray content_text(const QString& document_uid);
bool has_content_text(const QString& document_uid);
/// The server has stored the document as `served`, under its own uid: the row, its link and its content take that uid,
/// the row takes the server's change and state, and the link is to be sent. A download that began after the server's
/// change, as one may when the first answer was lost and the document went again, would not bring them.
void accept_document(const QString& local_uid, const DO_SAT_Document& served, const QString& report_uid);
/// The contents of every document still to be uploaded, drafts' included; their rows stay.
void delete_unsent_contents();
/// A downloaded content for a document that the desk attached.
void store_content(const QString& document_uid, const QString& base64);

} // namespace DAO_SAT_Document

/// What the notice of unsent work counts for the requests: the distinct requests and documents that wait, e-mails
/// included or not.
int count_unsent_requests();
bool exist_unsent_requests();

namespace DAO_SAT_Document_Relation {

std::vector<DO_SAT_Document_Relation> Select_SAT_Document_Relations_By_Report_uid(const QString& report_uid);
std::vector<DO_SAT_Document_Relation> Select_Pending_SAT_Document_Relations();
int count_pending();
void Update_Document_Relation_Pending_Status_By_Report_Uid_Document_Uid(const QString& report_uid,
                                                                        const QString& document_uid, int pending);

} // namespace DAO_SAT_Document_Relation

namespace DAO_SAT_Binary {

std::optional<DO_SAT_Binary> Select_Binary_By_Binary_Uid(const QString& document_uid);
bool has_content(const QString& document_uid);

} // namespace DAO_SAT_Binary
