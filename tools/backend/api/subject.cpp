/*
 * Keeps a registry of subjects, filled by their constructors, and walks it in stage order.
 * serve_all declares the tables, among them "populated", where populate_all marks a subject once
 * its rows are made and so skips it on a later run.
 */
#include "backend/api/subject.h"

#include <algorithm>

namespace {

std::vector<const Subject*>& subjects() {
    // Local to the function, so that it exists before the first subject signs up from another
    // file.
    static std::vector<const Subject*> all;
    return all;
}

} // namespace

Subject::Subject(const char* name, Stage stage, Serve serve, Populate populate)
    : name_(name), stage_(stage), serve_(serve), populate_(populate) {
    subjects().push_back(this);
    // Sorted at each sign-up, since static constructors of different files run in no fixed order;
    // the name settles ties within a stage.
    std::ranges::sort(subjects(), {}, [](const Subject* subject) { return std::tie(subject->stage_, subject->name_); });
}

void Subject::serve_all(Api& api) {
    api.table("populated", "subject", Mark::none);
    for (const Subject* subject : subjects())
        subject->serve_(api);
}

void Subject::populate_all(Store& store, const Fleet_Plan& plan) {
    bool populated = false;
    for (const Subject* subject : subjects()) {
        if (!subject->populate_ || store["populated"].find(subject->name_))
            continue;
        populated = true;
        Fleet fleet(store, plan, subject->name_);
        subject->populate_(fleet);
        // Earlier than any later change.
        const qint64 done = store.clock().next_tick();
        store["populated"].put({{"subject", subject->name_},
                                {"at", QDateTime::fromMSecsSinceEpoch(done, Qt::UTC).toString(to_the_millisecond)}});
    }
    if (populated)
        store.keep_as_populated();
}
