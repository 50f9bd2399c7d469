/*
 * Requests one document, hands its content to a worker to store, and reports success only after
 * finding that content in the database.
 */
#include "modules/support/download/document_content.h"

#include "core/background.h"
#include "core/json/writer.h"
#include "core/owned.h"
#include "core/words.h"
#include "modules/support/queries/dao_sat_document.h"
#include "net/endpoints.h"
#include "net/transfer/dao_request.h"

namespace SAT_Document_Content {

void fetch(QObject* owner, const QString& document_uid, std::function<void()> done,
           std::function<void(const QString& reason)> failed) {
    // Wrapped once and copied, since a failed request, an empty answer and a failed store all
    // report through it.
    const std::function<void(const QString&)> on_failure = owned(owner, std::move(failed));
    Process_Request<DO_SAT_Document>(
        {.path = Server_Config::Get_Document,
         .JSON = Json::Object().add("document_uid", document_uid).text(),
         .Response_DOs = owned(
             owner,
             [owner, document_uid, done = std::move(done), on_failure](std::vector<DO_SAT_Document>& answer) mutable {
                 // The emptiness test comes first, as `front()` on an empty vector is undefined.
                 if (answer.empty() || answer.front().Binary.isEmpty())
                     return on_failure(word("txt_Document_Without_Content_SAT"));
                 Background::start(
                     owner,
                     [document_uid, content = std::move(answer.front().Binary)] {
                         DAO_SAT_Document::store_content(document_uid, content);
                     },
                     [document_uid, done, on_failure] {
                         // The worker hands back no result, so the stored row is looked up: `done`
                         // runs only if its content is not null.
                         if (DAO_SAT_Binary::has_content(document_uid))
                             done();
                         else
                             on_failure(word("txt_Document_Not_Stored_SAT"));
                     });
             }),
         .Accion_ERROR = on_failure});
}

} // namespace SAT_Document_Content
