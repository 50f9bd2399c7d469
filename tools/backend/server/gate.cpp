/*
 * Two checks that throw when a request may not pass and return nothing when it may.
 */
#include "backend/server/gate.h"

#include "backend/state/refusal.h"
#include "backend/state/store.h"

namespace {

constexpr std::pair<const char*, const char*> api_versions[] = {
    {"kel/checklist/", "1.12.0"},  {"kel/sat/", "1.4.0"},    {"kel/notification/", "1.3.0"},
    {"kel/instruction/", "1.8.0"}, {"kel/scheme/", "1.7.0"}, {"kel/repository/", "1.7.0"},
    {"kel/sparepart/", "1.4.0"},   {"kel/alarm/", "1.4.0"},  {"kel/common/", "1.17.1"},
    {"common/", "1.0.0"},
};

} // namespace

// An empty header counts as a missing one. Names are looked up in upper case, as Request keeps
// them.
void check_headers(const Request& request) {
    for (const char* name : {"APP-TIMESTAMP", "APP-BUNDLE", "APP-VERSION", "APP-LANGUAGE", "CONTENT-TYPE"})
        if (request.headers.value(name).isEmpty())
            throw bad_request(QString("The header %1 is missing").arg(name));

    // A path under none of the prefixes needs no API-VERSION. "common/" does not catch
    // "kel/common/", since the match is at the start.
    for (const auto& [prefix, version] : api_versions)
        if (request.path.startsWith(prefix) && request.headers.value("API-VERSION") != version)
            throw bad_request(QString("The header API-VERSION must be %1").arg(version));
}

// A missing token is looked up as an empty one.
void check_device(const Request& request, Store& store) {
    const Row* device = store["devices"].find(request.headers.value("API-TOKEN"));
    if (!device)
        throw Refusal{"483", "The device is not registered"};
    if ((*device)["enabled"].toInt() == 0)
        throw Refusal{"493", "The device is not authorised"};
}
