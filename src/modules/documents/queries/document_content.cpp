/*
 * Turns the row of a document into PDF bytes, or into a message for the user. The checks run in a
 * fixed order, namely no row, no stored content, content that is not valid Base64, and an
 * extension other than pdf, and the first that fails chooses the message. A database error on the
 * way ends as a message too.
 */
#include "modules/documents/queries/document_content.h"

#include "core/words.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/documents/queries/dao_kel_repository.h"

namespace {

/// Some servers break Base64 into lines.
QByteArray without_white_space(QByteArray text) {
    text.removeIf([](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    return text;
}

} // namespace

Document_Content read_document(const std::optional<DO_KEL_repository>& document) try {
    if (!document)
        return {.failure = word("txt_Documento_Asociado")};

    auto stored = DAO_KEL_repository_raw::Select_Repository_Raw_By_Id(document->Repository_id);
    if (!stored)
        return {.failure = word("txt_No_Cargar_Documento") + ' ' + document->Repository_name + '.'};

    // The strict option rejects characters outside the Base64 alphabet, line breaks among them, so
    // the white space has to go first. The text is moved out of `stored`, which must not be read
    // after this.
    const auto content = QByteArray::fromBase64Encoding(without_white_space(std::move(stored->Binary)),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!content)
        return {.failure = word("txt_Document_Damaged")};
    if (document->Repository_ext.toLower() != "pdf")
        return {.failure = word("txt_Error_Formato_Doc") + document->Repository_ext};
    return {.pdf = *content};
} catch (const SQLite_Error& error) {
    qWarning().noquote() << "The document could not be read:" << error.what();
    return {.failure = word("txt_Document_Not_Read")};
}
