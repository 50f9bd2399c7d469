// The asset structure: wind farms, turbines, systems and subsystems, and their templates and models.

#include "backend/subjects/structure.h"

#include "backend/subjects/sites.h"

namespace {

// Every address and name here comes from the level: "machine_template" is served from the table
// "machine_templates" by the path "kel/scheme/reader/machine/template/get", because the underscore
// turns into a slash. Renaming a level therefore also changes its path, its key and its uid
// member.
void serve(Api& api) {
    // "subsystem_template_model" is added only here: it has a table to download, but it is not
    // among the levels that documents, alarms and spare parts are linked to.
    for (const QString& level : linked_levels + QStringList{"subsystem_template_model"}) {
        api.table(level + "s", level + "_id");
        serve_download(api, {.path = "kel/scheme/reader/" + QString(level).replace('_', '/') + "/get",
                             .table = level + "s",
                             .uid = level + "_uid",
                             .mark = "changed_at",
                             .enabled = Enabled_As::number,
                             .scope = chosen_sites_of("user_uid")});
    }
}

// One system of a turbine and the subsystems in it. The model is a short code that goes into the
// series, as in "MX-AU90", and into the names of the filler parts.
struct Assembly {
    QString name;
    QString model;
    QStringList parts;
};

// The rows below are filled by position, so the order of these members matters. The technology is
// an index into `technologies`, and build() also uses it as an index into its designs.
struct Wind_Farm {
    QString name;
    QString code;
    QString siteid;
    QString site;
    int technology;
    int turbines;
    QString orgid = "WIND"; ///< Maximo's organisation
};

// A small fleet gets six assemblies of three parts. A large one gets 20 assemblies of ten parts,
// which makes 200 subsystems for each turbine.
QList<Assembly> assemblies_of(const Fleet_Plan& plan) {
    QList<Assembly> assemblies{
        {"Torre y cimentación", "TC", {"Pernos de anclaje", "Escalera y línea de vida", "Elevador"}},
        {"Multiplicadora", "MX", {"Circuito de lubricación", "Refrigeración de aceite", "Eje rápido"}},
        {"Generador", "GN", {"Rodamientos", "Anillos rozantes", "Ventilación"}},
        {"Rotor", "RT", {"Palas", "Buje", "Sistema de paso"}},
        {"Grupo hidráulico", "GH", {"Bomba", "Acumuladores", "Freno de disco"}},
        {"Sistema de giro", "SG", {"Corona", "Motorreductoras", "Veleta y anemómetro"}},
    };
    if (!plan.large)
        return assemblies;

    // The number is taken before the append, so it goes on from the six named assemblies: the
    // first auxiliary one is number 7, the last number 20.
    while (assemblies.size() < 20) {
        const QString number = padded(int(assemblies.size()) + 1, 2);
        assemblies.append({"Equipo auxiliar " + number, "X" + number, {}});
    }
    // Parts that are already there keep their places. The tower has three, so its filler runs from
    // component 4 to 10, while an auxiliary assembly starts empty and gets 1 to 10.
    for (Assembly& assembly : assemblies)
        while (assembly.parts.size() < 10)
            assembly.parts.append("Componente " + assembly.model + "." + padded(int(assembly.parts.size()) + 1, 2));
    return assemblies;
}

// Decomposition splits "Á" into "A" and a combining accent, and the loop drops the accent. A
// letter that has no decomposition, such as "ø", passes unchanged.
QString without_accents(const QString& text) {
    QString plain;
    for (const QChar letter : text.normalized(QString::NormalizationForm_D))
        if (letter.category() != QChar::Mark_NonSpacing)
            plain += letter;
    return plain;
}

// The remainder picks the place and the quotient the ending, which gives 25 different pairs: 7 is
// "Collado de la Luna". From 25 on the pairs repeat and a number tells them apart, so 25 is "Loma
// del Águila 2".
QString invented_name(int number) {
    static const QStringList places{"Loma", "Cerro", "Collado", "Llano", "Mirador"};
    static const QStringList of{"del Águila", "de la Luna", "del Roble", "de San Roque", "del Molino"};
    const QString name = places[number % 5] + " " + of[number / 5 % 5];
    return number < 25 ? name : name + " " + QString::number(number / 25 + 1);
}

QList<Wind_Farm> wind_farms_of(const Fleet_Plan& plan) {
    const QList<Wind_Farm> named{
        {"Alto del Viento", "ALV", "NAV", "Navarra", 0, 12},
        {"Sierra del Cierzo", "SDC", "NAV", "Navarra", 1, 8},
        {"Páramo de Lerma", "PDL", "CYL", "Castilla y León", 2, 4},
        // Two small turbines of the distributed-generation business, whose names have accents.
        {"Ágreda", "AGR", "SOR", "Soria", 1, 2, "GD"},
    };
    int demo = 0;
    for (const Wind_Farm& farm : named)
        demo += farm.turbines;
    QList<Wind_Farm> farms;
    // An explicit number of turbines wins over the size of the plan. Without either, the sum of
    // the named farms, 12 + 8 + 4 + 2 = 26, yields exactly those four.
    int left = plan.turbines > 0 ? plan.turbines : plan.large ? 500 : demo;
    // With 500 turbines the named farms take 26, and the 474 left fill 18 invented farms of 25 and
    // a last one of 24. A plan of 15 stops at the second farm, cut to 3.
    for (int number = 0; left > 0; ++number) {
        // value() gives the invented farm once the index has passed the named ones.
        Wind_Farm farm = named.value(number, {invented_name(number), "P" + padded(number, 3), "ARA", "Aragón",
                                              number % int(std::size(technologies)), 25});
        farm.turbines = std::min(farm.turbines, left);
        left -= farm.turbines;
        farms.append(farm);
    }
    return farms;
}

/// Makes the templates of a technology, and the turbines that are built after them.
class Builder {
public:
    explicit Builder(Fleet& fleet) : fleet_(fleet) {}

