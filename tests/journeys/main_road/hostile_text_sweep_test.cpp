/*
 * Plays the journey with one hostile text in one place for each point that the sweep runs. A point
 * is named "place: kind"; the test takes that name apart, puts the text into the server's rows,
 * the globals that the rounds work from, or both, then plays and returns the losses. Where a place
 * has a sight, the screen is read at the technician's turns and must show the text unaltered. The
 * globals outlive a point, so a guard object saves them before the text is put and restores them
 * afterwards.
 */
#include "core/app_config.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/main_road.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/sweep.h"
#include "support/journey/capture.h"

#include <QDir>

#include <iostream>

using nlohmann::json;

namespace {

/// Texts that a careless program would run, split, draw, format or follow.
const std::map<QString, QString> hostile_texts{
    {"quotes", R"(O'Brien "el bueno" '); DROP TABLE x; --)"},
    {"backslashes", R"(C:\fin\n\"\u0041\\)"},
    {"path", "../../../fuera"},
    {"markup", "<b>negrita</b> <img src=\"x\"> <font color=\"red\">rojo</font> &amp;"},
    {"own markup", "<color=red>x</color> <b>negrita</b><color=#FF0000> [...] </color>"},
    {"percent", "100 % %1 %s %n %%"},
    {"nul", QString("antes") + QChar(0) + "después"},
    {"emoji", "Sellado 🔧⚡ 👷🏽‍♀️"},
    {"long", QString(10'000, 'x')},
};

/// The first row of the table that has that value, as the server keeps it.
Test_Backend::Row first_row(Main_Road& road, const QString& table, const char* member, const json& value) {
    // A row without the member yields null here, which equals neither a text nor true.
    for (const json& row : road.backend.rows(table))
        if (row.value(member, json()) == value)
            return row;
    // Throwing ends the point at once; an empty row would let the text go nowhere and the play
    // prove nothing.
    throw std::logic_error("The fleet has no such row in " + table.toStdString());
}

/// The template of the lock-out that she records.
QString lock_out_template(Main_Road& road) {
    // Looked up by its flag and not by a fixed uid, so the fleet needs at least one template with
    // epi_validation true; of several, the first counts.
    return first_row(road, "oc_templates", "epi_validation", true)["template_header_uid"].get<QString>();
}

/// Each row of the table named with the text before its own name, so that each is still told apart.
void name_every(Main_Road& road, const QString& table, const char* member, const QString& text) {
    for (json row : road.backend.rows(table)) {
        // With the text "X", a row named "A1" becomes "X A1"; a row without the member gets "X "
        // alone.
        row[member] = text + ' ' + row.value(member, QString());
        road.backend.put(table, row);
    }
}

/// The module that shows or sends the text, and how to put it there.
struct Place {
    QString module;
    // Called once for a point, after the road is built and before it plays. A global that it
    // changes must be among those that Round_As_It_Was restores, or the text stays for the points
    // that follow.
    std::function<void(Main_Road&, const QString&)> put;
};

/// Where a text can come from: the server, or her fingers.
const std::map<QString, Place> road_places{
    {"checklist name",
     {"checklists",
      [](Main_Road& road, const QString& text) {
          // The server's name and the round's own change together; with only one changed, the two
          // would disagree about the checklist.
          road.backend.change("checklists", Demo::safety.uid, {{"checklist_type_name", text}});
          Safety_Round::name = text;
      }}},
    {"question",
     {"checklists",
      [](Main_Road& road, const QString& text) {
          // Only the server's row changes here; the sight of the same name below compares the
          // screen with the text.
          road.backend.change("checklist_rows", Demo::descender, {{"question_description", text}});
      }}},
    {"turbine",
     {"checklists",
      [](Main_Road& road, const QString& text) {
          road.backend.change("checklists", Demo::safety.uid, {{"location_description", text}});
      }}},
    {"picture uid",
     {"checklists",
      [](Main_Road& road, const QString& text) {
          // The text becomes the picture's uid, so a file is stored under it as well; otherwise
          // the row would name a picture that nothing here gave the server.
          road.backend.set_file(text, Samples::png(Samples::photo({160, 120})));
          road.backend.change("checklist_images", "seal of the extinguisher", {{"image_uid", text}});
      }}},
    {"comment", {"checklists", [](Main_Road&, const QString& text) { Safety_Round::answers[1].comment = text; }}},
    {"photo name", {"checklists", [](Main_Road&, const QString& text) { Safety_Round::photos[1].name = text; }}},
    {"signer", {"checklists", [](Main_Road&, const QString& text) { Safety_Round::signer = text; }}},
    {"template name",
     {"operations",
      [](Main_Road& road, const QString& text) {
          road.backend.change("oc_templates", lock_out_template(road), {{"template_header_name", text}});
      }}},
    {"template step",
     {"operations",
      [](Main_Road& road, const QString& text) {
          // The one whose label she prints.
          const json step = first_row(road, "oc_template_rows", "template_row_description",
                                      "Verificar ausencia de tensión en el transformador");
          // The step is found by its old description and changed by its uid, so the search has to
          // come first.
          road.backend.change("oc_template_rows", step["template_row_uid"], {{"template_row_description", text}});
      }}},
    {"turbine names",
     {"operations", [](Main_Road& road, const QString& text) { name_every(road, "machines", "machine_txt", text); }}},
    {"farm names",
     {"operations",
      [](Main_Road& road, const QString& text) { name_every(road, "deployments", "deployment_txt", text); }}},
    {"her name",
     {"operations",
      [](Main_Road& road, const QString& text) {
          road.backend.change("persons", Users::lucia.personid, {{"firstname", text}});
      }}},
    {"technician name",
     {"operations",
      [](Main_Road& road, const QString& text) {
          // Row and round must carry the same first name, as must the supervisor's below.
          road.backend.change("mates", "LFERRER", {{"firstname", text}});
          Operation_Round::technician_first_name = text;
      }}},
    {"supervisor name",
     {"operations",
      [](Main_Road& road, const QString& text) {
          road.backend.change("mates", "ENAVARRO", {{"firstname", text}});
          Operation_Round::supervisor_first_name = text;
      }}},
    {"protective item",
     {"operations",
      [](Main_Road& road, const QString& text) {
          const json item = first_row(road, "oc_epis", "epi_code", Operation_Round::missing_item);
          road.backend.change("oc_epis", item["epi_uid"], {{"epi_description", text}});
      }}},
    {"mail recipient",
     {"operations",
      [](Main_Road& road, const QString& text) {
          const json recipient = first_row(road, "oc_mail_recipients", "enabled", true);
          // Only the first enabled row changes, so any other recipient keeps what it had.
          road.backend.change("oc_mail_recipients", recipient["Ds_output_mail_recipient_uid"],
                              {{"Ds_output_mail", text}});
      }}},
    {"lock-out explanation",
     {"operations", [](Main_Road&, const QString& text) { Operation_Round::explanation = text; }}},
    {"step not done",
     {"operations", [](Main_Road&, const QString& text) { Operation_Round::not_done_comment = text; }}},
    {"work order", {"operations", [](Main_Road&, const QString& text) { Operation_Round::workorder_code = text; }}},
    {"justification", {"operations", [](Main_Road&, const QString& text) { Operation_Round::justification = text; }}},
    {"request title", {"support", [](Main_Road&, const QString& text) { Support_Tasks::request.title = text; }}},
    {"request description",
     {"support", [](Main_Road&, const QString& text) { Support_Tasks::request.description = text; }}},
    {"document name",
     {"support", [](Main_Road&, const QString& text) { Support_Tasks::request.document_name = text; }}},
    {"request type",
     {"support",
      [](Main_Road& road, const QString& text) {
          // The uid stays and the wording changes in row and request alike, so the request still
          // points at the same type.
          road.backend.change("sat_types", Support_Tasks::request.type_uid, {{"type_data", text}});
          Support_Tasks::request.type_name = text;
      }}},
};
/// With those of the job that she raises.
const std::map<QString, Place> places = [] {
    // Built during start-up from road_places, and so defined after it: globals of one file are
    // initialised in the order of their definition.
    std::map<QString, Place> all = road_places;
    // These take the backend, which the wrapper picks from the road. An entry already there is
    // kept by emplace, so each place needs a name of its own.
    for (auto [place, put] : Job_Task::hostile_places())
        all.emplace(place,
                    Place{"pending_jobs", [put](Main_Road& road, const QString& text) { put(road.backend, text); }});
    // These take the text alone, so the wrapper leaves the road unused.
    for (auto [place, put] : Conflict_Task::hostile_places())
        all.emplace(place, Place{"pending_jobs", [put](Main_Road&, const QString& text) { put(text); }});
    return all;
}();

/// Where she reads a text of the server, and what the screen shows of it there.
const std::map<QString, std::function<std::optional<QString>(Main_Road&)>> sights{
    {"checklist name",
     [](Main_Road& road) -> std::optional<QString> {
         // Read only in the menu scene and while the cell is shown. An empty optional means that
         // there is nothing to read at this turn, which is no failure by itself.
         const QString cell = "cell " + Demo::safety.uid;
         if (road.scene() != App_Config::CLD_Menu || !road.page().shows(cell))
             return std::nullopt;
         return road.page().inside(cell).read("txt_CheckList_Name");
     }},
    {"question",
     [](Main_Road& road) -> std::optional<QString> {
         // The cell is named by the question's key, which the text leaves alone, so it is found
         // whatever the description holds.
         const QString cell = "cell " + Demo::descender;
         if (road.scene() != App_Config::CLD_Campos || !road.page().shows(cell))
             return std::nullopt;
         return road.page().inside(cell).read("txt_Description");
     }},
};

/// A text that is shown whole, and may so be looked for as it stands.
bool is_shown_whole(const QString& kind) {
    // Points with these two kinds are still played and their losses returned; only the comparison
    // with the screen is left out.
    return kind != "long" && kind != "nul";
}

// Pairs each place with each text, so a place gets nine points, such as "question: markup", each
// with the module of its place. Both maps are sorted, which keeps the order the same from run to
// run.
std::vector<Sweep::Point> each_text_in_each_place() {
    std::vector<Sweep::Point> points;
    for (const auto& [place, where] : places)
        for (const auto& [kind, _] : hostile_texts)
            points.push_back({place + ": " + kind, where.module});
    return points;
}

/// Puts back what a point changed of the round, whatever becomes of the play.
struct Round_As_It_Was {
    // Runs also when an exception leaves the scope, so the next point in this process does not
    // start with the hostile text.
    ~Round_As_It_Was() {
        Safety_Round::name = name;
        Safety_Round::answers = answers;
        Safety_Round::photos = photos;
        Safety_Round::signer = signer;
        Operation_Round::explanation = explanation;
        Operation_Round::not_done_comment = not_done_comment;
        Operation_Round::workorder_code = workorder_code;
        // Emptied and not restored: the guard keeps no copy of it.
        Operation_Round::work_orders_typed.clear();
        Operation_Round::justification = justification;
        Operation_Round::technician_first_name = technician_first_name;
        Operation_Round::supervisor_first_name = supervisor_first_name;
        Support_Tasks::request = request;
        Conflict_Task::note = note;
    }
    // The initialisers copy the globals as the guard is built. Built after the text is put, it
    // would save the hostile text and restore that.
    QString name = Safety_Round::name;
    decltype(Safety_Round::answers) answers = Safety_Round::answers;
    decltype(Safety_Round::photos) photos = Safety_Round::photos;
    QString signer = Safety_Round::signer;
    QString explanation = Operation_Round::explanation;
    QString not_done_comment = Operation_Round::not_done_comment;
    QString workorder_code = Operation_Round::workorder_code;
    QString justification = Operation_Round::justification;
    QString technician_first_name = Operation_Round::technician_first_name;
    QString supervisor_first_name = Operation_Round::supervisor_first_name;
    Support_Tasks::Request request = Support_Tasks::request;
    Job_Task::Typed job_task;
    QString note = Conflict_Task::note;
};

/// What the "path" text would have made of the folders above the data folder, had it been followed.
QStringList escaped_files(const QString& data_folder) {
    QStringList escaped;
    QDir folder(data_folder);
    // Followed from the data folder, the text lands three levels up, and from a folder just below
    // it two levels up, so five levels cover both. At the root cdUp fails and ends the loop early.
    // The pattern also catches the name with an ending added.
    for (int level = 0; level < 5 && folder.cdUp(); ++level)
        for (const QString& name : folder.entryList({"fuera*"}, QDir::AllEntries | QDir::Hidden))
            escaped << folder.filePath(name);
    return escaped;
}

TEST(Hostile_Text_Sweep, no_text_from_the_server_or_the_technician_alters_a_statement_a_body_or_a_path) {
    const auto losses_at = [](const QString& point) {
        // Declared first and so destroyed last: the globals are put back only once the road is
        // gone.
        const Round_As_It_Was round_as_it_was;
        // "question: own markup" gives "question" and "own markup". The first separator divides
        // them, so no place may contain ": " in its own name.
        const QString place = point.section(": ", 0, 0);
        const QString kind = point.section(": ", 1);
        // An unknown kind throws here, so a misspelt point fails instead of playing with an empty
        // text.
        const QString text = hostile_texts.at(kind);

        Main_Road road;
        const QString data_folder = road.device.folders().data;
        // Needs the road's backend, so it follows the road, and must be done before the play
        // begins.
        places.at(place).put(road, text);
        QStringList seen;
        // The function is copied into look because the iterator ends with this statement, while
        // on_turn is called later, during the play. The list and the road outlive the play and are
        // held by reference.
        if (const auto sight = sights.find(place); sight != sights.end() && is_shown_whole(kind))
            road.technician.on_turn = [&, look = sight->second](const QString&) {
                if (const auto shown = look(road))
                    seen << *shown;
            };
        const Losses losses = road.play();

        if (sights.contains(place) && is_shown_whole(kind)) {
            // Without this check the loop below would run over an empty list and prove nothing.
            EXPECT_THAT(seen, testing::Not(testing::IsEmpty())) << "she never saw the " << place.toStdString();
            // The label may hold more around the text, but a tag swallowed or a quote doubled
            // within it fails.
            for (const QString& shown : seen)
                EXPECT_TRUE(shown.contains(text)) << "shown as \"" << shown.toStdString() << '"';
        }

        EXPECT_THAT(escaped_files(data_folder), testing::IsEmpty()) << "a file was written outside the data folder";
        // The cut keeps the output short even if the diary repeats the text of 10,000 characters.
        std::cout << "diary: " << road.technician.diary().join(", ").left(2000).toStdString() << std::endl;
        return losses;
    };
    // The first function names the points and the second judges one by its name alone, so the name
    // must hold all that is needed to play it.
    Sweep sweep{each_text_in_each_place, losses_at};
    sweep.sample_size = 6;
    sweep.run();
}

} // namespace
