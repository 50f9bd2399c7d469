// For tests of the transport itself: a path that the real back end lacks, and that answers what it is sent.

#include "backend/api/subject.h"

namespace {

void serve(Api& api) {
    api.post("echo", [](const Call& call) { return call.json; }, Access::anyone);
}

const Subject subject("echo", Stage::people, serve);

} // namespace
