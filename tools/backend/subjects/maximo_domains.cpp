// Maximo's value lists and what it holds about a person's colleagues, each downloaded by row stamp.

#include "backend/subjects/maximo.h"
#include "backend/subjects/structure.h"

namespace {

// The five value lists are shared data, and share the key "value". The colleagues and the mail
// recipients are on the person's path, where the body must also have a "timezone".
void serve(Api& api) {
    for (const QString domain : {"technology", "srstatus", "responsable", "genericloc", "srobjective"})
        serve_master(api, domain, "value");
    serve_person_data(api, "mates", "personid");
    serve_person_data(api, "ds_email", "location");
}

struct Value {
    const char* code;
    const char* spanish;
    const char* english;
};

// Adds to the list without clearing it, so a list can be built up in several calls, as the
// technologies are.
void add_values(Table& domain, std::initializer_list<Value> values) {
    for (const Value& value : values)
        domain.put({{"value", value.code}, {"description_es", value.spanish}, {"description_en", value.english}});
}

void add_domains(Store& store) {
    // A technology has one name, which serves for both languages.
    for (const Technology& technology : technologies)
        add_values(store["technology"], {{technology.code, technology.name, technology.name}});
    add_values(store["srstatus"], {{"NEW", "Nuevo", "New"},
                                   {"PENDING", "Pendiente", "Pending"},
                                   {"CHECKED", "Comprobado", "Checked"},
                                   {"REVIEWED", "Revisado", "Reviewed"},
                                   {"INPROG", "En curso", "In progress"},
                                   {"RESOLVED", "Resuelto", "Resolved"},
                                   {"CANCEL", "Cancelado", "Cancelled"}});
    add_values(store["responsable"], {{"1", "Personal propio", "Own staff"},
                                      {"2", "Fabricante", "Manufacturer"},
                                      {"3", "Contrata", "Contractor"},
                                      {"4", "INTERNA", "INTERNA"}}); // the one that a new job proposes
    add_values(store["genericloc"], {{"1", "Base de la torre", "Tower base"},
                                     {"2", "Torre", "Tower"},
                                     {"3", "Góndola", "Nacelle"},
                                     {"4", "Buje", "Hub"},
                                     {"5", "Palas", "Blades"}});
    // "PrioridadN" holds the days within which a job of the Nth priority is to start: none of them the default.
    add_values(store["srobjective"], {{"1", "Seguridad", "Safety"},
                                      {"2", "Disponibilidad", "Availability"},
                                      {"3", "Mejora", "Improvement"},
                                      {"10", "Prioridad2", "Prioridad2"},
                                      {"45", "Prioridad3", "Prioridad3"},
                                      {"120", "Prioridad4", "Prioridad4"}});
}

// Everyone in the "persons" table becomes a colleague first, so that table has to be filled before
// this runs. The fixed colleagues come after, and have no row in "persons" here.
void add_mates(Store& store) {
    for (const Row& person : store["persons"].rows()) {
        // The labour id comes from the person's "_operator", while organisation, craft and
        // description are the same for all of them.
        Row mate{{"laborid", person["_operator"]}, {"orgid", "WIND"}, {"craft", "TEC"}, {"description", "Zona Norte"}};
        // These members have the same name in both tables, so they are copied as they are, a null
        // included.
        for (const char* member :
             {"personid", "idtdoc_user", "subcontractor", "firstname", "lastname", "defaultpersongroup"})
            mate.insert(member, person[member]);
        store["mates"].put(mate);
    }
    // Colleagues who do not use the application: of another group, of none, of the distributed generation, and one
    // whom Maximo knows by first name only.
    struct Colleague {
        // The pointers may be null where Maximo has no value: the last name, the group and the
        // group's name. The other three are put in the row without a test and must be set.
        const char* personid;
        const char* first_name;
        const char* last_name;
        const char* group;
        const char* group_name;
        const char* orgid;
    };
    // Only the last colleague is of another organisation, "GD". The two of the group "SUR" differ
    // from the "Zona Norte" that the users get.
    for (const Colleague& colleague : {Colleague{"ALOPEZ", "Andrés", "López", "SUR", "Zona Sur", "WIND"},
                                       Colleague{"IMORENO", "Irene", "Moreno", "SUR", "Zona Sur", "WIND"},
                                       Colleague{"BGIL", "Beatriz", "Gil", nullptr, nullptr, "WIND"},
                                       Colleague{"DSANZ", "Diego", nullptr, nullptr, nullptr, "WIND"},
                                       Colleague{"CDIAZ", "Carlos", "Díaz", "GD", "Generación distribuida", "GD"}}) {
        // A null pointer has to become a JSON null, which is not the same as a blank text. So
        // "BGIL" goes out with a null group and description, and "DSANZ" with a null last name as
        // well.
        const auto text = [](const char* value) { return value ? QJsonValue(value) : QJsonValue(); };
        // The labour id is made from the person id, "L-BGIL" for instance. The null "idtdoc_user"
        // is what sets these colleagues apart from the users, whose own value is copied above.
        store["mates"].put({{"personid", colleague.personid},
                            {"laborid", QString("L-") + colleague.personid},
                            {"orgid", colleague.orgid},
                            {"craft", "TEC"},
                            {"description", text(colleague.group_name)},
                            {"idtdoc_user", QJsonValue()},
                            {"subcontractor", "TORVALE"},
                            {"firstname", colleague.first_name},
                            {"lastname", text(colleague.last_name)},
                            {"defaultpersongroup", text(colleague.group)}});
    }
}

// One row for each turbine, under its location, which is the key that the table is served with.
// The addresses are the same for all, and the last two staff addresses are null.
void add_mail_recipients(Store& store) {
    for (const Row& machine : store["machines"].rows())
        store["ds_email"].put({{"location", machine["_location"]},
                               {"siteid", machine["_siteid"]},
                               {"jpmail", "elena.navarro@torvale.example"},
                               {"jbmail", "carmen.robles@torvale.example"},
                               {"staffmail", "prevencion@torvale.example"},
                               {"staff2mail", QJsonValue()},
                               {"staff3mail", QJsonValue()}});
}

// The persons and the machines must be in the store by now, or the last two steps have nothing to
// go through. The large plan of the critical operations later tops up the mail recipients to 1000
// rows, counting those added here.
void populate(Fleet& fleet) {
    add_domains(fleet.store);
    add_mates(fleet.store);
    add_mail_recipients(fleet.store);
}

const Subject subject("maximo_domains", Stage::catalogues, serve, populate);

} // namespace
