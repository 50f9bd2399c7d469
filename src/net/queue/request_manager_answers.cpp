// How the queue judges an answer, reads it and hands it over.
#include "net/queue/request_manager.h"

#include "core/log.h"
#include "core/text.h"

#include <QPointer>

namespace {

/// Maximo's messages carry codes such as BMXAA4129E, in whatever shape they come.
constexpr char maximo_message_mark[] = "BMX";

Error_Package raw_answer_error(const QByteArray& text) {
    return Error_Package::local(QString::fromUtf8(text));
}

std::optional<Error_Package> error_in_text(const QByteArray& text) {
    if (!text.contains(maximo_message_mark))
        return Error_Package::in_answer(text);
    if (auto error = Json::try_read<Error_Package>(text, Json::Reading::strict))
        return error;
    return raw_answer_error(text);
}

void log_refusal(const WebRequest& request, const QByteArray& text, const Error_Package& error) {
    qInfo().noquote() << QString("FAIL %1: URL: %2 // JSON: %3 // Error: %4")
                             .arg(text.contains(maximo_message_mark) ? "BMX" : "SQL",
                                  Data_Tools::Substring_text(request.URL, 200), request.body_excerpt(),
                                  Data_Tools::Substring_text(error.error.message, 200));
}

/// Runs on a worker thread. Nothing when the text is not of the type.
std::optional<Answer> parse(const QByteArray& text, Answer_Type::Reader read, bool wrapping, bool ignore_fields) {
    try {
        const Json::Document document(text);
        // A reader that skips unknown members would take the server's error for an empty answer.
        if (ignore_fields && Error_Package::in_answer(document.root()))
            return std::nullopt;
        return read(document.root(), wrapping, ignore_fields ? Json::Reading::lenient : Json::Reading::strict);
    } catch (const Json::Error& error) {
        qInfo() << "Unreadable answer:" << error.what();
        return std::nullopt;
    }
}

/// One caller's fault must not stop the queue for all the others.
template <class Callback, class... Arguments>
void tell(Callback callback, const Arguments&... arguments) {
    try {
        if (callback)
            callback(arguments...);
    } catch (const std::exception& error) {
        report_error(QString("A request's callback failed: ") + error.what());
    }
}

} // namespace

void Request_Manager::judge(const Request_Ptr& request, const Http_Result& result) {
    if (!queue_.holds(request))
        return;
    if (result.failed()) {
        Debug_Handler::Debug_Message_Show(QString("SINCR-FAIL: URL: %1 // %2 webrequestfail: %3")
                                              .arg(request->URL, request->Return_Type.name, result.error),
                                          Shared::modules::SINCR);
        return fail(request, Error_Package::local(result.error));
    }

    request->Bytes = result.text.size();
    if (!request->Return_Type.is_text()) {
        unread_.push_back({request, result.text});
        if (!parsing_)
            parse_answers();
    } else if (const auto error = error_in_text(result.text)) {
        log_refusal(*request, result.text, *error);
        fail(request, *error);
    } else {
        accept_text(request, Answer::of(result.text));
    }
}

// A callback may end the session, and with it this queue: hence the guards below.

Routine Request_Manager::parse_answers() {
    const QPointer alive(this);
    parsing_ = true;
    while (!unread_.empty()) {
        const Unread next = std::move(unread_.front());
        unread_.pop_front();
        const std::optional<Answer> answer = co_await in_background(
            [text = next.text, read = next.request->Return_Type.read, wrapping = next.request->Wrapping,
             ignore_fields = next.request->Ignore_Fields] { return parse(text, read, wrapping, ignore_fields); });
        if (!queue_.holds(next.request))
            continue;
        if (answer)
            accept_rows(next.request, *answer);
        else
            fail(next.request, raw_answer_error(next.text));
        if (!alive)
            co_return;
    }
    parsing_ = false;
}

/// The caller hears of a text before the dependants go, since it is the one who knows what the text means.
void Request_Manager::accept_text(const Request_Ptr& request, const Answer& answer) {
    const Completed finished{request, answer, !request->HasMoreData(answer)};
    const bool releases = request->releases_dependants(answer);
    if (finished.ended || request->caller_turns_pages)
        remove(request->ID);
    else
        turn_page(request);
    if (releases)
        remember(finished);

    const QPointer alive(this);
    tell(request->On_OK, request, answer, finished.ended);
    if (alive && releases)
        release_dependants(finished);
}

/// The dependants go first, while the stored rows that they re-key are still as they were.
void Request_Manager::accept_rows(const Request_Ptr& request, const Answer& answer) {
    const Completed finished{request, answer, !request->HasMoreData(answer)};
    const bool stays = !finished.ended && !request->caller_turns_pages;
    if (request->releases_dependants(answer)) {
        release_dependants(finished);
        remember(finished);
    }
    if (!stays)
        remove(request->ID);
    request->Items = answer.count();
    request->Request_Time = Date_Time::now_utc() - request->StartTime;

    const QPointer alive(this);
    tell(request->On_OK, request, answer, finished.ended);
    if (alive && stays && queue_.holds(request))
        turn_page(request);
}

void Request_Manager::turn_page(const Request_Ptr& request) {
    request->Request_Next_Page();
    Make_Request(request);
}

void Request_Manager::fail(const Request_Ptr& request, const Error_Package& error) {
    remove(request->ID);
    if (request->completes_on_failure)
        remember({request, {}, true});
    tell(request->On_Failed, error, request);
}

void Request_Manager::remember(const Completed& finished) {
    if (!completed_.contains(finished.request->ID))
        completed_.insert(finished.request->ID, finished);
}
