/*
 * Turns questionnaires into the rows of checklists that technicians fill in. assign_checklists
 * writes the screen types and then picks the demo or the large set; for each assignment a
 * Checklist_Writer writes a work order and a header, then walks the sections depth first and
 * writes their questions with all that hangs on them. Uids are composed from the checklist's
 * number and the position in the questionnaire, so rows can refer to one another without a lookup.
 * The machines, classifications and documents referred to must be in the store beforehand.
 */
#include "backend/fleet/inspections/assignments.h"

#include "backend/fleet/files.h"
#include "backend/fleet/inspections/questionnaires.h"
#include "backend/subjects/checklists.h"

namespace {

// The number ends up in the uid, the header's id and the work order's code, so no two assignments
// may share one.
struct Assignment {
    int number;
    const char* technician;
    int machine; ///< its "machine_id"; 7 is A-07
    int due_in_days;
    bool on_demand = false;
};

/// Makes the records of one checklist from its questionnaire.
class Checklist_Writer {
public:
    // Machine numbers beyond the fleet wrap around: with 12 turbines, 14 becomes (14 - 1) % 12 + 1
    // = 2. There has to be at least one machine. The creation time takes one draw from the fleet's
    // sequence, so adding an assignment shifts the times of those after it.
    Checklist_Writer(Fleet& fleet, const Questionnaire& questionnaire, const Assignment& assignment)
        : store_(fleet.store),
          questionnaire_(questionnaire),
          assignment_(assignment),
          machine_(store_["machines"].at((assignment.machine - 1) % store_["machines"].size() + 1)),
          uid_("CL-" + QString::number(assignment.number)),
          created_(fleet.days_ago(7)) {}

    void write() {
        // The work order comes first because the header repeats its members.
        add_header(add_work_order());
        add_sections(questionnaire_.sections, {}, {});
    }

private:
    // Marks the row as enabled, which the rows of a checklist share. Work orders go to the store
    // directly and do not get the mark.
    void put(const QString& table, Row row) {
        row.insert("enabled", "1");
        store_[table].put(std::move(row));
    }

