/*
 * Builds the questionnaires as trees of Section values, afresh on each call and with no shared
 * state. The helpers in the anonymous namespace return one title apiece, and the public functions
 * put such titles, or some of their own, into a Questionnaire. The overhaul is derived instead:
 * gather() flattens the annual service and its questions are dealt out again. Order matters, since
 * a dependent question hangs on the last independent one before it.
 */
#include "backend/fleet/inspections/questionnaires.h"

namespace {

Section tower() {
    const Section foundation{"Cimentación y acceso",
                             {information("Parar la máquina y ponerla en modo local antes de entrar en la torre."),
                              check("Comprobar que el pedestal no tiene grietas ni agua estancada"),
                              check("Comprobar el cierre de la puerta y sus rejillas de ventilación"),
                              measure("Medir la resistencia de puesta a tierra (Ω)", {"0.00", "10.00"}).important()}};
    // The keys of both tables are the green answers of the choice: after "M36" the torque must lie
    // within 2700 and 2900, and the protrusion within 4.0 and 12.0. "Ilegible" is red, so neither
    // measure applies then. An independent question put in between would take over the choice's
    // part.
    const Section flange{
        "Brida inferior",
        {choice("Métrica de los pernos", {"M30", "M36", "M42"}, {}, {"Ilegible"}).with_picture("Marcado de los pernos"),
         by_table("Medir el par de apriete (N·m)",
                  {{"M30", {"1600", "1750"}}, {"M36", {"2700", "2900"}}, {"M42", {"4400", "4700"}}})
             .twice()
             .proposes({"41"}),
         by_table("Medir el saliente de la rosca (mm)",
                  {{"M30", {"3.5", "10.5"}}, {"M36", {"4.0", "12.0"}}, {"M42", {"4.5", "13.5"}}})}};
    const Section yaw_flange{"Brida superior", {check("Comprobar que las marcas de par siguen alineadas")}};
    const Section ladder{"Escalera y línea de vida",
                         {check("Revisar el cable y los anclajes de la línea de vida")
                              .urgent()
                              .needs_comment("red")
                              .needs_photo("red")
                              .needs_job()
                              .proposes({"42"})
                              .with_document("SEG-002"),
                          check("Comprobar el alumbrado de emergencia")}};
    // Only the title names a zone, and the subtitles at both levels below take it from there.
    return {
        "Torre y cimentación", {}, {foundation, {"Uniones atornilladas", {}, {flange, yaw_flange}}, ladder}, "Torre"};
}

Section gearbox() {
    // The scan expects the same constant that main.cpp draws as a QR code, so changing the number
    // there keeps the two in step.
    const Section lubrication{
        "Circuito de lubricación",
        {check("Comprobar que no hay fugas de aceite en latiguillos y racores")
             .urgent()
             .needs_job()
             .proposes({"11", "12"}),
         measure("Medir la presión de aceite a la entrada (bar)", {"2.5", "4.0"})
             .twice()
             .important()
             .with_picture("Manómetro de entrada"),
         check("Estado del filtro de aire").with_document("PRO-014"),
         scan("Leer el número de serie de la bomba", lubrication_pump_serial, "Bomba de lubricación de 60 l/min"),
         date("Fecha del último cambio de aceite")}};
    // The thickness is asked only if the disc check just before it is red, so the two must stay
    // together. The lower bounds also set the decimals: "27.0" gives one, "0.000" three.
    const Section shaft{"Eje rápido y freno",
                        {check("Comprobar que el disco de freno no tiene surcos").important(),
                         measure("Medir el espesor del disco (mm)", {"27.0", "30.0"}).when_red(),
                         measure("Medir la desalineación del acoplamiento (mm)", {"0.000", "0.080"}),
                         choice("Estado de las pastillas", {"Buen estado"}, {"Sustituidas"}, {"Desgastadas", "Rotas"})
                             .needs_comment("yellow red")}};
    return {"Multiplicadora", {}, {lubrication, shaft}, "Góndola"};
}

Section generator() {
    const Section rings{
        "Anillos rozantes",
        {measure("Medir la escobilla de fase más corta (mm)", {"25", "64"})
             .important()
             .proposes({"21"})
             .with_document("PRO-022"),
         check("Comprobar que los anillos están limpios y sin marcas de arco").needs_photo("yellow red")}};
    const Section bearings{"Rodamientos",
                           {check("Escuchar los rodamientos con la máquina en vacío").needs_comment("red"),
                            free_text("Anotar el lote de la grasa empleada")}};
    return {"Generador", {}, {rings, bearings}, "Góndola"};
}

Section rotor() {
    return {"Rotor",
            {information("Bloquear el rotor con los dos bulones antes de entrar en el buje."),
             check("Revisar los retenes de los rodamientos de pala")
                 .with_picture("Retén en buen estado")
                 .with_picture("Retén con fuga de grasa"),
             measure("Medir la precarga de los acumuladores (bar)", {"95", "110"}).twice().urgent()},
            {},
            "Buje"};
}

Section blade(const QString& letter) {
    return {"Pala " + letter,
            {choice("Estado del borde de ataque", {"Sin daños", "Erosión leve"}, {}, {"Erosión profunda", "Grieta"})
                 .needs_photo("red")
                 .proposes({"31"})
                 .with_document("PRO-031"),
             check("Comprobar que los receptores de rayos no tienen impactos").urgent().proposes({"32"}),
             check("Comprobar que el drenaje de la punta está libre")},
            {},
            "Buje"};
}

// Appends the section's own questions and then, depth first, those of the sections below, which
// keeps dependent questions behind the ones they hang on. The vector is not cleared, so a caller
// can collect several titles in it: the tower adds 10, the gearbox 9, the generator 4 and the
// rotor 3.
void gather(const Section& section, std::vector<Question>& questions) {
    questions.insert(questions.end(), section.questions.begin(), section.questions.end());
    for (const Section& below : section.sections)
        gather(below, questions);
}

} // namespace

