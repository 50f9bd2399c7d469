/*
 * Posts a request through `WebAccess` and turns the text that comes back into rows. `read_answer`
 * parses on a worker, and `report` then hands its outcome to one of the callbacks. Failures of the
 * exchange and refusals found by `WebAccess` go straight to `on_error`, without any parsing.
 */
#include "net/transfer/dao_request.h"

#include "core/background.h"
#include "core/data_tools.h"
#include "net/server_config.h"
#include "net/transfer/web_access.h"

#include <variant>

namespace {

/// The rows, or the words that the error begins with.
using Outcome = std::variant<Answer, QString>;

constexpr char unreadable[] = "Failed parsing response to JSON: ";

Outcome read_answer(const QByteArray& text, const Answer_Type& type) {
    if (text.isEmpty())
        return "Empty response: ";
    if (text.contains(R"("Detail":")"))
        return "ERROR: ";
    try {
        const Json::Document document(text);
        // The text `null` is valid JSON, so it raises no error and has to be turned away here.
        if (document.root().is_null())
            return "Respuesta no esperada: ";
        return type.read(document.root(), document.root().is_object(), Json::Reading::lenient);
    } catch (const Json::Error&) {
        return unreadable;
    }
}

} // namespace

void fetch_directly(const QString& path, QByteArray json, bool add_token, Answer_Type type,
                    std::function<void(const Answer&)> on_answer, std::function<void(const QString&)> on_error) {
    const auto on_text = [=](const QByteArray& text) {
        // Shared by the worker, which fills it, and `report`, which reads it. It starts as a
        // failure, so that `report` has words for `on_error` even if nothing was stored.
        const auto outcome = std::make_shared<Outcome>(QString(unreadable));
        const auto report = [=] {
            if (const auto* answer = std::get_if<Answer>(outcome.get()))
                on_answer(*answer);
            else
                on_error(std::get<QString>(*outcome) + QString::fromUtf8(text));
        };
        Background::start(&WebAccess::Instance(), [=] { *outcome = read_answer(text, type); }, report);
    };
    const QString url = Server_Config::url(path);
    WebAccess::Instance().web_Request(url, std::move(json), on_text, on_error,
                                      API_Security::Get_Headers(add_token, Data_Tools::Get_Module_From_Url(url)));
}
