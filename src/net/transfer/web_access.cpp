/*
 * Sends requests through an `Http_Client` and sorts what comes back into success or error. Both
 * classes share `report`, and differ in their time limit and in the test that tells a refusal from
 * a file. A failed exchange is reported without a test; any other answer is tested on a worker,
 * and the callback follows once that is done.
 */
#include "net/transfer/web_access.h"

#include "core/background.h"
#include "core/json/error_package.h"
#include "core/json/json_parser.h"
#include "core/text.h"

namespace {

/// Gives the error text for an answer that is a refusal.
using Refusal_Test = std::optional<QString> (*)(const QByteArray& answer);

// Text that does not parse as an `Error_Package` counts as a file here, not as a refusal.
std::optional<QString> back_end_refusal(const QByteArray& answer) {
    const auto package = JSON_Parser::From_Json<Error_Package>(answer);
    if (package && !package->error.code.isNull())
        return QString::fromUtf8(answer);
    return std::nullopt;
}

// Stricter than `back_end_refusal`: text that does not parse as a package is a refusal too. The
// message "Error\nNot found." is reported as "Not found"; without a line break `indexOf` gives -1,
// so the text is kept from its start.
std::optional<QString> maximo_refusal(const QByteArray& answer) {
    const auto package = JSON_Parser::From_Json<Error_Package>(answer);
    if (!package || answer.startsWith(R"({"html)"))
        return QString::fromUtf8(answer);
    if (package->error.code.isNull())
        return std::nullopt;
    // The back end puts a line of its own before Maximo's message, and one character after it.
    return Data_Tools::without_last_character(package->error.message.mid(package->error.message.indexOf('\n') + 1));
}

/// The answer is examined on a worker, since it may hold a large file.
auto report(QObject* owner, Refusal_Test refusal_in, Web_Response_OK action_OK, Web_Response_ERROR action_Error) {
    return [=](const Http_Result& result) {
        if (result.failed())
            return action_Error(result.timed_out ? "Error de conexion Timeout" : result.error);
        // Set to a refusal beforehand, so that an answer whose test stores nothing is not taken
        // for a file.
        const auto refusal = std::make_shared<std::optional<QString>>("The answer could not be read");
        Background::start(
            owner, [=, text = result.text] { *refusal = refusal_in(text); },
            [=, text = result.text] { *refusal ? action_Error(**refusal) : action_OK(text); });
    };
}

} // namespace

void WebAccess::web_Request(const QString& url, QByteArray json, Web_Response_OK action_OK,
                            Web_Response_ERROR action_Error, Http_Headers headers) {
    http_.send({url, std::move(json), std::move(headers), timeOut,
                report(this, back_end_refusal, std::move(action_OK), std::move(action_Error))});
}

void WebAccess_2::Web_Request_Async(const QString& url, QByteArray json, Web_Response_OK action_OK,
                                    Web_Response_ERROR action_Error, Http_Headers headers) {
    http_.send({url, std::move(json), std::move(headers), timeOut,
                report(this, maximo_refusal, std::move(action_OK), std::move(action_Error))});
}
