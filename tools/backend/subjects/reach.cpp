/*
 * Works out which documents, alarms or spare parts concern the turbines that a person has chosen,
 * and turns that into row tests for downloads. A Reach first follows the fleet from the chosen
 * turbines to their wind farms, systems, subsystems, templates and models, then weighs the enabled
 * links of each item against those paths. It keeps only two results: the rows reached at each
 * level and the ids that apply elsewhere. The scopes build it when a request first needs it and
 * share it until the store's revision or the person changes.
 */
#include "backend/subjects/reach.h"

#include "backend/subjects/links.h"
#include "backend/subjects/sites.h"
#include "backend/subjects/structure.h"

namespace {

// Links at these levels name particular places and narrow where something applies; those at other
// levels name templates or models.
const QStringList direct_levels{"deployment", "machine", "system", "subsystem"};

using Machines = QSet<int>;
/// By level, the chosen turbines to which each of its rows leads.
using Paths = QHash<QString, QHash<int, Machines>>;

// Maps each level's row ids to the chosen turbines behind them. If turbines 4 and 5 share template
// 2, "machine_template" holds 2 -> {4, 5}.
Paths paths_to(Store& store, const Machines& chosen) {
    Paths paths;
    const auto add = [&](const QString& level, const QJsonValue& id, int machine) {
        paths[level][id.toInt()].insert(machine);
    };
    for (const Row& machine : store["machines"].rows()) {
        const int id = machine["machine_id"].toInt();
        if (!chosen.contains(id))
            continue;
        add("machine", id, id);
        add("deployment", machine["deployment_id"], id);
        add("machine_template", machine["machine_template_id"], id);
    }
    // Filled while the systems are read and used for the subsystems, which name only their system.
    // The systems must therefore come first.
    QHash<int, int> machine_of_system;
    for (const Row& system : store["systems"].rows()) {
        const int machine = system["machine_id"].toInt();
        if (!chosen.contains(machine))
            continue;
        machine_of_system.insert(system["system_id"].toInt(), machine);
        add("system", system["system_id"], machine);
        // A system without a known model still counts as a system; it just leads to no template.
        if (const Row* model = store["system_template_models"].find(system["system_template_model_id"])) {
            add("system_template_model", (*model)["system_template_model_id"], machine);
            add("system_template", (*model)["system_template_id"], machine);
        }
    }
    for (const Row& subsystem : store["subsystems"].rows()) {
        const auto machine = machine_of_system.constFind(subsystem["system_id"].toInt());
        // The system is unknown or belongs to a turbine that wasn't chosen.
        if (machine == machine_of_system.cend())
            continue;
        add("subsystem", subsystem["subsystem_id"], *machine);
        if (const Row* type = store["subsystem_template_models"].find(subsystem["subsystem_template_model_id"])) {
            add("subsystem_template", (*type)["subsystem_template_id"], *machine);
            add("subsystem_model", (*type)["subsystem_model_id"], *machine);
        }
    }
    return paths;
}

int enabled_machines(Store& store) {
    int count = 0;
    for (const Row& machine : store["machines"].rows())
        count += is_enabled(machine);
    return count;
}

/// What the enabled links of one say of where it applies.
struct Links {
    // The flags say that such links exist, the sets which chosen turbines they lead to. A set flag
    // with an empty set means that the links lead only to other turbines.
    bool to_templates = false;
    bool direct = false;
    Machines by_templates;
    Machines directly;

    bool reach_a_chosen_turbine() const {
        // Without template links, direct ones decide alone; with no links at all, it applies
        // everywhere.
        if (!to_templates)
            return !direct || !directly.isEmpty();
        // With both kinds, one turbine must satisfy both: templates leading to {1, 2} and direct
        // links to {3} reach nothing, although neither set is empty.
        return direct ? by_templates.intersects(directly) : !by_templates.isEmpty();
    }
};

/// One reach serves every page and every link table of a download, until something is written.
Scope cached_reach(const QString& kind, const QString& alias_member, bool (*test)(const Reach&, const Row&)) {
    struct Cache {
        qint64 revision = -1;
        QString person;
        std::shared_ptr<const Reach> reach;
    };
    // Shared by all calls of the scope and holding one person at a time, so a request for another
    // person replaces it.
    auto cache = std::make_shared<Cache>();
    return [=](const Call& call) -> Row_Test {
        const QString person = person_named(call, alias_member);
        if (!cache->reach || cache->revision != call.store.revision() || cache->person != person)
            *cache = {call.store.revision(), person, std::make_shared<const Reach>(call.store, kind, person)};
        // The test holds its own share of the reach, which stays alive even if the cache is
        // replaced meanwhile.
        return [reach = cache->reach, test](const Row& row) { return test(*reach, row); };
    };
}

} // namespace

Reach::Reach(Store& store, const QString& kind, const QString& personid) : kind_(kind) {
    const std::optional<Machines> chosen = chosen_machines(store, personid);
    // Leaves both sets empty and restricted_ false, so everything applies and every link is
    // served.
    if (!chosen || chosen->size() >= enabled_machines(store))
        return;

    restricted_ = true;
    const Paths paths = paths_to(store, *chosen);
    // Only the ids are kept; which turbine each one leads to matters just while the links are
    // weighed below.
    for (const auto& [level, rows] : paths.asKeyValueRange())
        reached_.insert(level, Machines(rows.keyBegin(), rows.keyEnd()));

    QHash<QString, Links> links_of;
    for (const QString& level : linked_levels) {
        const bool direct = direct_levels.contains(level);
        const QHash<int, Machines> leads = paths.value(level);
        for (const Row& link : store[QString("%1_%2_links").arg(kind, level)].rows()) {
            if (!is_enabled(link))
                continue;
            Links& links = links_of[key_text(link[kind + "_id"])];
            // Empty when the link leads to no chosen turbine. The flag is set all the same, or a
            // link to another turbine would look like no link at all.
            const Machines reached = leads.value(link[level + "_id"].toInt());
            (direct ? links.direct : links.to_templates) = true;
            (direct ? links.directly : links.by_templates) += reached;
        }
    }
    for (const auto& [id, links] : links_of.asKeyValueRange())
        if (!links.reach_a_chosen_turbine())
            elsewhere_.insert(id);
}

bool Reach::applies(const QJsonValue& id) const {
    // Only ids that were ruled out are kept, so one without enabled links applies.
    return !elsewhere_.contains(key_text(id));
}

bool Reach::serves_link(const Row& link) const {
    if (!restricted_ || !is_enabled(link))
        return true;
    if (!applies(link[kind_ + "_id"]))
        return false;
    // The level is told by which id member the link has. A link to a template or model has none of
    // these and is served with what it belongs to.
    for (const QString& level : direct_levels)
        if (link.contains(level + "_id"))
            return reached_.value(level).contains(link[level + "_id"].toInt());
    return true;
}

Scope applying(const QString& kind, const QString& alias_member) {
    return cached_reach(kind, alias_member, [](const Reach& reach, const Row& row) {
        return !is_enabled(row) || reach.applies(row[reach.kind() + "_id"]);
    });
}

Scope applying_links(const QString& kind, const QString& alias_member) {
    return cached_reach(kind, alias_member,
                        [](const Reach& reach, const Row& link) { return reach.serves_link(link); });
}

void serve_by_choice(Api& api, const QString& kind, Download list) {
    // `list` is a copy, and whatever needs and scope it came with are replaced here.
    list.needs = {"user"};
    list.scope = applying(kind, "user");
    serve_download(api, list);
    serve_links(api, kind, {.needs = {"user"}, .scope = applying_links(kind, "user")});
}
