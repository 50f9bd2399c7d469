#pragma once

// How the sender of the critical operations reads an answer: shared by the files that make its requests.

#include "modules/operations/upload/ih_oc_sender.h"

#include <ranges>

template <class Echo, class Handler>
void IH_OC_Sender::expect(WebRequest& request, Handler acknowledge) {
    const auto on_ok = [this, acknowledge](Echo& echo, const Request_Ptr& answered) {
        on_answer(answered, [&] { return acknowledge(echo, answered); });
    };
    if constexpr (std::ranges::range<Echo>)
        request.expect_list<typename Echo::value_type>(this, on_ok);
    else
        request.expect_one<Echo>(this, on_ok);
    request.Wrapping = false;
    request.on_failure(this, [this](const Error_Package& error, const Request_Ptr& failed) {
        Answer_ERROR(error.error.message, failed);
    });
}
