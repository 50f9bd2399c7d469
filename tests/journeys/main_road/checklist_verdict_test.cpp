/*
 * Plays the road once, checks that the judges find nothing wrong with it, then spoils the server's
 * records one by one and expects the judges to name each spoiling in words. The judges' findings
 * are flattened into one list of texts, so a spoiling is recognised by its phrase alone, whichever
 * judge reports it. Nothing is restored between spoilings: they pile up on the same backend, and
 * their order is part of what is expected.
 */
#include "journeys/main_road/checklist_verdict.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/main_road.h"
#include "journeys/main_road/notice_task.h"
#include "journeys/main_road/whole_records.h"
#include "support/journey/capture.h"

#include <QPainter>

namespace {

using nlohmann::json;
using Checklist_Verdict = Main_Road;

/// Of the checklist's contents and of the notice, all that is wrong, and of each record of hers compared whole.
QStringList wrong(Test_Backend& backend) {
    Losses losses = judge_checklist_contents(backend);
    losses += Notice_Task::judge(backend);
    losses += Whole_Records::judge(backend);
    QStringList named;
    // Lost and doubled things are both maps from a kind to its texts; the kind is dropped here, as
    // the test compares only the texts.
    for (const auto& things : {losses.lost, losses.doubled})
        for (const auto& [kind, listed] : things)
            named += listed;
    return named;
}

/// A member that holds a list, whether the server keeps it as one or as its JSON text, with one colour's count set.
json with_count(const json& categories, const QString& colour, int number) {
    // Works on a copy, so the caller's value stays as it was. A colour that is not in the list
    // leaves every count unchanged.
    json list = categories.is_string() ? json::parse(categories.get<std::string>()) : categories;
    for (json& category : list)
        if (category.value("color", "") == colour.toStdString())
            category["number"] = number;
    // Goes back in the form in which it came, text for text and list for list, so that the count
    // is the only thing that differs.
    return categories.is_string() ? json(list.dump()) : list;
}

TEST_F(Checklist_Verdict, finds_each_value_counter_stroke_and_receipt_that_differs_from_what_she_did) {
    EXPECT_NO_THROW(technician.work());
    // Stops the test here if anything is wrong already, since a phrase found later could then come
    // from the road and not from the spoiling.
    ASSERT_THAT(wrong(backend), testing::IsEmpty()) << "the sound road is judged spoilt";

    const auto title_of_the_job = [&] {
        return backend.row("checklist_rows", "answer_row_uid", Job_Task::row)["answer_group_uid"];
    };
    // Each spoiling, and what the verdict then says.
    const std::vector<std::pair<QString, std::function<void()>>> spoilings{
        {"both readings of " + Safety_Round::coolant_pressure,
         [&] {
             // The first reading stays, so half of the answer is still there when it is judged.
             backend.change("checklist_rows", Safety_Round::coolant_pressure,
                            {{"answer_value_2", nullptr}, {"answer_category_2", nullptr}});
         }},
        {"the counters of the close: 5 of 6",
         [&] { backend.change("checklist_counters", Demo::safety.uid, {{"completed_question", 5}}); }},
        {"the counters of the close: 5 of 6, green=4 red=0",
         [&] {
             // The 5 completed questions of the spoiling before are still stored, which is why "5
             // of 6" stands in this phrase too.
             const json counter = backend.row("checklist_counters", "answer_header_uid", Demo::safety.uid);
             backend.change("checklist_counters", Demo::safety.uid,
                            {{"count_categories_data", with_count(counter["count_categories_data"], Colour::red, 0)}});
         }},
        {"the counters of the title " + title_of_the_job().get<QString>() + ": green=3 red=0",
         [&] {
             const json title = backend.row("checklist_title_counters", "answer_group_uid", title_of_the_job());
             backend.change("checklist_title_counters", title_of_the_job(),
                            {{"count_categories_data", with_count(title["count_categories_data"], Colour::red, 0)}});
         }},
        {"the signature that she drew, sent as another",
         [&] {
             // Hers, not the colleague's of the earlier visit.
             const json signature = backend.row("checklist_signatures", "user_name", Safety_Round::signer);
             QImage other(348, 174, QImage::Format_RGB32);
             other.fill(Qt::white);
             QPainter painter(&other);
             painter.setPen(QPen(Qt::black, 4));
             painter.drawLine(20, 150, 330, 20);
             // Painting must be over before the image is encoded below.
             painter.end();
             // Only the file behind the same uid is replaced; the signature's row is untouched, so
             // the picture itself must be compared.
             backend.set_file(signature["binary_uid"].get<QString>(), Samples::png(other));
         }},
        {"date_read sent \"2026-01-02 08:00:00.000\", not the moment that made it",
         [&] {
             for (const json& row : backend.rows("communications"))
                 if (row.value("user_uid", "") == Users::lucia.alias.toStdString() &&
                     QString::fromStdString(row.value("description", "")).startsWith(Notice_Task::notice))
                     backend.change("communications", row["communication_uid"],
                                    {{"date_read", "2026-01-02 08:00:00.000"}});
         }},
        {"a confirmation of the document 9999, which she never fetched",
         [&] {
             // Adds a row where the others alter one: a record too many must be told as well.
             backend.put("document_confirmations",
                         {{"apitoken_uid", "token"}, {"user_uid", Users::lucia.alias}, {"repository_id", 9999}});
         }},
    };
    for (const auto& [said, spoil] : spoilings) {
        SCOPED_TRACE(said.toStdString());
        spoil();
        // Judged afresh after each spoiling, with the earlier ones still named in the text; hence
        // the check is that the phrase is contained, not that it stands alone.
        const QString named = wrong(backend).join(" | ");
        EXPECT_TRUE(named.contains(said)) << named.toStdString();
    }
}

} // namespace
