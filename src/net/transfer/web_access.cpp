#include "net/transfer/web_access.h"

#include "core/json/error_package.h"
#include "core/json/json_parser.h"

namespace {

/// Gives the error text for an answer that is a refusal.
using Refusal_Test = std::optional<QString> (*)(const QByteArray& answer);

std::optional<QString> back_end_refusal(const QByteArray& answer) {
    const auto package = JSON_Parser::From_Json<Error_Package>(answer);
    if (package && !package->error.code.isNull())
        return QString::fromUtf8(answer);
    return std::nullopt;
}

std::optional<QString> maximo_refusal(const QByteArray& answer) {
    const auto package = JSON_Parser::From_Json<Error_Package>(answer);
    if (!package || answer.startsWith(R"({"html)"))
        return QString::fromUtf8(answer);
    if (package->error.code.isNull())
        return std::nullopt;
    // The back end puts a line of its own before Maximo's message, and one character after it.
    QString message = package->error.message.mid(package->error.message.indexOf('\n') + 1);
    message.chop(1);
    return message;
}

auto report(Refusal_Test refusal_in, Web_Response_OK action_OK, Web_Response_ERROR action_Error) {
    return [=](const Http_Result& result) {
        if (result.failed())
            action_Error(result.timed_out ? "Error de conexion Timeout" : result.error);
        else if (const auto refusal = refusal_in(result.text))
            action_Error(*refusal);
        else
            action_OK(result.text);
    };
}

} // namespace

void WebAccess::web_Request(const QString& url, QByteArray json, Web_Response_OK action_OK,
                            Web_Response_ERROR action_Error, Http_Headers headers) {
    http_.send({url, std::move(json), std::move(headers), timeOut,
                report(back_end_refusal, std::move(action_OK), std::move(action_Error))});
}

void WebAccess_2::Web_Request_Async(const QString& url, QByteArray json, Web_Response_OK action_OK,
                                    Web_Response_ERROR action_Error, Http_Headers headers) {
    http_.send({url, std::move(json), std::move(headers), timeOut,
                report(maximo_refusal, std::move(action_OK), std::move(action_Error))});
}
