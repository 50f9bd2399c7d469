// The spare-part catalogue, and where each part fits.

#include "backend/api/subject.h"
#include "backend/subjects/links.h"
#include "backend/subjects/reach.h"

namespace {

// Serves the spare parts through the links that say where each one fits, and fills both.
// Populating adds a part first and then hands its new id to the linker, which needs it to tie the
// part to its places. The link kind "sparepart" is named here and again in populate, and the two
// must agree.
void serve(Api& api) {
    api.table("spare_parts", "sparepart_id");
    serve_by_choice(api, "sparepart",
                    {.path = "kel/sparepart/sync/list", .table = "spare_parts", .uid = "sparepart_id"});
}

// The texts go into the row of the part; the places do not, and reach the linker instead.
struct Spare_Part {
    QString description;
    QString brand;
    QString model;
    QString frequency;
    QString notes;
    // Each pairs a level of the fleet with a name at that level; a part may have several, even two
    // of the same level.
    std::vector<Place> places;
};

// The places vary in level from part to part, from templates and models down to single machines
// and farms, so that the demo links cover many kinds. The names must be spelled as in the fleet.
const Spare_Part spare_parts[] = {
    {"Filtro de aceite de 10 µm",
     "Filtrasa",
     "FA-1300",
     "12 meses",
     "Cambiar también la junta tórica",
     {{"system_template", "Multiplicadora"}, {"subsystem_template", "Circuito de lubricación"}}},
    {"Filtro de aire con desecante",
     "Filtrasa",
     "RD-40",
     "6 meses",
     "Sustituir cuando el gel cambie de color",
     {{"system_template_model", "Multiplicadora"}, {"system", "Multiplicadora"}}},
    {"Juego de escobillas de fase",
     "Carbonor",
     "EF-2540",
     "24 meses",
     "Asentar antes de acoplar",
     {{"subsystem_model", "Anillos rozantes"}, {"subsystem", "Anillos rozantes"}}},
    {"Rodamiento aislado del generador",
     "Rodalba",
     "6330-C3",
     "Según estado",
     "Montar en caliente, a 90 °C",
     {{"subsystem_template", "Rodamientos"}, {"machine", "A-07"}}},
    {"Pastillas del freno de disco",
     "Frenasa",
     "PF-90",
     "Según estado",
     "Espesor mínimo de 3 mm",
     {{"subsystem_template", "Freno de disco"}}},
    {"Acumulador de nitrógeno de 20 l",
     "Hidronor",
     "AN-20",
     "60 meses",
     "Precarga de 110 bar",
     {{"system_template", "Grupo hidráulico"}}},
    {"Anemómetro calefactado",
     "Meteolux",
     "AC-3",
     "Según estado",
     "Se entrega con certificado de calibración",
     {{"subsystem_model", "Veleta"}, {"deployment", "Alto del Viento"}, {"deployment", "Páramo de Lerma"}}},
    {"Baliza de góndola",
     "Meteolux",
     "BL-2000",
     "Según estado",
     "Blanca de día y roja de noche",
     {{"machine_template", ""}}},
};

// The id is the number of rows plus one, which stays unique as long as no part is removed. Both
// codes derive from it: part 7 is "R000007" and "AW000007".
int add_spare_part(Store& store, const Spare_Part& part) {
    const int id = store["spare_parts"].size() + 1;
    store["spare_parts"].put({
        {"sparepart_id", id},
        {"sparepart_description", part.description},
        {"sparepart_notes", part.notes},
        {"sparepart_code", "R" + padded(id, 6)},
        {"sparepart_aw_code", "AW" + padded(id, 6)},
        {"sparepart_brand", part.brand},
        {"sparepart_model", part.model},
        {"sparepart_frequency", part.frequency},
        {"enabled", 1},
    });
    return id;
}

void populate(Fleet& fleet) {
    // One linker serves both loops; the members given here are the same for every part and so are
    // not repeated in the list above.
    Linker linker(fleet, "sparepart", {{"repository_id", -1}, {"sparepart_position", "1"}});
    for (const Spare_Part& part : spare_parts)
        linker.link(add_spare_part(fleet.store, part), part.places);

    // The size is read again at each turn and grows by one, so the eight parts above are followed
    // by 49,992 more. They repeat the texts of a random part under a new id and new codes, and
    // just the id is handed on: the places in the list play no role here.
    while (fleet.plan.large && fleet.store["spare_parts"].size() < 50'000)
        linker.link_anywhere(add_spare_part(fleet.store, fleet.any_of(spare_parts)));
}

const Subject subject("spare_parts", Stage::catalogues, serve, populate);

} // namespace
