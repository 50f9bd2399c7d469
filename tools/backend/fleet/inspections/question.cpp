/*
 * Builds the questions that questionnaires are composed of. The free functions each make one kind,
 * starting from a common base that fills in the default members, and the methods of Question
 * return a changed copy, so calls can be chained and a question reused. Members set later replace
 * those set earlier, which makes the order of a chain matter. Members go into the checklist's row
 * as they are, while the table, tasks, pictures and document become rows of their own.
 */
#include "backend/fleet/inspections/question.h"

namespace {

const QString check_type = "85962E60-FC58-E811-80CC-005056BE187A";
const QString information_type = "86962E60-FC58-E811-80CC-005056BE187A";
const QString scan_type = "89962E60-FC58-E811-80CC-005056BE187A";

const QString plain_answer = "8CBC5538-FD58-E811-80CC-005056BE187A";
const QString double_answer = "8DBC5538-FD58-E811-80CC-005056BE187A";
const QString table_answer = "91BC5538-FD58-E811-80CC-005056BE187A";
const QString date_answer = "93BC5538-FD58-E811-80CC-005056BE187A";
const QString text_answer = "94BC5538-FD58-E811-80CC-005056BE187A";

const QString list_subtype = "253AE3F2-D4BB-E811-80D5-005056BE6D92";
const QString date_subtype = "0765D0B4-D4BB-E811-80D5-005056BE6D92";
// Indexed by the number of decimals, from 0 to 3.
const QStringList subtype_by_decimals{"0565D0B4-D4BB-E811-80D5-005056BE6D92", "0665D0B4-D4BB-E811-80D5-005056BE6D92",
                                      "5FA909BD-D4BB-E811-80D5-005056BE6D92", "1172913A-D3E2-EA11-80ED-005056BE9216"};

// These names form the keys of the categories and of the mandatory data, and are the words that
// needs_comment and needs_photo accept.
const QStringList colours{"green", "yellow", "blue", "white", "red"};
// The fixed buttons answer in the technician's language.
const QStringList corrected{"Corregido", "Corrected"};
const QStringList pending{"Pendiente", "Pending"};

// Takes colours separated by single spaces: "red yellow" gives "1" for those two and "0" for the
// other three. An empty text gives "0" for all five.
Row mandatory_for(const QString& chosen) {
    Row data;
    for (const QString& colour : colours)
        data.insert(colour, chosen.split(' ').contains(colour) ? "1" : "0");
    return data;
}

Row priority(const QString& uid, const QString& name, const QString& description) {
    return {{"question_resolution_priority_uid", uid},
            {"question_resolution_priority_name", name},
            {"question_resolution_priority_description", description}};
}

// A code that is not among the screen types yields an empty uid and no error, so it has to be
// spelled exactly as there.
Row screen(const QString& code) {
    return {{"question_row_screen_type_uid", screen_types()[code]}};
}

// The base of all kinds: a single answer, the lowest of the three priorities here, and no comment,
// photo or job required. The kinds override what differs.
Question question(const QString& text, const QString& answer_type, const QJsonValue& subtype) {
    Row members{{"question_description", text},
                {"question_type_uid", check_type},
                {"answer_type_uid", answer_type},
                {"question_category_subtype_uid", subtype},
                {"is_mandatory_pending_job", "0"}};
    // Gives both answers an empty list of values and an empty list for each colour, twelve in all,
    // so these members are present even when a kind fills in only a few.
    for (const char* answer : {"_1", "_2"}) {
        members.insert(QString("values") + answer, QJsonArray());
        for (const QString& colour : colours)
            members.insert("category_" + colour + answer, QJsonArray());
    }
    return Question{members}
        .with(screen("SIMPLE"))
        .with(priority("7C3F6B58-19AD-E811-80D5-005056BE6D92", "R", "En el próximo mantenimiento"))
        .needs_comment({})
        .needs_photo({});
}

QString subtype_of(const Range& range) {
    // Counts the characters after the point of the lowest value: "1.25" has two and picks the
    // third subtype, "10" has none and picks the first. The highest value is not looked at, so the
    // lowest must be written with all its decimals, three at most.
    return subtype_by_decimals[range.lowest.section('.', 1).size()];
}

} // namespace

Question Question::with(const Row& more) const {
    Question changed = *this;
    changed.members = merged(members, more);
    return changed;
}

// Sets the flag and the colours together, so that they agree: "red" gives "1" with red marked, and
// an empty text clears both.
Question Question::needs_comment(const QString& chosen) const {
    return with(
        {{"mandatory_comment_data", mandatory_for(chosen)}, {"is_mandatory_comment", chosen.isEmpty() ? "0" : "1"}});
}

Question Question::needs_photo(const QString& chosen) const {
    return with(
        {{"mandatory_photo_data", mandatory_for(chosen)}, {"is_mandatory_photo", chosen.isEmpty() ? "0" : "1"}});
}

