// Logins, online and offline, and the users' Maximo person records.

#include "backend/subjects/users.h"

#include "backend/api/subject.h"

namespace {

// The defaults describe the usual employee, so a row states only what differs. Designated
// initialisers must follow the order of these members.
struct Employee {
    const char* mailbox;
    const char* alias;
    const char* first_name;
    const char* last_name;
    const char* job_role; ///< in the pending-job module; empty without it
    bool may_use_application = true;
    bool in_maximo = true;
    const char* language = "es_ES";
    const char* zone = "Europe/Madrid";
    const char* pilot = "0";           ///< "2" or "3" for those who try the photo check of the equipment
    const char* operations_role = "3"; ///< in the critical operations; "5" works for a full-service contract
};

// The order matters, since populate() numbers the employees by it: a row put in the middle changes
// the operator codes of those after it. Some rows exist for a special case: one without the
// application's module, one without a Maximo person, one who works in English and has no
// pending-job role.
constexpr Employee employees[] = {
    {"lucia.ferrer", "lferrer", "Lucía", "Ferrer", "3"},
    {"marcos.iglesias", "miglesias", "Marcos", "Iglesias", "3"},
    {"elena.navarro", "enavarro", "Elena", "Navarro", "1"},
    {"javier.ortega", "jortega", "Javier", "Ortega", "2"},
    {"carmen.robles", "crobles", "Carmen", "Robles", "6"},
    {"tom.whitaker", "twhitaker", "Tom", "Whitaker", "", true, true, "en_US", "Europe/London"},
    {"pablo.serrano", "pserrano", "Pablo", "Serrano", "3", false},
    {"nuria.campos", "ncampos", "Nuria", "Campos", "3", true, false},
    {.mailbox = "sofia.marin",
     .alias = "smarin",
     .first_name = "Sofía",
     .last_name = "Marín",
     .job_role = "3",
     .pilot = "2"},
    {.mailbox = "raul.pastor",
     .alias = "rpastor",
     .first_name = "Raúl",
     .last_name = "Pastor",
     .job_role = "3",
     .operations_role = "5"},
};

// Throws when nobody matches, so callers can use the row without a check. The member chooses which
// of a user's names is compared.
Row user_with(Store& store, const QString& member, const QString& name) {
    const QList<Row> found = store["users"].where(member, name);
    if (found.isEmpty())
        throw Refusal{"601", "There is no user " + name};
    return found.first();
}

// Two refusals are possible, in this order: 601 for a name that no user has, and 606 for a user
// without a Maximo person.
QJsonValue login(const Call& call) {
    const Record body = call.body();
    body.needs({"consent", "product_name", "product_version", "product_enviroment"});
    // Principal names are stored in lower case, so what was typed is lowered before the search.
    const Row user = user_with(call.store, "_upn", body.text("user").toLower());
    // Fails for an employee whose `in_maximo` is false, because add_employee() then leaves the
    // person out.
    if (!call.store["persons"].find(user["_personid"]))
        throw Refusal{"606", "The user is not known to Maximo"};
    return public_part(user);
}

// Looks the person up by operator code, such as "OP1042", and not by the key of the table. An
// unknown code selects no rows and is not refused.
QJsonValue person_profile(const Call& call) {
    const Record body = call.body();
    body.needs({"date", "page", "orgid", "pagesize", "wrapping"});
    return served(call.store["persons"].where("_operator", body.text("item")));
}

// Each record gets its own answer, in the order received, so an unknown user does not spoil the
// rest of the batch. Only the logins of known users are stored.
QJsonValue note_offline_logins(const Call& call) {
    QJsonArray answers;
    for (const Record& record : call.records()) {
        const Row login = record.pick({"offline_uid", "user_uid", "consent", "logged_at", "product_enviroment",
                                       "product_name", "product_version"});
        // "user_uid" holds a principal name here, as "users" has "_upn" for its key.
        const bool known = call.store["users"].find(record.text("user_uid").toLower());
        if (known)
            call.store["offline_logins"].put(login);
        // The error is null for a stored login. For an unknown user it is the login itself, so
        // that the member is not null.
        answers.append(merged(login, {{"error", known ? QJsonValue() : login}}));
    }
    return items(answers);
}

// The keys chosen here are what find() searches by: login() relies on "personid", and
// note_offline_logins() on "_upn".
void serve(Api& api) {
    api.table("users", "_upn", Mark::none);
    api.table("persons", "personid", Mark::rowstamp);
    api.table("offline_logins", "offline_uid", Mark::none);
    api.post("kel/common/user/login", login);
    api.post("kel/common/user/offline", note_offline_logins);
    api.post("kel/common/maximo/person/profile/", person_profile);
}

// Gives none, one or both of the modules. An employee with the job role "1" and the default
// operations role is "Técnico" in module 2 and "Jefe de parque" in module 4.
QJsonArray modules_of(const Employee& employee) {
    static const QHash<QString, QString> role_names{{"1", "Jefe de parque"},
                                                    {"2", "Planificador"},
                                                    {"3", "Técnico"},
                                                    {"5", "Técnico de servicio completo"},
                                                    {"6", "Jefe de zona"}};
    // The directory names the roles in the employee's own language.
    static const QHash<QString, QString> english_role_names{{"1", "Wind farm manager"},
                                                            {"2", "Planner"},
                                                            {"3", "Technician"},
                                                            {"5", "Full-service technician"},
                                                            {"6", "Area manager"}};
    // The conversion to QString makes this compare the text; two `const char*` would compare
    // addresses.
    const auto& names = QString(employee.language) == "en_US" ? english_role_names : role_names;
    QJsonArray modules;
    // A role that is missing from the names gives an empty name, since reading a constant hash
    // inserts nothing. A new role needs an entry in both tables.
    const auto grant = [&](const char* code, const char* name, const char* role) {
        modules.append(
            Row{{"CodigoModulo", code}, {"CodigoRol", role}, {"NombreModulo", name}, {"NombreRol", names[role]}});
    };
    if (employee.may_use_application)
        grant("2", "Mantenimiento", employee.operations_role);
    // Tests the first character, so an empty role grants nothing.
    if (*employee.job_role)
        grant("4", "Trabajos pendientes", employee.job_role);
    return modules;
}

// Writes the user and then the person, joined by two values: the operator code, and the alias in
// capitals as the person's id.
void add_employee(Fleet& fleet, const Employee& employee, int number) {
    const QString upn = QString(employee.mailbox) + "@torvale.example";
    const QString personid = QString(employee.alias).toUpper();
    const QString operator_code = "OP" + QString::number(number);
    const QString phone = "+34 600 00" + QString::number(number);
    // The negative count of days puts the expiry of the password 180 days ahead. "_upn" has to be
    // in lower case for login() to find it, so the mailboxes above are written that way.
    fleet.store["users"].put({
        {"_upn", upn},
        {"_personid", personid},
        {"CodOperarioMaximo", operator_code},
        {"AliasUsuario", employee.alias},
        {"CodOperarioPrisma", QString::number(number)},
        {"FechaExpiracionPass", fleet.days_ago(-180).toString("dd/MM/yyyy H:mm:ss")},
        {"Empresa_Cod", "TRV"},
        {"Empresa_Nom", "Torvale Renovables"},
        {"CodEmpresaMax", "TORVALE"},
        {"Lng", employee.language},
        {"Modulos", modules_of(employee)},
        {"NombreUsuario", QString(employee.first_name) + " " + employee.last_name},
        {"Email", upn},
        {"Telefono", phone},
        {"TelefonoServNow", phone},
        {"schema_signature", QJsonValue()},
        {"first_login", false},
    });
    if (!employee.in_maximo)
        return;
    // The offset is fixed text for the two zones in use: a zone other than Madrid gets "+00:00".
    // The language is the start of the locale, "EN" for "en_US".
    fleet.store["persons"].put({
        {"_operator", operator_code},
        {"personid", personid},
        {"status_person", "ACTIVE"},
        {"firstname", employee.first_name},
        {"lastname", employee.last_name},
        {"defaultpersongroup", "NORTE"},
        {"offset", QString(employee.zone) == "Europe/Madrid" ? "+01:00" : "+00:00"},
        {"locale", employee.language},
        {"timezone", employee.zone},
        {"language", QString(employee.language).left(2).toUpper()},
        {"piloto", employee.pilot},
        {"idtdoc_user", "ID" + QString::number(number)},
        {"subcontractor", "TORVALE"},
    });
}

// The number is raised before it is used, so the ten employees get 1042 to 1051.
void populate(Fleet& fleet) {
    int number = 1041;
    for (const Employee& employee : employees)
        add_employee(fleet, employee, ++number);
}

const Subject subject("users", Stage::people, serve, populate);

} // namespace

// Takes the alias as given, without the lowering that login() does, and refuses with 601 as well.
Row user_with_alias(Store& store, const QString& alias) {
    return user_with(store, "AliasUsuario", alias);
}

Row user_with_person_id(Store& store, const QString& personid) {
    return user_with(store, "_personid", personid);
}