    /// Maximo writes its work orders with ten digits.
    Row add_work_order() {
        // Checklist 4101 gets the code "0002404101" and the id "884101". These members are
        // returned for the header to repeat; the description and status stay in the work order's
        // own row, as the header has a "status" of its own.
        const Row order{{"workorder_code", padded(2'400'000 + assignment_.number, 10)},
                        {"workorderid", QString::number(880'000 + assignment_.number)},
                        {"siteid", machine_["_siteid"]},
                        {"location", machine_["_location"]},
                        {"tecnologia", machine_["_technology"]}};
        const QString description = questionnaire_.name + " " + machine_["machine_txt"].toString();
        store_["work_orders"].put(merged(order, {{"description", description}, {"status", "3"}}));
        return order;
    }

    void add_header(const Row& work_order) {
        const QString template_uid = "QT-" + questionnaire_.code;
        // The creation day lies seven days back, so adding 7 + due_in_days sets the target that
        // many days from today: 0 is due today and 2 the day after tomorrow. The time of day is
        // that of the creation.
        const Row header{{"answer_header_uid", uid_},
                         {"answer_header_id", QString::number(assignment_.number)},
                         {"checklist_type_uid", "CT-" + questionnaire_.code},
                         {"checklist_type_name", questionnaire_.name},
                         {"checklist_type_description", questionnaire_.description},
                         {"checklist_type_version", "3"},
                         {"question_template_uid", template_uid},
                         {"question_template_name", questionnaire_.name},
                         {"creator_uid", "enavarro"},
                         {"creator_name", "Elena Navarro"},
                         {"created_at", created_.toString(to_the_millisecond)},
                         {"target_date", created_.addDays(7 + assignment_.due_in_days).toString(to_the_millisecond)},
                         {"user_uid", assignment_.technician},
                         {"status", "Open"},
                         {"answer_header_status_uid", open_status},
                         {"machine_id", machine_["machine_id"]},
                         {"deployment_id", machine_["deployment_id"]},
                         {"location_description", machine_["machine_txt"]},
                         {"percentage", "0"},
                         {"mandatory_sign", questionnaire_.needs_signature ? "1" : "0"},
                         {"_on_demand", assignment_.on_demand}};
        put("checklists", merged(header, work_order));
    }

    QString group_uid(const QString& code) const { return uid_ + "-G" + code; }

    // Calls itself for the sections within a section, passing down the code so far and the zone. A
    // section without a zone takes its parent's; one at the top level has a null parent_uid.
    void add_sections(const std::vector<Section>& sections, const QString& parent, const QString& parent_zone) {
        for (int order = 1; const Section& section : sections) {
            // The second section inside section 2 gets "2.2". This has to be read before the row
            // below advances the order.
            const QString code = (parent.isEmpty() ? "" : parent + ".") + QString::number(order);
            const QString zone = section.zone.isEmpty() ? parent_zone : section.zone;
            put("checklist_groups", {{"answer_group_uid", group_uid(code)},
                                     {"answer_header_uid", uid_},
                                     {"answer_group_order", order++},
                                     {"mprev_code", code},
                                     {"question_description", section.title},
                                     {"parent_uid", parent.isEmpty() ? QJsonValue() : group_uid(parent)}});
            // Questions and subsections of a section both count from 1, so "2.1" can be the code
            // of one of each. The G in a group's uid keeps the two apart.
            add_questions(section.questions, code, zone);
            add_sections(section.sections, code, zone);
        }
    }

    void add_questions(const std::vector<Question>& questions, const QString& group, const QString& zone) {
        // The uid of the latest question that is not dependant; the dependant ones after it refer
        // to it. If question 1 is independent and 2 and 3 are dependant, both point to 1. It
        // starts empty in each section, so a dependant question needs an independent one before it
        // in the same section.
        QString independent;
        for (int order = 1; const Question& question : questions) {
            const QString code = group + "." + QString::number(order);
            const QString row_uid = uid_ + "-" + code;
            // A question is the same one in every checklist of its questionnaire and turbine model.
            const QString question_uid = questionnaire_.code + "-" + machine_["_technology"].toString() + "-" + code;
            if (!question.is_dependant)
                independent = row_uid;
            // The members built by the question come first and those that depend on its place in
            // this checklist are added to them. A question with no table gets a null model.
            put("checklist_rows",
                merged(question.members,
                       {{"answer_row_uid", row_uid},
                        {"answer_header_uid", uid_},
                        {"answer_group_uid", group_uid(group)},
                        {"answer_row_order", order++},
                        {"mprev_code", code},
                        {"question_row_uid", question_uid},
                        {"question_row_zone_uid", "ZONE-" + zone},
                        {"question_row_zone_code", zone},
                        {"dependence_answer_row_uid", question.is_dependant ? independent : QJsonValue()},
                        {"dependency_model_uid", question.table.empty() ? QJsonValue() : "DM-" + question_uid}}));
            add_table(question, "DM-" + question_uid);
            add_classifications(question, question_uid);
            add_pictures(question, row_uid, question_uid);
            add_document(question, row_uid);
        }
    }

    // One row for each reference value, with the green range that applies to it. A range from
    // "1.5" to "2.0" is stored both as the text "1.5 - 2.0" and as a list of its two ends. The
    // model's uid must be the one that the question's row names. An empty table writes nothing.
    void add_table(const Question& question, const QString& model_uid) {
        for (const auto& [reference, green] : question.table)
            put("checklist_dependencies", {{"dependency_uid", model_uid + "-" + reference},
                                           {"dependency_model_uid", model_uid},
                                           {"dependency_reference", reference},
                                           {"dependency_value", green.lowest + " - " + green.highest},
                                           {"dependency_range_green_data", ranges({green.lowest, green.highest})}});
    }

    // Proposed tasks are stored under the question and not under the checklist's row, so
    // checklists that share the question share them too.
    void add_classifications(const Question& question, const QString& question_uid) {
        for (const QString& code : question.tasks) {
            // Tasks are keyed by the machine's template followed by the code, so the same code can
            // mean another task on another model. The task's "parent" is the key of its family in
            // the same table.
            const Row& task = store_["classification"].at(key_text(machine_["machine_template_id"]) + code);
            const Row& family = store_["classification"].at(task["parent"]);
            put("checklist_classifications", {{"question_row_classification_uid", question_uid + "-" + code},
                                              {"question_row_uid", question_uid},
                                              {"classification", task["clasificacion"]},
                                              {"description_classification_child", task["description_es"]},
                                              {"classification_parent", family["clasificacion"]},
                                              {"description_classification_parent", family["description_es"]}});
        }
    }

    // The link to the picture belongs to this checklist's row, but the picture itself to the
    // question, so checklists with the same question name a single file. Pictures count from 1, as
    // in "-picture-1".
    void add_pictures(const Question& question, const QString& row_uid, const QString& question_uid) {
        for (int number = 1; const QString& caption : question.pictures) {
            const QString suffix = "-picture-" + QString::number(number++);
            put("checklist_images", {{"answer_row_image_uid", row_uid + suffix},
                                     {"answer_row_uid", row_uid},
                                     {"image_uid", question_uid + suffix},
                                     {"answer_row_image_name", caption},
                                     {"answer_row_image_ext", "jpg"},
                                     {"answer_row_image_mime", "image/jpeg"}});
            add_picture(store_, question_uid + suffix, caption);
        }
    }

    void add_document(const Question& question, const QString& row_uid) {
        if (question.document.isEmpty())
            return;
        // Held in a variable so that the row found in it stays valid until it is used below. The
        // questionnaire must name a code that the documents have, since the result of the search
        // is dereferenced directly.
        auto documents = store_["documents"].rows();
        const Row& document = *std::ranges::find(documents, question.document,
                                                 [](const Row& row) { return row["repository_code"].toString(); });
        put("checklist_documents", {{"answer_row_repository_uid", row_uid + "-document"},
                                    {"answer_row_uid", row_uid},
                                    {"repository_uid", document["repository_uid"]},
                                    {"repository_id", document["repository_id"]}});
    }

    // The order of these members matters: they are initialised as declared, and machine_ reads
    // store_ and assignment_.
    Store& store_;
    const Questionnaire& questionnaire_;
    const Assignment assignment_;
    const Row machine_;
    const QString uid_;
    const QDateTime created_;
};

void assign(Fleet& fleet, const Questionnaire& questionnaire, const Assignment& assignment) {
    // The writer keeps only a reference to the questionnaire, which therefore has to live until
    // write() returns.
    Checklist_Writer(fleet, questionnaire, assignment).write();
}

// Four checklists for one technician and one for another, due between today and nine days from
// now. Two fall on the same machine, and one is on demand.
void assign_demo(Fleet& fleet) {
    assign(fleet, annual_service(), {4101, "lferrer", 7, 0});
    assign(fleet, safety_round(), {4102, "lferrer", 3, 1});
    assign(fleet, oil_sampling(), {4103, "lferrer", 7, 2});
    assign(fleet, blade_inspection(), {4104, "lferrer", 11, 9, true});
    assign(fleet, safety_round(), {4105, "miglesias", 14, 1});
}

// The argument of overhaul() sets these checklists apart: one made with 2000, one with 200 and
// thirty with 500.
void assign_large(Fleet& fleet) {
    assign(fleet, overhaul(2000), {5000, "lferrer", 7, 0});
    assign(fleet, overhaul(200), {5200, "lferrer", 3, 0});
    const Questionnaire usual = overhaul(500);
    // Numbers 5001 to 5030 stay clear of 5000 and 5200 above. They go to machines 11 to 40,
    // wrapped to the fleet's size, and fall due one a day over the next thirty days.
    for (int number = 1; number <= 30; ++number)
        assign(fleet, usual, {5000 + number, "lferrer", 10 + number, number});
}

} // namespace

void assign_checklists(Fleet& fleet) {
    // Ids count the rows already there. The map is sorted by code, so on an empty table "DOBLE"
    // gets 1 and "TIPO_1" gets 6. The uids are the same ones that the questions carry.
    for (const auto [code, uid] : screen_types().asKeyValueRange())
        fleet.store["checklist_screen_types"].put(
            {{"screen_type_id", QString::number(fleet.store["checklist_screen_types"].size() + 1)},
             {"screen_type_uid", uid},
             {"screen_type_code", code},
             {"enabled", "1"}});
    if (fleet.plan.large)
        assign_large(fleet);
    else
        assign_demo(fleet);
}
