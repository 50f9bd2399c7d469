/*
 * Fills the KEL database with a small fixed structure for tests, and helps tests link catalogue
 * entries to it and build or read selections. The rows go in through store_level, which derives
 * table and column names from the level's name, while the template models are written by hand.
 * attach follows the same naming, so a level is spelled alike in both. The tables must already
 * exist.
 */
#include "support/assets/test_structure.h"

#include "core/app_config.h"
#include "db/db_access.h"

#include <QMap>

namespace {

/// What a technician would read, in the order of the ids.
const QMap<int, QString> names{
    {1, "Alto del Viento"},
    {2, "Sierra Plana"},
    {3, "Valle Seco"},
    {11, "A-11"},
    {12, "A-12"},
    {13, "S-13"},
    {14, "S-14"},
    {111, "Multiplicadora A-11"},
    {121, "Multiplicadora A-12"},
    {131, "Multiplicadora S-13"},
    {1111, "Bomba de lubricación A-11"},
    {1211, "Bomba de lubricación A-12"},
    {21, "Aura 90"},
    {22, "Bóreas 132"},
    {23, "Cierzo 114"},
    {31, "Generador"},
    {32, "Multiplicadora"},
    {33, "Rotor"},
    {41, "Generador GX-41"},
    {42, "Generador GX-42"},
    {43, "Multiplicadora MP-43"},
    {44, "Rotor RT-44"},
    {51, "Anillos rozantes"},
    {52, "Escobillas"},
    {53, "Rodamientos"},
    {61, "AR-61"},
    {62, "RD-62"},
};

/// Each row is its id followed by the values of `columns`.
void store_level(const QString& level, const QStringList& columns, const std::vector<Ids>& rows) {
    // The column order has to match the values built below. For "machine", the row {11, 1, 21}
    // gives "A-11", "uid-11", 11, 1, 21 for machine_txt, machine_uid, machine_id, deployment_id
    // and machine_template_id.
    const QStringList all = QStringList{level + "_txt", level + "_uid", level + "_id"} + columns;
    const QString insert = QString("INSERT INTO DO_KEL_%1 (%2) VALUES (%3)")
                               .arg(level, all.join(','), QStringList(all.size(), "?").join(','));
    for (const Ids& row : rows) {
        // A row must hold at least its id. An id that `names` lacks is stored with an empty text
        // and raises no error.
        Sql_Arguments values{names.value(row.front()), QString("uid-%1").arg(row.front())};
        values.insert(values.end(), row.begin(), row.end());
        database(App_Config::DB_KEL).Execute(insert, values);
    }
}

} // namespace

void store_test_structure() {
    auto& db = database(App_Config::DB_KEL);
    db.RunInTransaction([&] {
        store_level("deployment", {}, {{1}, {2}, {3}});
        store_level("machine", {"deployment_id", "machine_template_id"},
                    {{11, 1, 21}, {12, 1, 21}, {13, 2, 22}, {14, 2, 22}});
        store_level("system", {"machine_id", "system_template_model_id"},
                    {{111, 11, 41}, {121, 12, 42}, {131, 13, 43}});
        store_level("subsystem", {"system_id", "subsystem_template_model_id"}, {{1111, 111, 71}, {1211, 121, 72}});
        store_level("machine_template", {}, {{21}, {22}, {23}});
        store_level("system_template", {}, {{31}, {32}, {33}});
        store_level("system_template_model", {"system_template_id"}, {{41, 31}, {42, 31}, {43, 32}, {44, 33}});
        store_level("subsystem_template", {}, {{51}, {52}, {53}});
        store_level("subsystem_model", {}, {{61}, {62}});
        // These rows carry ids only, without text or uid, so store_level does not fit them. The 0
        // says that template 52 has no model.
        db.Execute("INSERT INTO DO_KEL_subsystem_template_model"
                   " (subsystem_template_model_id, subsystem_template_id, subsystem_model_id)"
                   " VALUES (71, 51, 61), (72, 52, 0), (73, 53, 62)");
        // Runs after the machines are stored, since it derives both values from their ids: machine
        // 11 gets the code SITE.T11 and, through deployment 1, uid-1, the uid that store_level
        // gave that deployment.
        db.Execute("UPDATE DO_KEL_machine SET Machine_Code = 'SITE.T' || Machine_id, Deployment_uid = 'uid-' || "
                   "Deployment_id");
    });
}

void attach(const QString& catalogue, int id, const QString& level, int level_id) {
    auto& db = database(App_Config::DB_KEL);
    // Ignoring an entry that is already there lets one id be attached to several rows.
    db.Execute(QString("INSERT OR IGNORE INTO DO_KEL_%1 (%1_id) VALUES (?)").arg(catalogue), id);
    // For ("alarm", 7, "machine", 11) this writes "7-11", 7 and 11 to alarm_machine_uid, alarm_id
    // and machine_id of DO_KEL_machine_alarm.
    db.Execute(QString("INSERT INTO DO_KEL_%2_%1 (%1_%2_uid, %1_id, %2_id) VALUES (?, ?, ?)").arg(catalogue, level),
               QString("%1-%2").arg(id).arg(level_id), id, level_id);
}

Structure_Selection selecting(Structure_Selection chosen) {
    // Merging into the caller's choices, not into the empty lists, keeps the caller's entry where
    // both have the level.
    chosen.merge(Data_Tools::Load_Empty_Filter_List());
    return chosen;
}

Ids ids_of(const std::vector<DO_Listable>& choices) {
    Ids ids;
    for (const DO_Listable& choice : choices)
        ids.push_back(choice.Id);
    // Sorting frees comparisons from the order of the choices. Duplicates stay, so a choice listed
    // twice still shows.
    std::ranges::sort(ids);
    return ids;
}
