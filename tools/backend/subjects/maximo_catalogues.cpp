// Maximo's materials, job plans and classification tree, and the ties between them.

#include "backend/subjects/maximo.h"
#include "backend/subjects/structure.h"
#include "backend/subjects/users.h"

namespace {

// The first download names the person "user", and the timed refresh "personid".
QJsonValue classification_materials(const Call& call) {
    const Record body = call.body();
    user_with_person_id(call.store, body.text(body.has("user") ? "user" : "personid"));
    // No stamp is compared here: the whole table goes out on each call, and the person looked up
    // above does not narrow the rows.
    const auto rows = call.store["classification_material"].rows();
    return items(served({rows.begin(), rows.end()}));
}

void serve(Api& api) {
    serve_master(api, "materials", "itemnum");
    serve_master(api, "classification", "clasificacion");
    serve_master(api, "jobplan", "jobplanid");
    serve_master(api, "jobmaterial", "jobitemid");
    serve_person_data(api, "inventory", "itemnum");
    api.table("classification_material", {}, Mark::none);
    api.post("kel/common/maximo/person/classification_material/", classification_materials);
}

struct Material {
    const char* spanish;
    const char* english;
    const char* unit;
};

// The items of the tasks below are counted from here: 100001 is the first material and 100012 the
// twelfth. Moving a material to another place in the list changes what the tasks consume.
constexpr int first_item = 100001;
constexpr Material materials[] = {
    {"Aceite sintético ISO VG 320", "Synthetic oil ISO VG 320", "L"},
    {"Filtro de aceite de 10 µm", "Oil filter, 10 µm", "UD"},
    {"Latiguillo hidráulico de 1/2\"", "Hydraulic hose, 1/2\"", "UD"},
    {"Juego de escobillas de fase", "Set of phase brushes", "UD"},
    {"Grasa para rodamientos", "Bearing grease", "KG"},
    {"Pastillas del freno de disco", "Disc brake pads", "UD"},
    {"Kit de reparación de fibra", "Fibreglass repair kit", "UD"},
    {"Tornillo M36 de calidad 10.9", "Bolt M36, grade 10.9", "UD"},
    {"Cable de línea de vida de 8 mm", "Lifeline cable, 8 mm", "M"},
    {"Anemómetro calefactado", "Heated anemometer", "UD"},
    {"Trapos absorbentes", "Absorbent cloths", "KG"},
    {"Bridas de nailon", "Nylon cable ties", "UD"},
};

// The hours are text and may be a fraction, such as ".5". The items are item numbers from the
// materials above, and a task may have a plan without any item.
struct Task {
    const char* spanish;
    const char* english;
    const char* priority;
    const char* hours;
    std::vector<int> items;
    bool has_plan = false;
    bool concerns_safety = false;
};

struct Family {
    const char* spanish;
    const char* english;
    std::vector<Task> tasks;
};

// The order gives the codes. The brushes are the first task of the second family, so under
// technology 1 they are 121, and the critical operations' templates name that code and 231. With
// more than nine families, or nine tasks in one, a code would run into its neighbour's: the tenth
// family of technology 1 would be 20.
const Family families[] = {
    {"Multiplicadora",
     "Gearbox",
     {{"Fuga de aceite", "Oil leak", "2", "2.5", {100001, 100003}},
      {"Cambio de aceite y filtro", "Oil and filter change", "3", "4", {100001, 100002}, true},
      {"Revisión con videoscopio", "Borescope inspection", "2", "3", {}, true}}},
    {"Generador",
     "Generator",
     {{"Sustitución de escobillas", "Brush replacement", "2", "1.5", {100004}, true},
      {"Ruido en rodamientos", "Bearing noise", "1", ".5", {100005}}}},
    {"Rotor",
     "Rotor",
     {{"Erosión del borde de ataque", "Leading-edge erosion", "3", "8", {100007}},
      {"Impacto de rayo", "Lightning strike", "1", "12", {100007}}}},
    {"Torre",
     "Tower",
     {{"Reapriete de pernos", "Bolt retightening", "3", "6", {100008}, true},
      {"Revisión de la línea de vida", "Lifeline inspection", "1", "2", {100009}, true, true}}},
};

// The large plan goes round the twelve named materials until there are 50,000 items. Index 12 is
// the oil again, as item 100013, and its text gets a reference made from the index so that the
// repeats can be told apart.
void add_materials(Fleet& fleet) {
    constexpr int named = int(std::size(materials));
    for (int index = 0; index < (fleet.plan.large ? 50'000 : named); ++index) {
        const Material& material = materials[index % named];
        const QString item = QString::number(first_item + index);
        const QString variant = index < named ? "" : ", ref. " + padded(index, 5);
        fleet.store["materials"].put({{"itemnum", item},
                                      {"desitem_es", material.spanish + variant},
                                      {"desitem_en", material.english + variant},
                                      {"issueunit", material.unit},
                                      {"status", "ACTIVE"}});
        // Half of the named materials are in the inventory, those of index 0, 2, 4 and so on.
        // Beyond them it is one in a hundred, from index 100. The very first is the one favourite.
        if (index < named ? index % 2 == 0 : index % 100 == 0)
            fleet.store["inventory"].put(
                {{"itemnum", item}, {"location", "ALM-NORTE"}, {"favorito", index == 0 ? "1" : "0"}});
    }
}

/// Gives the plan's number.
QString add_job_plan(Store& store, const Technology& technology, int code, const Task& task) {
    // These three members are common to the plan and to its materials, and tie the two tables
    // together.
    const Row plan{{"jobplanid", QString::number(5000 + code)},
                   {"jpnum", QString("GM-%1-%2").arg(technology.code).arg(code)},
                   {"tecnologia", technology.code}};
    store["jobplan"].put(
        merged(plan, {{"pluscrevnum", "0"}, {"desjobplan_es", task.spanish}, {"desjobplan_en", task.english}}));
    // The id is one more than the number of rows so far, counted over all plans, so it stays
    // unique as long as rows are added and not removed.
    for (const int item : task.items)
        store["jobmaterial"].put(merged(plan, {{"jobitemid", QString::number(store["jobmaterial"].size() + 1)},
                                               {"itemnum", QString::number(item)},
                                               {"itemqty", "2"},
                                               {"pluscjprevnum", "0"}}));
    return plan["jpnum"].toString();
}

/// A code is its parent's and one more digit: technology 1, family 11, task 111.
void add_classification(Store& store, int code, const char* spanish, const char* english, const Row& values = {}) {
    // Dropping the last digit gives the parent: 111 is under 11, and 11 under 1. A single digit is
    // a root and its parent is blank. The other members are defaults for the roots and families,
    // which `values` replaces for a task.
    const Row node{{"clasificacion", QString::number(code)},
                   {"description_es", spanish},
                   {"description_en", english},
                   {"parent", code < 10 ? "" : QString::number(code / 10)},
                   {"priority", ""},
                   {"duration", ""},
                   {"seguridad", "0"},
                   {"obligatorio", "0"},
                   {"jpnum", ""}};
    store["classification"].put(merged(node, values));
}

void add_task(Store& store, const Technology& technology, int code, const Task& task) {
    const char* safety = task.concerns_safety ? "1" : "0";
    // The job plan is stored while these values are being built, since the node needs its number.
    // A task without a plan gets a blank "jpnum" and no row in the plan tables, even if it has
    // items.
    add_classification(store, code, task.spanish, task.english,
                       {{"priority", task.priority},
                        {"duration", task.hours},
                        {"seguridad", safety},
                        {"obligatorio", safety},
                        {"jpnum", task.has_plan ? add_job_plan(store, technology, code, task) : ""}});
    // The items are tied to the task's code whether or not it has a plan.
    for (const int item : task.items)
        store["classification_material"].put(
            {{"classstructureid", QString::number(code)}, {"itemnum", QString::number(item)}});
}

// The counters go up before they are used, so the digits start at 1: for root 2 the branch starts
// from 20 and the first family is 21, then the leaf starts from 210 and its first task is 211.
void add_tree(Store& store, const Technology& technology, int root) {
    add_classification(store, root, technology.name, technology.name);
    int branch = root * 10;
    for (const Family& family : families) {
        add_classification(store, ++branch, family.spanish, family.english);
        int leaf = branch * 10;
        for (const Task& task : family.tasks)
            add_task(store, technology, ++leaf, task);
    }
}

// A technology's root number is its place in the shared list, counted from 1, so reordering that
// list renumbers its whole tree.
void populate(Fleet& fleet) {
    add_materials(fleet);
    int root = 0;
    for (const Technology& technology : technologies)
        add_tree(fleet.store, technology, ++root);
}

const Subject subject("maximo_catalogues", Stage::catalogues, serve, populate);

} // namespace
