// The turbines' alarms, and where each applies.

#include "backend/api/subject.h"
#include "backend/subjects/links.h"
#include "backend/subjects/reach.h"

namespace {

void serve(Api& api) {
    api.table("alarms", "alarm_id");
    serve_by_choice(api, "alarm", {.path = "kel/alarm/sync/list", .table = "alarms", .uid = "alarm_id"});
}

// What add_alarm() turns into a row of "alarms", except for the places, which go to the Linker.
struct Alarm {
    QString code;
    QString description;
    QString status;
    QString condition;
    QString action;
    QString reset;
    // Stored as "repository_id". The documents are numbered from 1 in the order of their array, so
    // 4 means PRO-014, the oil change of the gearbox; reordering that array would leave the alarms
    // pointing elsewhere.
    int document; ///< -1 for none
    // Each pair gives a level and the beginning of a name at that level: {"machine", "A-07"} links
    // the alarm to the machines whose name starts with A-07.
    std::vector<Place> places;
};

const Alarm alarms[] = {
    {"101-GEN",
     "Parada de emergencia pulsada",
     "Emergencia",
     "Serie de seguridad abierta",
     "Localizar la seta pulsada y rearmar la serie",
     "Local",
     -1,
     {{"machine_template", ""}}},
    {"203-MUL",
     "Baja presión de aceite en la multiplicadora",
     "Parada",
     "Presión inferior a 0,8 bar",
     "Revisar nivel, filtro y bomba de lubricación",
     "Local",
     4,
     {{"system_template", "Multiplicadora"}, {"subsystem_template", "Circuito de lubricación"}}},
    {"207-MUL",
     "Temperatura alta del aceite",
     "Pausa",
     "Más de 80 °C en el cárter",
     "Limpiar el intercambiador y comprobar el ventilador",
     "Automático",
     4,
     {{"subsystem_model", "Refrigeración de aceite"}, {"machine", "A-07"}}},
    {"305-GEN",
     "Desgaste de escobillas",
     "Aviso",
     "Microrruptor de desgaste activado",
     "Sustituir el juego de escobillas",
     "Remoto",
     5,
     {{"subsystem_template", "Anillos rozantes"}, {"subsystem", "Anillos rozantes"}}},
    {"311-GEN",
     "Temperatura alta en el rodamiento delantero",
     "Pausa",
     "Más de 95 °C en la sonda",
     "Engrasar y medir vibraciones",
     "Automático",
     -1,
     {{"system_template", "Generador"}, {"system", "Generador"}}},
    {"402-HID",
     "Tiempo de bombeo excesivo",
     "Parada",
     "La bomba funciona más de 60 s seguidos",
     "Buscar fugas y medir la precarga de los acumuladores",
     "Local",
     7,
     {{"system_template_model", "Grupo hidráulico"}}},
    {"508-ROT",
     "Diferencia de ángulo entre palas",
     "Parada",
     "Más de 2° entre dos palas",
     "Calibrar los sensores de posición",
     "Remoto",
     6,
     {{"subsystem_template", "Sistema de paso"}}},
    {"604-GIR",
     "Posible hielo en el anemómetro",
     "Pausa",
     "Viento nulo con producción y menos de 2 °C",
     "Comprobar la calefacción de los sensores",
     "Automático",
     -1,
     {{"system_template", "Sistema de giro"}, {"deployment", "Páramo de Lerma"}}},
};

int add_alarm(Store& store, const Alarm& alarm) {
    // The ids run from 1 without gaps, which holds while nothing is removed from the table. The
    // first eight are the alarms above.
    const int id = store["alarms"].size() + 1;
    store["alarms"].put({
        {"alarm_id", id},
        {"alarm_description", alarm.description},
        {"alarm_initial_status", alarm.status},
        {"alarm_condition", alarm.condition},
        {"alarm_activation_logic", "La condición se mantiene durante 5 s"},
        {"alarm_recommended_action", alarm.action},
        {"alarm_reset", alarm.reset},
        {"alarm_code", alarm.code},
        {"repository_id", alarm.document},
        {"enabled", 1},
    });
    return id;
}

// The tables of the levels must be filled before this runs, since the Linker searches them for the
// places and adds no link where it finds none.
void populate(Fleet& fleet) {
    Linker linker(fleet, "alarm");
    for (const Alarm& alarm : alarms)
        linker.link(add_alarm(fleet.store, alarm), alarm.places);

    while (fleet.plan.large && fleet.store["alarms"].size() < 20'000) {
        Alarm alarm = fleet.any_of(alarms);
        // The size of the table takes the place of the three digits, so the codes stay distinct:
        // with 8 alarms stored, a copy of 203-MUL becomes 1008-MUL.
        alarm.code.replace(0, 3, QString::number(1000 + fleet.store["alarms"].size()));
        // A copy leaves the places of its model aside and gets a single link, at the next level in
        // turn.
        linker.link_anywhere(add_alarm(fleet.store, alarm));
    }
}

const Subject subject("alarms", Stage::catalogues, serve, populate);

} // namespace