    // The designs come first because each turbine copies references to their rows. They are in the
    // order of `technologies`, which makes the farm's index valid for both.
    void build() {
        QList<Design> designs;
        for (const Technology& technology : technologies)
            designs.append(add_design(technology));
        for (const Wind_Farm& farm : wind_farms_of(fleet_.plan))
            add_wind_farm(farm, designs[farm.technology]);
    }

private:
    /// How one row names another: by the "_id" and the "_uid" of its level.
    using Reference = Row;

    // A system or a subsystem of a design. Its reference points to the "system_template_model" or
    // "subsystem_template_model" row that the real ones are built after.
    struct Piece {
        QString name;
        Reference model;
        QList<Piece> parts = {};
    };

    struct Design {
        QString technology;
        Reference machine_template;
        QList<Piece> systems = {};
    };

    // Returns only the id and the uid of the new row. Merged into another row, they become its
    // link to this one, so a parent has to be added before its children. A null text leaves the
    // "_txt" member out.
    Reference add(const QString& level, const QString& text, std::initializer_list<Row> members) {
        Table& table = level_table(fleet_.store, level);
        // The size is read before the row is put, so the ids of a table count up from 1.
        const Reference reference{{level + "_id", table.size() + 1}, {level + "_uid", fleet_.uid()}};
        Row row = reference;
        for (const Row& more : members)
            row = merged(std::move(row), more);
        if (!text.isNull())
            row.insert(level + "_txt", text);
        row.insert("enabled", 1);
        table.put(std::move(row));
        return reference;
    }

    Design add_design(const Technology& technology) {
        Design design{technology.code,
                      add("machine_template", QString("%1 (%2)").arg(technology.name, technology.power),
                          {Row{{"machine_template_code", technology.name}}})};
        for (const Assembly& assembly : assemblies_of(fleet_.plan))
            design.systems.append(add_assembly(assembly, design));
        return design;
    }

    // Adds templates and models from the top down. For the gearbox of AU90 the series is
    // "MX-AU90", the template is "Multiplicadora" and its model "Multiplicadora MX-AU90".
    Piece add_assembly(const Assembly& assembly, const Design& design) {
        const QString series = assembly.model + "-" + design.technology;
        const Reference pattern = add("system_template", assembly.name, {design.machine_template});
        Piece system{assembly.name, add("system_template_model", assembly.name + " " + series, {pattern})};
        for (const QString& part : assembly.parts) {
            const Reference part_pattern = add("subsystem_template", part, {pattern});
            const Reference model = add("subsystem_model", part + " " + series, {part_pattern});
            // This row ties three others together: the system's model, the part's template and the
            // part's model. It has no text of its own, hence the null string.
            system.parts.append({part, add("subsystem_template_model", {}, {system.model, part_pattern, model})});
        }
        return system;
    }

    void add_wind_farm(const Wind_Farm& farm, const Design& design) {
        const Reference deployment =
            add("deployment", farm.name,
                {Row{{"deployment_group_uid", farm.siteid}, {"orgid", farm.orgid}, {"_site", farm.site}}});
        for (int number = 1; number <= farm.turbines; ++number) {
            const QString name = farm.name.left(1) + "-" + padded(number, 2);
            // Turbine 12 of Alto del Viento is "A-12", its location "ALV.A-12" and its machine
            // code "NAV.ALV.A-12". The farm's code keeps locations apart where two farms share an
            // initial.
            const QString location = farm.code + "." + without_accents(name); // Maximo's codes are plain letters
            const Row in_maximo{{"machine_code", farm.siteid + "." + location},
                                {"_siteid", farm.siteid},
                                {"_location", location},
                                {"_technology", design.technology}};
            add_systems(add("machine", name, {deployment, design.machine_template, in_maximo}), design);
        }
    }

    // Copies the design into one turbine: a small fleet adds 6 systems and 18 subsystems for each,
    // a large one 20 and 200.
    void add_systems(const Reference& machine, const Design& design) {
        for (const Piece& piece : design.systems) {
            const Reference system = add("system", piece.name, {machine, piece.model});
            for (const Piece& part : piece.parts)
                add("subsystem", part.name, {system, part.model});
        }
    }

    Fleet& fleet_;
};

const Subject subject("structure", Stage::structure, serve, [](Fleet& fleet) { Builder(fleet).build(); });

} // namespace
