#include "core/services.h"

#include "core/background.h"
#include "core/run_state.h"

#include <algorithm>
#include <vector>

namespace {

// In the order in which their constructors ended, so a service stands after those that it was built on.
std::vector<std::unique_ptr<QObject>> hosted;

} // namespace

void Services::adopt(std::unique_ptr<QObject> service) {
    hosted.push_back(std::move(service));
}

void Services::destroy(QObject* service) {
    const auto place = std::ranges::find(hosted, service, &std::unique_ptr<QObject>::get);
    if (place == hosted.end())
        return;
    const auto leaving = std::move(*place); // its destructor may ask for other services
    hosted.erase(place);
}

void Services::shut_down() {
    Background::wait_for_workers();
    while (!hosted.empty())
        destroy(hosted.back().get());
    Run_State::reset_all();
}