Question Question::needs_job() const {
    return with({{"is_mandatory_pending_job", "1"}});
}

// Replaces the codes of an earlier call, whereas with_picture adds to them.
Question Question::proposes(const QStringList& codes) const {
    Question changed = *this;
    changed.tasks = codes;
    return changed;
}

Question Question::urgent() const {
    return with(priority("CAB85D31-19AD-E811-80D5-005056BE6D92", "O1", "Antes de volver a arrancar"));
}

Question Question::important() const {
    return with(priority("BBE0134D-19AD-E811-80D5-005056BE6D92", "O2", "En un mes"));
}

Question Question::with_picture(const QString& caption) const {
    Question changed = *this;
    changed.pictures << caption;
    return changed;
}

Question Question::with_document(const QString& code) const {
    Question changed = *this;
    changed.document = code;
    return changed;
}

// Comes after the calls that set the values and categories, since it copies the first answer's
// members as they are now. A question with a table changes only its screen, so the table must be
// there already.
Question Question::twice() const {
    if (!table.empty())
        return with(screen("DOBLE_D_TABLA"));
    return with(screen("DOBLE"))
        .with({{"answer_type_uid", double_answer},
               {"values_2", members["values_1"]},
               {"category_yellow_2", members["category_green_1"]},
               {"category_red_2", members["category_red_1"]}});
}

// Being dependant, it is tied to the nearest independent question before it in the section. The
// screen replaces one set earlier in the chain.
Question Question::when_red() const {
    Question changed = with(screen("SIMPLE_D"));
    changed.is_dependant = true;
    return changed;
}

Question information(const QString& text) {
    return question(text, plain_answer, {}).with({{"question_type_uid", information_type}});
}

// Yellow is replaced after choice() has listed the values, so "values_1" holds just OK and NO OK,
// and the corrected answer appears only as a category.
Question check(const QString& text) {
    return choice(text, {"OK"}, {}, {"NO OK"}).with(screen("TIPO_1")).with({{"category_yellow_1", ranges(corrected)}});
}

// The values are the green, yellow and red answers, in that order. Pending and N/A are put under
// blue and white for every choice, without being listed among the values.
Question choice(const QString& text, const QStringList& green, const QStringList& yellow, const QStringList& red) {
    return question(text, plain_answer, list_subtype)
        .with({{"values_1", ranges(green + yellow + red)},
               {"category_green_1", ranges(green)},
               {"category_yellow_1", ranges(yellow)},
               {"category_blue_1", ranges(pending)},
               {"category_red_1", ranges(red)},
               {"category_white_1", ranges({"N/A"})}});
}

// Only green gets a range, made of its two ends; the other colours stay empty.
Question measure(const QString& text, const Range& green) {
    return question(text, plain_answer, subtype_of(green))
        .with({{"category_green_1", ranges({green.lowest, green.highest})}});
}

// The green range depends on the answer to the question before, by the references in the table.
// The table needs at least one entry, and the first one decides the number of decimals for all.
Question by_table(const QString& text, const std::vector<std::pair<QString, Range>>& table) {
    Question made = question(text, table_answer, subtype_of(table.front().second)).with(screen("SIMPLE_D_TABLA"));
    made.table = table;
    made.is_dependant = true;
    return made;
}

// A choice in all but its type, with the part that is expected added to it.
Question scan(const QString& text, const QString& serial_number, const QString& item) {
    return choice(text, {"OK"}, {}, {"NO OK"})
        .with({{"question_type_uid", scan_type}, {"serial_number", serial_number}, {"item_description", item}});
}

Question date(const QString& text) {
    return question(text, date_answer, date_subtype);
}

Question free_text(const QString& text) {
    return question(text, text_answer, {});
}

// Wraps the whole list in a single object: OK and N/A become [{"rango": ["OK", "N/A"]}]. An empty
// list becomes an empty array, not an object with nothing in it.
QJsonArray ranges(const QStringList& values) {
    return values.isEmpty() ? QJsonArray() : QJsonArray{Row{{"rango", QJsonArray::fromStringList(values)}}};
}

const QMap<QString, QString>& screen_types() {
    // Built on the first call, so it is ready even for constants of other files that use it while
    // the program starts.
    static const QMap<QString, QString> uids{{"TIPO_1", "916D6665-15AD-E811-80D5-005056BE6D92"},
                                             {"SIMPLE", "1266C570-15AD-E811-80D5-005056BE6D92"},
                                             {"SIMPLE_D", "919A4B93-15AD-E811-80D5-005056BE6D92"},
                                             {"SIMPLE_D_TABLA", "75695A89-15AD-E811-80D5-005056BE6D92"},
                                             {"DOBLE", "4B49CA9B-15AD-E811-80D5-005056BE6D92"},
                                             {"DOBLE_D_TABLA", "CF949FA8-15AD-E811-80D5-005056BE6D92"}};
    return uids;
}
