// The turbines that a person may work on, and the choice among them that the downloads follow.

#include "backend/subjects/sites.h"

#include "backend/api/subject.h"
#include "backend/subjects/users.h"

#include <QCryptographicHash>

namespace {

// Keeps which turbines each person has chosen and turns that into a row test for the downloads.
// The choice arrives in pages whose flags pile up in "site_pages"; the last page turns them into
// machine codes in "site_choices" and a new signature on the user. Downloads read the stored codes
// back as machine ids and farms. A person without a choice is served everything, whereas an empty
// choice shuts out every row that belongs to a turbine or a farm, so the two must stay apart.
QStringList texts(const QJsonValue& list) {
    return list.toVariant().toStringList();
}

/// The machine codes of a person's choice; nothing when there has been none.
std::optional<QSet<QString>> choice_of(Store& store, const QString& personid) {
    const Row* choice = store["site_choices"].find(personid);
    if (!choice)
        return std::nullopt;
    const QStringList codes = texts((*choice)["machine_codes"]);
    return QSet<QString>(codes.begin(), codes.end());
}

// Without a choice every turbine is listed with "visualiza" at "0", although the downloads then
// serve them all.
QJsonValue list_machines(const Call& call) {
    const QString personid = call.body().text("user");
    // Called for its check of the person; the user it finds is not needed.
    user_with_person_id(call.store, personid);
    const QSet<QString> chosen = choice_of(call.store, personid).value_or(QSet<QString>());

    QJsonArray list;
    for (const Row& machine : call.store["machines"].rows()) {
        if (machine["enabled"] == 0)
            continue;
        const Row& farm = call.store["deployments"].at(machine["deployment_id"]);
        list.append(Row{{"orgid", farm["orgid"]},
                        {"siteid", machine["_siteid"]},
                        {"sitedesc", farm["_site"]},
                        {"location", machine["_location"]},
                        {"deslocation", machine["machine_txt"]},
                        {"visualiza", chosen.contains(machine["machine_code"].toString()) ? "1" : "0"},
                        {"deswindfarm", farm["deployment_txt"]}});
    }
    return items(list);
}

/// Adds a page's "location-site-flag" entries to the flags by machine code. A location may itself hold a "-".
Row with_page(Row flags, const QString& page) {
    // Read from the right, as the dashes of a location are on the left: "A-07-S1-1" has the flag
    // "1", the site "S1" and the location "A-07", and sets "S1.A-07" to true. A site can hold no
    // dash. An empty page splits into one empty entry and is refused.
    for (const QString& entry : page.split(',')) {
        const QString location = entry.section('-', 0, -3);
        const QString flag = entry.section('-', -1);
        if (entry.count('-') < 2 || (flag != "0" && flag != "1"))
            throw bad_request("Not a machine: " + entry);
        // The key has to be spelled like "machine_code", which it is compared with later. A
        // turbine named again takes the newer flag.
        flags.insert(entry.section('-', -2, -2) + "." + location, flag == "1");
    }
    return flags;
}

/// Gives the signature of the new profile.
QString commit_choice(Store& store, const Row& user, const Row& flags) {
    // The keys of a JSON object come sorted, so the same choice gives the same signature in
    // whatever order its pages came.
    QStringList codes = flags.keys();
    // Turbines switched off are dropped, so they count the same as those never mentioned.
    codes.removeIf([&](const QString& code) { return !flags[code].toBool(); });
    const QString hash = QCryptographicHash::hash(codes.join(',').toUtf8(), QCryptographicHash::Sha256).toHex();
    store["site_choices"].put({{"personid", user["_personid"]}, {"machine_codes", QJsonArray::fromStringList(codes)}});
    store["users"].change(user["_upn"], {{"schema_signature", hash}});
    return hash;
}

// The collected flags outlive the commit, so that a last page sent twice comes to the same choice.
QJsonValue set_machines(const Call& call) {
    const Record body = call.body();
    const QString personid = body.text("usuario");
    const Row user = user_with_person_id(call.store, personid);
    // A second check, on the alias; the row comes from the person id above.
    user_with_alias(call.store, body.text("user_uid"));
    const bool is_last = body.flag("last_package");

    const Row* collected = call.store["site_pages"].find(personid);
    // Adds to what earlier pages left. After "T1-S1-1", a page "T1-S1-0,T2-S1-1" leaves S1.T2 as
    // the choice. A bad entry throws before anything is stored. A later round that leaves a
    // turbine out keeps its old flag.
    const Row flags = with_page(collected ? (*collected)["flags"].toObject() : Row(), body.text("maquinas"));
    call.store["site_pages"].put({{"personid", personid}, {"flags", flags}});
    if (!is_last)
        return Row{{"aplica", QJsonValue()}, {"visualiza", QJsonValue()}, {"hash", QJsonValue()}};

    const QString now = call.store.clock().now().toString(to_the_second);
    return Row{{"aplica", now}, {"visualiza", now}, {"hash", commit_choice(call.store, user, flags)}};
}

void serve(Api& api) {
    api.table("site_choices", "personid", Mark::none);
    api.table("site_pages", "personid", Mark::none);
    api.post("kel/scheme/maximo/person/machine/list", list_machines);
    api.post("kel/scheme/maximo/person/machine/set", set_machines);
}

const Subject subject("sites", Stage::structure, serve);

} // namespace

// Codes that match no machine drop out here.
std::optional<QSet<int>> chosen_machines(Store& store, const QString& personid) {
    const std::optional<QSet<QString>> choice = choice_of(store, personid);
    if (!choice)
        return std::nullopt;
    QSet<int> machines;
    for (const Row& machine : store["machines"].rows())
        if (choice->contains(machine["machine_code"].toString()))
            machines.insert(machine["machine_id"].toInt());
    return machines;
}

QString person_named(const Call& call, const QString& alias_member) {
    return user_with_alias(call.store, call.body().text(alias_member))["_personid"].toString();
}

Row_Test chosen_sites(Store& store, const QString& personid) {
    const std::optional<QSet<int>> machines = chosen_machines(store, personid);
    if (!machines)
        return [](const Row&) { return true; };

    // The farms with at least one chosen turbine, for rows that name a farm but no turbine.
    QSet<int> farms;
    for (const Row& machine : store["machines"].rows())
        if (machines->contains(machine["machine_id"].toInt()))
            farms.insert(machine["deployment_id"].toInt());
    // The choice is copied into the test and stays as it was when the test was made; the store is
    // held by reference and must outlive it.
    return [&store, machines = *machines, farms](const Row& asked) {
        const Row* row = &asked;
        // Climbs from subsystem to system until a row names its turbine. The pointer moves and the
        // row asked about is not changed.
        if (row->contains("subsystem_id"))
            row = &store["subsystems"].at(row->value("subsystem_id"));
        if (row->contains("system_id"))
            row = &store["systems"].at(row->value("system_id"));
        // The turbine decides before the farm: with turbine 7 of farm 2 chosen, a row of turbine 8
        // in farm 2 is left out, while one that names just farm 2 is served.
        for (const char* member : {"machine_id", "_machine_id"})
            if (row->contains(member))
                return machines.contains(row->value(member).toInt());
        return !row->contains("deployment_id") || farms.contains(row->value("deployment_id").toInt());
    };
}

// The choice is read at each call, so a new one takes effect with the next download.
Scope chosen_sites_of(const QString& alias_member) {
    return [alias_member](const Call& call) { return chosen_sites(call.store, person_named(call, alias_member)); };
}