Questionnaire annual_service() {
    return {"PA", "Preventivo anual", "12 meses", {tower(), gearbox(), generator(), rotor()}};
}

// A needs_job() on any question here would break the header's promise of no pending job.
Questionnaire safety_round() {
    const Section base{"Base de la torre",
                       {check("Comprobar que la seta de emergencia detiene la máquina").urgent(),
                        check("Comprobar el precinto y la etiqueta del extintor").needs_photo("green yellow red"),
                        measure("Leer la presión del extintor (bar)", {"12.0", "16.0"})},
                       {},
                       "Torre"};
    const Section nacelle{
        "Góndola", {check("Comprobar que el descensor de evacuación está precintado")}, {}, "Góndola"};
    return {"RS", "Revisión de seguridad", "Trimestral", {base, nacelle}, true};
}

Questionnaire oil_sampling() {
    const Section sample{"Toma de la muestra",
                         {check("Purgar la toma antes de llenar el frasco"),
                          measure("Medir la temperatura del aceite (°C)", {"35", "65"}),
                          check("Comprobar el nivel después de la toma")},
                         {},
                         "Góndola"};
    return {"MA", "Muestreo de aceite", "Multiplicadora", {sample}};
}

Questionnaire blade_inspection() {
    return {"IP", "Inspección de palas", "Desde el suelo", {blade("A"), blade("B"), blade("C")}};
}

Questionnaire overhaul(int rows) {
    std::vector<Question> questions;
    const std::vector<Section> titles = annual_service().sections;
    for (const Section& title : titles)
        gather(title, questions);
    // Only these copies lose their pictures; their documents and obligations stay.
    for (Question& question : questions)
        question.pictures.clear();

    Questionnaire made{"GR" + QString::number(rows), "Gran revisión", QString("%1 puntos").arg(rows), {}};
    // With 130 rows, the first 100 go under "Torre y cimentación, fase 1" in four blocks, and the
    // rest under "Multiplicadora, fase 2" in blocks of 25 and 5. With zero rows no section is
    // made.
    for (int index = 0; index < rows; ++index) {
        if (index % 100 == 0) {
            const Section& model = titles[made.sections.size() % titles.size()];
            made.sections.push_back({model.title + QString(", fase %1").arg(index / 100 + 1), {}, {}, model.zone});
        }
        // Taken anew for each row, after the push_back above, which may move the titles and leave
        // an older reference dangling.
        std::vector<Section>& subtitles = made.sections.back().sections;
        // 100 is a multiple of 25, so a new title gets its first block at once; otherwise back()
        // below would meet an empty vector.
        if (index % 25 == 0)
            subtitles.push_back({QString("Bloque %1").arg(subtitles.size() + 1), {}});
        // The annual service must yield at least 25 questions; it has 26. Each block starts again
        // at the first, so no dependent question is parted from its own.
        subtitles.back().questions.push_back(questions[index % 25]);
    }
    return made;
}
