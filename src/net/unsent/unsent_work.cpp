/*
 * Answers questions about unsent work by going through the `Unsent_Work` entries registered in
 * `Modules`; only the resend names modules itself. Entries that share a module are taken together:
 * their kinds are joined and their counts added.
 */
#include "net/unsent/unsent_work.h"

#include "core/modules.h"

void Unsent::send_all(Shared::modules module, Send_Occasion occasion) {
    for (const Unsent_Work& work : Modules::all<Unsent_Work>()) {
        if (work.module == module && work.send_all)
            work.send_all(occasion);
    }
}

std::vector<Unsent_Kind> Unsent::kinds_of(Shared::modules module) {
    std::vector<Unsent_Kind> kinds;
    for (const Unsent_Work& work : Modules::all<Unsent_Work>()) {
        if (work.module == module)
            kinds.insert(kinds.end(), work.kinds.begin(), work.kinds.end());
    }
    return kinds;
}

bool Unsent::is_held_back() {
    // An empty `std::function` throws when called, so an entry without `holds_back` is passed
    // over.
    return std::ranges::any_of(Modules::all<Unsent_Work>(),
                               [](const Unsent_Work& work) { return work.holds_back && work.holds_back(); });
}

void Data_Tools::Resend_Pending() {
    using enum Shared::modules;
    // OTHER is the notices of a change of user.
    for (const Shared::modules module : {SAT, CLD, REP, OC, SN, OTHER})
        Unsent::send_all(module, Send_Occasion::resend);
}

int Data_Tools::Get_Counter_By_Module(Shared::modules module) {
    int total = 0;
    for (const Unsent_Work& work : Modules::all<Unsent_Work>()) {
        if (work.module != module)
            continue;
        // The entry's own count replaces the sum: with `count` giving 2 and kinds of 3 and 1, it
        // adds 2, not 4.
        if (work.count) {
            total += work.count();
            continue;
        }
        for (const Unsent_Kind& kind : work.kinds)
            total += kind.count();
    }
    return total;
}
