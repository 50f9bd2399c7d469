/*
 * Plays the technician's whole day against the test server, expects the verdict on it to be sound,
 * then damages one thing at a time and expects the verdict to fail under the right kind. judged()
 * runs verdict() with its failures captured, and counted() and named() reduce the findings to maps
 * that compare whole. rewritten() and sent_otherwise() damage a server table or a body in the
 * journal and return a guard whose release undoes it. The tests of downloads work inside the day
 * instead, through hooks that run while the device still holds her data. Where damage is undone,
 * each round relies on the one before having left everything sound.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "db/dao.h"
#include "db/db_access.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/contents.h"
#include "journeys/main_road/desk_answers.h"
#include "journeys/main_road/download_verdict.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/main_road.h"
#include "journeys/main_road/maximo_refresh.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/user_change.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/rows/detector_rows.h"
#include "net/endpoints.h"
#include "platform/device.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest-spi.h>

namespace {

using nlohmann::json;
using Verdict = Main_Road;

/// The verdict, and whether it failed the test, which it is kept from doing.
std::pair<Losses, bool> judged(Test_Backend& backend) {
    // Both results are declared outside the block below, because they are read after the reporter
    // that fills the array has gone.
    testing::TestPartResultArray failures;
    Losses losses;
    {
        // While this reporter lives, failures raised on the current thread go into the array and
        // not to the running test, so a verdict that fails as hoped leaves the test green. The
        // block ends the reporter's life before the return; if it lived on, the caller's own
        // expectations would be swallowed too.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        losses = verdict(backend);
    }
    // The flag is returned beside the losses because a verdict can fail without naming any: the
    // scenario of the justification kept by the change of user expects exactly that, both maps
    // empty and the test failed.
    return {losses, failures.size() > 0};
}

/// Of each kind, how many things.
std::map<QString, int> counted(const std::map<QString, QStringList>& things) {
    // Walks the fixed list of kinds and not the map's own keys, so that a kind without findings is
    // present as 0 and two results can be compared whole. With two lines under "photos" and
    // nothing else, photos is 2 and the other kinds are 0; counted({}) is therefore the all-zero
    // start of every expectation. A key outside Losses::kinds does not reach the result.
    std::map<QString, int> counts;
    for (const QString& kind : Losses::kinds)
        counts[kind] = things.contains(kind) ? int(things.at(kind).size()) : 0;
    return counts;
}

/// Of each kind, whether anything: a thing lost may be told both by the judge of its kind and by the comparison of its
/// record whole.
std::map<QString, bool> named(const std::map<QString, QStringList>& things) {
    std::map<QString, bool> kinds;
    // Going through counted() gives an entry for each kind, false where nothing was found, so the
    // result has the same keys as the expectation built from the other overload.
    for (const auto& [kind, count] : counted(things))
        kinds[kind] = count > 0;
    return kinds;
}

// The same reduction for expected counts: an expectation of 1 and a verdict that tells 3 things of
// a kind both become true. It keeps the keys that it is given, so the map has to start from
// counted({}) to match the other overload key by key.
std::map<QString, bool> named(const std::map<QString, int>& counts) {
    std::map<QString, bool> kinds;
    for (const auto& [kind, count] : counts)
        kinds[kind] = count > 0;
    return kinds;
}

/// The server makes a second of the first row of the table whose member has that value, under another key.
std::function<void(Test_Backend&)> twice(const QString& table, const char* key, const char* member, const json& value) {
    // The table and the value are captured by copy, so the function can wait in a list of
    // scenarios. The key and the member stay plain pointers, which holds as long as they are given
    // as string literals.
    return [=](Test_Backend& backend) {
        for (json row : backend.rows(table)) {
            // A row without the member counts as null here, so it is passed over for any value
            // other than null.
            if (row.value(member, json()) != value)
                continue;
            // The loop variable is a copy, so the original row stays as it was and the put adds a
            // second one beside it. dump() writes the old key as JSON, with its quotes: the key A1
            // becomes: copy of "A1". The return after the first match keeps it to one copy, on
            // which the expected count of 1 rests.
            row[key] = "copy of " + row[key].dump();
            backend.put(table, row);
            return;
        }
        // Reached when no row matched. Without this failure a scenario that changed nothing would
        // be blamed on the verdict for not noticing it.
        FAIL() << "The server has no such row in " << table.toStdString();
    };
}

/// As Maximo does, and as the stand-in expects of whoever changes a job's attachment: the job changes with it, so
/// that a device that downloaded it earlier rightly holds it as it was.
void change_the_jobs_of_attachments(Test_Backend& backend, const std::function<bool(const json&)>& which) {
    // An attachment names its job by ownerid, which is the job's ticketuid, while a change is
    // addressed by ticketid; the job's row is looked up to get from one to the other. The change
    // itself carries no members: what counts is that the job is changed, not what is in it.
    for (const json& attachment : backend.rows("job_attachments"))
        if (which(attachment))
            backend.change("pending_jobs", backend.row("pending_jobs", "ticketuid", attachment["ownerid"])["ticketid"],
                           json::object());
}

TEST_F(Verdict, names_what_the_server_has_twice_or_lacks_under_its_kind) {
    EXPECT_NO_THROW(technician.work());
    // The rounds below read a failed verdict as proof that the damage was noticed, which means
    // something only if the verdict passes on the undamaged day. Hence an ASSERT, which ends the
    // test here when the day itself is not sound.
    ASSERT_FALSE(judged(backend).second) << "the sound road is judged spoilt";
    struct Spoiling {
        QString kind;
        // True where the damage leaves a second copy on the server, false where it alters what is
        // there. It chooses which of the two expected maps the round raises.
        bool doubles;
        std::function<void(Test_Backend&)> spoil;
    };
    const std::vector<Spoiling> spoilings{
        // An answer sent again under a new key: the server has two answers to one question of her checklist.
        {"answers", true, twice("checklist_rows", "answer_row_uid", "answer_row_uid", Demo::emergency_stop)},
        {"photos", true,
         twice("checklist_photos", "answer_row_photo_uid", "answer_row_photo_name",
               Safety_Round::photos[0].name + ".jpg")},
        {"signatures", true,
         twice("checklist_signatures", "answer_header_signature_uid", "user_name", Safety_Round::signer)},
        {"jobs", true, twice("pending_jobs", "ticketid", "description", Job_Task::description)},
        {"jobs", true,
         [](Test_Backend& backend) {
             // twice() returns a function, called here at once. The copy keeps the file name and
             // the owner of the original, so the predicate below matches both, and both lead to
             // the same job.
             twice("job_attachments", "docinfoid", "filename", Job_Task::photo.name + ".jpg")(backend);
             change_the_jobs_of_attachments(backend, [](const json& attachment) {
                 return attachment["filename"] == Job_Task::photo.name + ".jpg";
             });
         }},
        {"jobs", false,
         [](Test_Backend& backend) {
             // The job's row stays and its note alone is replaced: content other than expected is
             // told as lost, not as doubled.
             backend.change("pending_jobs", "1006", {{"description_longdescription", Conflict_Task::note}});
         }},
        {"reports", true,
         twice("oc_reports", "report_header_uid", "report_header_explanation", Operation_Round::explanation)},
        {"reports", true, twice("oc_report_photos", "binary_uid", "report_row_uid", Disabled_Report::step_uid)},
        {"requests", true, twice("sat_requests", "report_uid", "title", Support_Tasks::request.title)},
        {"incidents", true, twice("sn_incidents", "incident_id", "short_description", Support_Tasks::incident.summary)},
        {"answers", false,
         [](Test_Backend& backend) {
             backend.change("checklist_rows", Demo::emergency_stop, {{"answer_value_1", "NO OK"}});
         }},
        {"reports", false,
         [](Test_Backend& backend) {
             backend.change("oc_report_rows", Disabled_Report::step_uid, {{"report_row_accomplished", false}});
         }},
        {"incidents", false,
         [](Test_Backend& backend) {
             // The damage is to the user's row and not to the incident's, yet it is expected under
             // "incidents", the kind to which the phone belongs. The alias finds the user, but the
             // change is addressed by the row's own key.
             const json user = backend.row("users", "AliasUsuario", Users::lucia.alias);
             backend.change("users", user["_upn"], {{"TelefonoServNow", "000"}});
         }},
        // Sent again under a new key: a step, and the link of the checklist's job to its row.
        {"reports", true,
         [](Test_Backend& backend) {
             // A step names its group and a group names its report, so reaching a step of her
             // report takes two lookups: from the explanation to the report, then from the report
             // to a group of it.
             const json report = backend.row("oc_reports", "report_header_explanation", Operation_Round::explanation);
             const json group = backend.row("oc_report_groups", "report_header_uid", report["report_header_uid"]);
             twice("oc_report_rows", "report_row_uid", "report_group_uid", group["report_group_uid"])(backend);
         }},
        {"jobs", true, twice("checklist_job_links", "row_pending_jobs_uid", "row_Uid", Job_Task::row)},
    };
    // Nothing is undone in this test, so the damage piles up and the expectations with it; the
    // maps are declared outside the loop for that reason. After the last round doubled holds 3 for
    // "jobs" (the job, its attachment and the link) and 3 for "reports" (the report, a picture and
    // a step), while lost has "jobs", "answers", "reports" and "incidents" at 1 each.
    std::map<QString, int> lost = counted({}), doubled = counted({});
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE((spoiling.doubles ? "doubled " : "lost ") + spoiling.kind.toStdString());
        spoiling.spoil(backend);
        // The conditional yields one of the two maps itself and not a copy, so the increment stays
        // for the rounds that follow.
        ++(spoiling.doubles ? doubled : lost)[spoiling.kind];
        const auto [losses, failed] = judged(backend);
        EXPECT_TRUE(failed);
        EXPECT_EQ(named(losses.lost), named(lost)) << losses.to_json().dump();
        // Copies are compared by number, where losses are compared by presence: each copy has to
        // be told once and under one kind, so a copy told twice would fail here.
        EXPECT_EQ(counted(losses.doubled), doubled) << losses.to_json().dump();
    }
}

/// The rows of a table whose members pass through the change, the others as they were; the table as it was, once the
/// result is dropped.
std::shared_ptr<void> rewritten(Test_Backend& backend, const QString& table, const std::function<bool(json&)>& change) {
    // Taken before the table is cleared, this copy serves both as the source of the rows to
    // rewrite and as what the undo puts back.
    const json before = backend.rows(table);
    backend.clear(table);
    bool changed = false;
    for (json row : before) {
        // The change is offered to one row after another until one accepts it; from then on the &&
        // cuts the call short. With rows A, B and C, of which B and C would qualify, B alone is
        // altered. A change that answers false has to leave its row as it was, because the row is
        // stored again either way.
        changed = (!changed && change(row)) || changed;
        backend.put(table, row);
    }
    EXPECT_TRUE(changed) << "nothing to spoil in " << table.toStdString();
    // A shared_ptr to nothing still runs its deleter when its last owner goes, which makes it a
    // guard for the undo; a unique_ptr would not call its deleter for null. The server is captured
    // by reference and has to outlive the guard, while the table's name and the rows are copies.
    return std::shared_ptr<void>(nullptr, [&backend, table, before](void*) {
        backend.clear(table);
        for (const json& row : before)
            backend.put(table, row);
    });
}

/// A label's page with those texts, one under another.
QByteArray label_page(const QStringList& texts) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The painter and the writer live in a block of their own because the PDF is completed as
        // they are destroyed, the painter first. Reading the buffer before that would give an
        // unfinished document.
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        painter.setFont(QFont("Helvetica", 12));
        // The texts stand 400 units apart: the first on a baseline at 400, the second at 800, the
        // fifth at 2000. At the writer's default resolution of 1200 units to the inch a 12-point
        // font is about 200 units high, so the lines do not run into each other.
        for (int line = 0; line < texts.size(); ++line)
            painter.drawText(QPointF(200, 400 * (line + 1)), texts[line]);
    }
    return pdf.data();
}

TEST_F(Verdict, reads_the_contents_of_what_reaches_the_server_and_counts_every_send) {
    EXPECT_NO_THROW(technician.work());
    ASSERT_FALSE(judged(backend).second) << "the sound road is judged spoilt";
    struct Spoiling {
        QString name;
        QString kind; ///< of the thing spoilt, or none where only the test fails
        // False throughout this list; the one doubled send of this test is made and judged on its
        // own after the loop.
        bool doubles;
        /// Spoils, and gives what puts it right again.
        std::function<std::shared_ptr<void>(Test_Backend&)> spoil;
    };
    const std::vector<Spoiling> spoilings{
        {"a photo of her checklist kept with its colours spoilt", "photos", false,
         [](Test_Backend& backend) {
             // The server keeps a photo's row apart from its file: the row gives the uid, and the
             // file is read and replaced under it.
             QString uid;
             for (const json& photo : backend.rows("checklist_photos"))
                 if (photo.value("answer_row_photo_name", json("")) == json(Safety_Round::photos[0].name + ".jpg"))
                     uid = photo.value("answer_row_photo_uid", json("")).get<QString>();
             const QByteArray before = backend.file(uid);
             QImage picture = QImage::fromData(before, "JPEG");
             // The picture is inverted and encoded again at the device's own quality, so it
             // remains a JPEG that decodes and has the same width and height. A check of presence,
             // of decoding or of dimensions would pass it; its pixels alone give it away.
             picture.invertPixels();
             QBuffer file;
             file.open(QIODevice::WriteOnly);
             picture.save(&file, "JPEG", App_Config::qualityPhoto);
             backend.set_file(uid, file.data());
             // Puts back the saved bytes. Inverting a second time would not restore them, since
             // JPEG loses detail at every encoding.
             return std::shared_ptr<void>(nullptr, [&backend, uid, before](void*) { backend.set_file(uid, before); });
         }},
        {"the risk and the stop swapped in the request's mail", "requests", false,
         [](Test_Backend& backend) {
             return rewritten(backend, "sat_mails", [](json& mail) {
                 QString body = mail["body"].get<QString>();
                 const QString risk = "Seguridad:</b></li></td>\n    <td>", stop = "Parada:</b></li></td>\n    <td>";
                 // Each position is that of the first character after the caption and its table
                 // markup, where the value begins; two characters are taken as the value.
                 const qsizetype at_risk = body.indexOf(risk) + risk.size(), at_stop = body.indexOf(stop) + stop.size();
                 const QString risk_value = body.mid(at_risk, 2), stop_value = body.mid(at_stop, 2);
                 // Both values are two characters long, so replacing the one does not shift the
                 // position found for the other, whichever stands first in the body.
                 body.replace(at_stop, 2, risk_value).replace(at_risk, 2, stop_value);
                 mail["body"] = body;
                 // Two equal values swapped leave the body as it was. Such a mail answers false,
                 // and the next one is tried.
                 return risk_value != stop_value;
             });
         }},
        {"the request's mail dated otherwise than the server dated the request", "requests", false,
         [](Test_Backend& backend) {
             return rewritten(backend, "sat_mails", [](json& mail) {
                 QString body = mail["body"].get<QString>();
                 const QString caption = "Fecha:</b></li></td>\n    <td>";
                 const qsizetype at = body.indexOf(caption);
                 // A mail without the caption is handed back untouched, so that the search goes on
                 // to one that has a date.
                 if (at < 0)
                     return false;
                 // The pattern serves for its length alone: 10 characters of date, a space and 8
                 // of time make 19, as many as the false date written over them. The rest of the
                 // mail therefore stays in place.
                 mail["body"] =
                     body.replace(at + caption.size(), QString("dd/MM/yyyy HH:mm:ss").size(), "01/01/2000 00:00:00");
                 return true;
             });
         }},
        {"the results mail without the detector's file", "reports", false,
         [](Test_Backend& backend) {
             return rewritten(backend, "oc_ppe_mails", [](json& mail) {
                 json& files = mail["files"];
                 // The number of files before and after tells whether one with that prefix was
                 // there. A mail that had none keeps all its files and answers false.
                 const auto before = files.size();
                 files.erase(std::remove_if(files.begin(), files.end(),
                                            [](const json& file) {
                                                return file["name"].get<QString>().startsWith("ResultsFromTensor_");
                                            }),
                             files.end());
                 return files.size() != before;
             });
         }},
        {"the turbine left out of an equipment mail", "reports", false,
         [](Test_Backend& backend) {
             // The turbine's name is looked up from the report before the mails are rewritten, so
             // the change only needs to carry the finished text.
             const json report = backend.row("oc_reports", "report_header_explanation", Operation_Round::explanation);
             const QString turbine =
                 backend.row("machines", "machine_uid", report["machine_uid"])["machine_txt"].get<QString>();
             return rewritten(backend, "oc_ppe_mails", [turbine](json& mail) {
                 const QString body = mail["email_body"].get<QString>();
                 // QString::remove takes out every occurrence, so the name is not left standing
                 // elsewhere in the mail. It works on a copy, and the untouched body then tells
                 // whether the name had been there at all.
                 mail["email_body"] = QString(body).remove(turbine);
                 return body.contains(turbine);
             });
         }},
        {"the job sent with no priority", "jobs", false,
         [](Test_Backend& backend) {
             return rewritten(backend, "pending_jobs", [](json& job) {
                 if (!job.contains("_created_from"))
                     return false;
                 // The member stays and holds null, which is how a job sent without a value looks,
                 // as opposed to one whose row lacks the column.
                 job["reportedpriority"] = nullptr;
                 return true;
             });
         }},
        {"a receipt of a communication that her device took, never sent", "notices", false,
         [](Test_Backend& backend) {
             return rewritten(backend, "communications", [](json& communication) {
                 if (communication.value("communication_uid", QString()) != "COM-lferrer-1")
                     return false;
                 // The flag and its date are reset together, so the row looks as one for which no
                 // receipt arrived, and not like a receipt with half its data.
                 communication["sent_notify"] = 0;
                 communication["date_notify"] = nullptr;
                 return true;
             });
         }},
        {"the note on the leaking fitting, which Maximo took, never there", "jobs", false,
         [](Test_Backend& backend) {
             return rewritten(backend, "pending_jobs", [](json& job) {
                 // The job is found by the end of its note, where her text stands. The note
                 // written in its place lacks that text, so the job is still there with a note but
                 // without what she added.
                 if (!job.value("description_longdescription", QString()).endsWith(Conflict_Task::fitting_note))
                     return false;
                 job["description_longdescription"] = "Fuga visible en la base del racor.";
                 return true;
             });
         }},
        {"her justification kept by the change of user", "", false,
         [](Test_Backend&) {
             // This damage is to the device's own database, and the server given as parameter goes
             // unused. The scenario has an empty kind: the verdict has to fail without any loss or
             // double to name.
             SQLiteConnection& instructions = database(App_Config::DB_Instructions);
             instructions.Execute("INSERT INTO DO_DS_Verification (kel_ds_verification_uid, justification) VALUES "
                                  "('kept', ?)",
                                  Operation_Round::justification);
             return std::shared_ptr<void>(nullptr, [&instructions](void*) {
                 instructions.Execute("DELETE FROM DO_DS_Verification WHERE kel_ds_verification_uid = 'kept'");
             });
         }},
    };
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.name.toStdString());
        // Here the damage is undone after each round, so the expectations start again from zero,
        // unlike those of the first test. For the scenario with an empty kind both maps stay all
        // zero.
        std::map<QString, int> lost = counted({}), doubled = counted({});
        if (!spoiling.kind.isEmpty())
            ++(spoiling.doubles ? doubled : lost)[spoiling.kind];
        {
            // The guard has to be held under a name until the end of the block. If the result were
            // dropped on this line, the damage would be undone before the verdict had looked at
            // it.
            const auto undo = spoiling.spoil(backend);
            const auto [losses, failed] = judged(backend);
            EXPECT_TRUE(failed);
            EXPECT_EQ(named(losses.lost), named(lost)) << losses.to_json().dump();
            EXPECT_EQ(counted(losses.doubled), doubled) << losses.to_json().dump();
        }
        // By now the block has closed and the guard has put things right. Judging again in each
        // round shows which undo left something behind, before the next scenario is blamed for it.
        EXPECT_FALSE(judged(backend).second) << "not put right again";
    }

    // The incident's file sent once more: the server keeps one row for it, and its journal has both sends.
    const std::vector<Received_Request> sent = backend.requests(Server_Config::SN_Attachment);
    // The count of one double at the end rests on there having been a single send so far, and
    // front() needs at least one.
    ASSERT_EQ(sent.size(), 1u);
    // The same body goes to the same path a second time, from the test's client and not from the
    // device. If the server refused it there would be nothing to count, hence the ASSERT.
    ASSERT_TRUE(backend.connection().post(sent.front().path, sent.front().body, sent.front().headers));
    // With the headers of the device's own send, which the test's client adds to.
    backend.rewrite_request(int(backend.requests().size()) - 1, sent.front().headers);
    const auto [losses, failed] = judged(backend);
    EXPECT_TRUE(failed);
    // A repeated send takes nothing away, so it must not be told as a loss of any kind along with
    // the double.
    EXPECT_EQ(counted(losses.lost), counted({})) << losses.to_json().dump();
    EXPECT_EQ(counted(losses.doubled)["incidents"], 1) << losses.to_json().dump();
}

/// Addresses from the server as they stand, the separator inside one among them, sent as one text or as a list.
TEST(Verdict_Rules, addresses_match_in_any_order_as_the_server_reads_them) {
    // One address holds the separator itself, one is empty and one has an escaped character whose
    // semicolon is a separator too. The cases that have to match leave the empty one out, so it
    // counts as no address.
    const QStringList expected{"jefe.parque@torvale.example", "O'Brien; DROP TABLE x; --", "", "a&amp;b"};
    // The rule reads the two forms differently. Sent as one text, the address with semicolons
    // inside has to be recognised whole, wherever it stands. Sent as a list, each element is one
    // address, so the same address cut into three elements does not match, though joining them
    // with the separator would give it back.
    const Record_Check::Rule rule = Record_Check::addresses(expected, ";");
    const struct {
        const char* what;
        json sent;
        bool matches;
    } cases[]{
        {"as listed", "jefe.parque@torvale.example;O'Brien; DROP TABLE x; --;a&amp;b", true},
        {"in another order", "a&amp;b;O'Brien; DROP TABLE x; --;jefe.parque@torvale.example", true},
        {"as a list", json::array({"a&amp;b", "jefe.parque@torvale.example", "O'Brien; DROP TABLE x; --"}), true},
        {"one left out", "jefe.parque@torvale.example;a&amp;b", false},
        {"one twice", "jefe.parque@torvale.example;jefe.parque@torvale.example;O'Brien; DROP TABLE x; --;a&amp;b",
         false},
        {"one changed", "jefe.parque@torvale.example;O'Brien; DROP TABLE y; --;a&amp;b", false},
        {"a list with one cut at the separator",
         json::array({"a&amp;b", "jefe.parque@torvale.example", "O'Brien", " DROP TABLE x", " --"}), false},
        {"nothing", "", false},
    };
    // The rule answers with an empty text when what was sent is as expected, and otherwise with a
    // text that says what differs; the message prints it for the case that went wrong.
    for (const auto& [what, sent, matches] : cases)
        EXPECT_EQ(rule(sent).isEmpty(), matches) << what << ": " << rule(sent).toStdString();
}

TEST(Verdict_Label, reads_each_text_of_the_label_from_its_pdf) {
    const PDF_Print expected{.Agent_Name = "Ferrer, Lucía (LFERRER)",
                             .Wind_Farm_And_Machine = "Alto del Viento   A-01",
                             .Header_Name_And_Status = "Consignación de media tensión: En descargo",
                             .Step_Index_And_Header_Description =
                                 "Procedimiento de consignación de media tensión (2/5)",
                             .Print_Date = "10/3/26 10:04"};
    // The same five texts that the expected label has, by index, so that the loop below can
    // replace each of them on the page while the expectation stays as it is.
    const QStringList texts{expected.Agent_Name, expected.Wind_Farm_And_Machine, expected.Header_Name_And_Status,
                            expected.Step_Index_And_Header_Description, expected.Print_Date};
    EXPECT_TRUE(Contents::label_texts(expected, label_page(texts)).empty());
    // One text is replaced in each round and the other four stay. Exactly one loss is required, so
    // a wrong text must neither go unseen nor drag the sound ones with it.
    for (int left_out = 0; left_out < texts.size(); ++left_out) {
        QStringList spoilt = texts;
        spoilt[left_out] = "Otro texto";
        const Losses losses = Contents::label_texts(expected, label_page(spoilt));
        EXPECT_EQ(losses.lost_count(), 1) << texts[left_out].toStdString() << ' ' << losses.to_json().dump();
    }
    // Without a page there is a single loss, and not one for each of the five texts that cannot be
    // read.
    EXPECT_EQ(Contents::label_texts(expected, {}).lost_count(), 1) << "no page";
}

} // namespace

namespace {

/// Before the hand-over: a sound device, then one that lacks a row that the server served her, in a table of each way
/// of downloading, which fails the day.
TEST_F(Verdict, finds_a_downloaded_row_that_the_device_lacks_naming_its_table) {
    struct Spoiling {
        QString file, table;
        bool whole_table = false; ///< every row dropped, and the table marked as never downloaded
        QString which = {};       ///< the row dropped, when not the last stored
    };
    const std::vector<Spoiling> spoilings{
        {App_Config::DB_KEL, "DO_KEL_machine"},
        {App_Config::DB_KEL, "DO_KEL_subsystem_template"},   // asked for whole each time
        {App_Config::DB_KEL, "DO_Debug_Handler"},            // served whole, with no mark
        {App_Config::DB_KEL, "DO_KEL_machine_repository"},   // asked for once the documents are listed
        {App_Config::DB_Instructions, "DO_OC_Template_Row"}, // asked for once the templates are known
        {App_Config::DB_KEL, "DO_KEL_system_alarm", true},
        {Shared::READ_DB_NAME, "DO_Responsable"},             // a domain of Maximo's
        {Shared::READ_DB_NAME, "DO_Mates"},                   // a list of her person's
        {Shared::READ_DB_NAME, "DO_Pending_Materials", false, // with the jobs, of one that the device holds
         "SELECT MIN(rowid) FROM DO_Pending_Materials WHERE Ticketid IN (SELECT Ticketid FROM DO_Pending)"},
        {App_Config::DB_KEL, "DO_Tables_Page"}, // the page sizes
    };
    // Both lists are filled inside the hook, in the middle of the day, and judged once work() has
    // returned. An ASSERT inside the lambda would leave the lambda alone and let the day go on.
    QStringList sound;
    std::vector<QStringList> spoilt;
    technician.before_hand_over = [&] {
        sound = Download_Verdict::missing_rows(backend);
        for (const Spoiling& spoiling : spoilings) {
            SQLiteConnection& db = database(spoiling.file);
            // Read before any damage, since the scenario of the whole table overwrites the mark.
            // It is written back in every round, also where it did not change.
            const QString mark = DAO::Get_Changed_At_By_Table_Name(spoiling.table);
            const QString last = spoiling.which.isEmpty() ? "SELECT MAX(rowid) FROM " + spoiling.table : spoiling.which;
            // Empty for a whole table, so that the two statements below take all its rows.
            // Otherwise it picks one, as in: WHERE rowid = (SELECT MAX(rowid) FROM
            // DO_KEL_machine). Both statements use the same condition, which makes the copy hold
            // exactly what is deleted.
            const QString dropped = spoiling.whole_table ? "" : " WHERE rowid = (" + last + ")";
            // The rows are set aside before the deletion, in a temporary table that belongs to
            // this connection; the same connection has to bring them back.
            db.Execute("CREATE TEMP TABLE dropped AS SELECT * FROM " + spoiling.table + dropped);
            db.Execute("DELETE FROM " + spoiling.table + dropped);
            if (spoiling.whole_table)
                DAO::Set_Changed_At_By_Table_Name(spoiling.table, DAO::never_synchronised);
            spoilt.push_back(Download_Verdict::missing_rows(backend));
            // In the last round the device's state is also taken for the day's verdict while the
            // row is still missing. By then the earlier tables are whole again, so the verdict at
            // the end of the test has this one table to complain of. Taking it after the row is
            // back would leave the day sound.
            if (&spoiling == &spoilings.back())
                Download_Verdict::take(backend);
            // The copy was made with SELECT * from this very table, so its columns stand in the
            // same order and the rows go back without naming them.
            db.Execute("INSERT INTO " + spoiling.table + " SELECT * FROM temp.dropped");
            db.Execute("DROP TABLE temp.dropped");
            DAO::Set_Changed_At_By_Table_Name(spoiling.table, mark);
        }
    };
    EXPECT_NO_THROW(technician.work());
    EXPECT_THAT(sound, testing::IsEmpty());
    // The loop below reads both lists by one index. If the hook did not run, or stopped part of
    // the way, the lists differ in length and the test ends here.
    ASSERT_EQ(spoilt.size(), spoilings.size());
    for (size_t at = 0; at < spoilings.size(); ++at) {
        SCOPED_TRACE(spoilings[at].table.toStdString());
        // A table emptied and marked as never downloaded has its mark found too.
        EXPECT_EQ(spoilt[at].size(), spoilings[at].whole_table ? 2 : 1) << spoilt[at].join('\n').toStdString();
        // A finding opens with the table's name. For one dropped row the number follows, as in
        // "DO_KEL_machine: 1 of the "; for an emptied table the wording after the colon is left
        // open, as its number depends on the data.
        const QString named = spoilings[at].table + (spoilings[at].whole_table ? ": " : ": 1 of the ");
        EXPECT_TRUE(!spoilt[at].isEmpty() && spoilt[at].front().startsWith(named))
            << spoilt[at].join('\n').toStdString();
    }
    const auto [losses, failed] = judged(backend);
    EXPECT_TRUE(failed);
    // The count is exactly one, that of the last scenario's table, whose row was absent when the
    // state was taken. The tables damaged before it had been restored and must not show.
    std::map<QString, int> lost = counted({});
    ++lost["downloads"];
    EXPECT_EQ(counted(losses.lost), lost) << losses.to_json().dump();
}

/// A download after her uploads takes the marks of the report tables past her report, and she then throws it away from
/// the sent tab: the device rightly keeps nothing of it, though the server still serves it her. A sent report that the
/// device lost is still found.
TEST_F(Verdict, passes_over_the_report_that_she_threw_away_and_finds_a_sent_one_lost) {
    const std::map<QString, QString> report_tables{{"DO_OC_Report_Group", "oc_report_groups"},
                                                   {"DO_OC_Report_Row", "oc_report_rows"},
                                                   {"DO_OC_Report_Row_Photo", "oc_report_photos"}};
    QStringList thrown_away, lost;
    // The progress hook may be called many times in the day; this flag limits the look to one, and
    // shows afterwards whether it took place at all.
    bool looked = false;
    // Her checklist's answers may still be on their way, and the header that they change with them: only the report's
    // tables are judged here. The day's own verdict judges every table once all her work has gone.
    const auto of_the_reports = [](QStringList found) {
        // The list is taken by value, so the filtering leaves the caller's findings alone. Every
        // finding begins with its table's name, which is what the prefix is compared with.
        found.removeIf([](const QString& line) { return !line.startsWith("DO_OC_Report_"); });
        return found;
    };
    // As soon as she has thrown her report away: a later download may bring it back whole.
    technician.on_progress = [&] {
        // Two signs have to agree before the look: the diary tells of the throwing away, and the
        // device no longer has a report of hers. While either is missing the hook returns, and the
        // next call asks again.
        if (looked || !technician.diary().contains("throw the sent report away") || Operation_Round::the_report())
            return;
        // Set ahead of the work below, which may leave the lambda early at its ASSERT; a later
        // call must not start again on a device that is already changed.
        looked = true;
        for (const auto& [table, on_server] : report_tables) {
            QString newest;
            // The moments are compared as text, which follows the order of time as long as they
            // are written in one format that begins with the year. A row without a moment counts
            // as an empty text, the smallest of all.
            for (const json& row : backend.rows(on_server))
                newest = std::max(newest, row.value("changed_at", QString()));
            // With the mark at the newest change on the server, the device claims to have
            // everything up to there, her report included. Its rows would then count as missing if
            // the comparison did not know that she threw it away.
            DAO::Set_Changed_At_By_Table_Name(table, newest);
        }
        thrown_away = of_the_reports(Download_Verdict::missing_rows(backend));

        // Her own report is gone by now, so a finished header that is still here belongs to an
        // earlier day. When there are several, the last one read is used.
        QString sent;
        for (const DO_OC_Report_Header& header : DAO_OC_Report_Header::Select_Report_Headers())
            if (header.finished())
                sent = header.report_header_uid;
        ASSERT_FALSE(sent.isEmpty()) << "no sent report of an earlier day";
        // The groups go while their header stays, so the device still claims the report but lacks
        // part of it. They are not put back, and this test does not judge the day afterwards.
        database(App_Config::DB_Instructions)
            .Execute("DELETE FROM DO_OC_Report_Group WHERE report_header_uid = ?", sent);
        lost = of_the_reports(Download_Verdict::missing_rows(backend));
    };
    EXPECT_NO_THROW(technician.work());
    ASSERT_TRUE(looked) << "she kept her report";
    EXPECT_THAT(thrown_away, testing::IsEmpty());
    // One line for the table, however many groups were dropped, and none for the steps below them,
    // which the device still holds.
    ASSERT_EQ(lost.size(), 1) << lost.join('\n').toStdString();
    EXPECT_TRUE(lost.front().startsWith("DO_OC_Report_Group: ")) << lost.front().toStdString();
}

/// Once the server has taken her closed checklist, the device takes it off with the links of its rows, whether or not a
/// download had brought them first, and the server may serve them still: their absence is no loss. A link that the
/// device lacks elsewhere, to an operation's step, is still found.
TEST_F(Verdict, passes_over_the_links_of_a_closed_checklist_that_left_the_device_and_finds_another_link_lost) {
    struct Spoiling {
        const char* what;
        QString links; ///< which of the device's links are dropped
        // Whether the missing links have to be found: false for those that left with the closed
        // checklist, true for the link of the operation's step.
        bool named;
    };
    QStringList closed_links;
    // The pointers lead into the list of scenarios below, which is const and lives until the end
    // of the test, so they are still good when the findings are judged after the day.
    std::vector<std::pair<const Spoiling*, QStringList>> found;
    const std::vector<Spoiling> spoilings{
        {"the links of her closed checklist", "row_pending_jobs_uid IN (SELECT uid FROM temp.closed_links)", false},
        {"the link of an operation's step", "relation_Origin = 'OC'", true},
    };
    // Gives an empty text for a member that is absent, null or of another type, so that the rows
    // of the server can be compared without asking each time.
    const auto text = [](const json& row, const char* member) {
        const json value = row.value(member, json());
        return value.is_string() ? value.get<QString>() : QString();
    };
    technician.before_hand_over = [&] {
        SQLiteConnection& db = database(App_Config::DB_KEL);
        QSet<QString> closed;
        // Closed means any status other than open. From the closed checklists the search goes on
        // to their rows and from those to the links, since a link names the row and not the
        // checklist.
        for (const json& checklist : backend.rows("checklists"))
            if (text(checklist, "answer_header_status_uid") != Shared::Answer_Header_Status_Uid_Abierto)
                closed << text(checklist, "answer_header_uid");
        QSet<QString> rows;
        for (const json& row : backend.rows("checklist_rows"))
            if (closed.contains(text(row, "answer_header_uid")))
                rows << text(row, "answer_row_uid");
        // The uids come from the server, but the condition that drops the links runs in the
        // device's database; a temporary table lets the DELETE select by them.
        db.Execute("CREATE TEMP TABLE closed_links (uid TEXT)");
        for (const json& link : backend.rows("checklist_job_links"))
            if (rows.contains(text(link, "row_Uid"))) {
                closed_links << text(link, "row_pending_jobs_uid");
                db.Execute("INSERT INTO temp.closed_links VALUES (?)", closed_links.back());
            }
        for (const Spoiling& spoiling : spoilings) {
            // One text serves both statements, after SELECT * and after DELETE, so what is set
            // aside and what is dropped cannot differ.
            const QString dropped = " FROM DO_Row_Pending_Job WHERE " + spoiling.links;
            db.Execute("CREATE TEMP TABLE dropped AS SELECT *" + dropped);
            db.Execute("DELETE" + dropped);
            found.emplace_back(&spoiling, Download_Verdict::missing_rows(backend));
            db.Execute("INSERT INTO DO_Row_Pending_Job SELECT * FROM temp.dropped");
            db.Execute("DROP TABLE temp.dropped");
        }
        db.Execute("DROP TABLE temp.closed_links");
    };
    EXPECT_NO_THROW(technician.work());
    // The first scenario expects no finding, which would prove nothing if the server had no link
    // of a closed checklist to serve. This list was filled from the server's rows and shows that
    // it has.
    EXPECT_FALSE(closed_links.isEmpty()) << "no checklist of hers with a job on its rows was closed";
    ASSERT_EQ(found.size(), spoilings.size());
    for (const auto& [spoiling, missing] : found) {
        SCOPED_TRACE(spoiling->what);
        if (!spoiling->named) {
            EXPECT_THAT(missing, testing::IsEmpty());
            continue;
        }
        // One link type was dropped, so one line is expected. The ASSERT also guards front() below
        // against an empty list.
        ASSERT_EQ(missing.size(), 1) << missing.join('\n').toStdString();
        EXPECT_TRUE(missing.front().startsWith("DO_Row_Pending_Job: 1 of the ")) << missing.front().toStdString();
    }
}

} // namespace

namespace {

/// The moment an hour later, as a wrong zone would write it, in the format that it came in.
json an_hour_later(const json& value) {
    const QString text = value.get<QString>();
    // The whole text has to fit a pattern, so the one with milliseconds is tried first and fails
    // on a moment without them. "2026-03-10 10:04:00" is read by the second and comes back as
    // "2026-03-10 11:04:00", in the pattern that it came in: the hour is wrong and the format is
    // not.
    for (const QString format : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss"}) {
        const QDateTime moment = QDateTime::fromString(text, format);
        if (moment.isValid())
            return moment.addSecs(3600).toString(format);
    }
    // ADD_FAILURE because FAIL() returns without a value and cannot stand in a function that gives
    // one. The value then goes back unchanged.
    ADD_FAILURE() << "not a moment: " << value.dump();
    return value;
}

/// After a sound day, each field that she sent spoilt alone on the server fails the verdict, under the kind of the
/// record that carries it, and only there.
TEST_F(Verdict, compares_every_field_of_each_record_of_hers) {
    EXPECT_NO_THROW(technician.work());
    ASSERT_FALSE(judged(backend).second) << "the sound road is judged spoilt";
    const QString her_report =
        backend.row("oc_reports", "report_header_explanation", Operation_Round::explanation)["report_header_uid"]
            .get<QString>();
    // A step knows its group and not its report, so the group is looked up first. Steps that are
    // not completed are passed over, since the scenarios that use this damage an end date and an
    // author.
    const auto of_her_report = [&](const json& row) {
        const json group = backend.row("oc_report_groups", "report_group_uid", row["report_group_uid"]);
        return group["report_header_uid"] == her_report && row.value("completed", false);
    };
    // A row without the member is read as null and so matches null alone. The value is copied into
    // the function, which outlives this call in the list of scenarios.
    const auto is = [](const char* member, const json& value) {
        return [=](const json& row) { return row.value(member, json()) == value; };
    };
    // Ignores the present value and gives a fixed one, for fields where the wrong value need not
    // be derived from the right one.
    const auto to = [](const json& value) { return [=](const json&) { return value; }; };
    // Looks for a turbine that the server knows and that is not the one of her report. The damaged
    // report then still points to an existing machine, and a check that merely looks the turbine
    // up would be content. The last return serves a server with a single machine.
    const json another_turbine = [&] {
        const json hers = backend.row("oc_reports", "report_header_uid", her_report)["machine_uid"];
        for (const json& machine : backend.rows("machines"))
            if (machine["machine_uid"] != hers)
                return machine["machine_uid"];
        return json("none");
    }();
    struct Spoiling {
        QString name;
        QString kind;
        QString table;
        std::function<bool(const json&)> which;
        const char* field;
        // Receives the value that the server holds and gives the wrong one. That allows a wrong
        // value close to the right one: a total of 600 becomes 660, which is a plausible time but
        // no longer the sum of its phases.
        std::function<json(const json&)> spoilt;
    };
    const std::vector<Spoiling> spoilings{
        {"the lock-out's start", "reports", "oc_reports", is("report_header_uid", her_report),
         "report_header_start_date", an_hour_later},
        {"the lock-out's end", "reports", "oc_reports", is("report_header_uid", her_report), "report_header_end_date",
         an_hour_later},
        {"the report header's turbine", "reports", "oc_reports", is("report_header_uid", her_report), "machine_uid",
         to(another_turbine)},
        {"the lock-out's time in commissioning, negative", "reports", "oc_reports", is("report_header_uid", her_report),
         "spend_time_commissioning", to(-60)},
        {"the lock-out's total time, not the sum of its phases", "reports", "oc_reports",
         is("report_header_uid", her_report), "spend_total_time",
         [](const json& total) { return json(total.get<int>() + 60); }},
        {"a step's end", "reports", "oc_report_rows", of_her_report, "end_date", an_hour_later},
        {"a step's author", "reports", "oc_report_rows", of_her_report, "user_uid", to(Users::marcos.alias)},
        {"the equipment check's date", "reports", "oc_ppe_checks", is("report_header_uid", her_report),
         "kel_ds_verification_date", an_hour_later},
        {"the equipment check's technician", "reports", "oc_ppe_checks", is("report_header_uid", her_report),
         "technician", to("Iglesias, Marcos (MIGLESIAS)")},
        {"an answer's date", "answers", "checklist_rows", is("answer_row_uid", Demo::emergency_stop), "answer_date",
         an_hour_later},
        {"an answer's author", "answers", "checklist_rows", is("answer_row_uid", Demo::emergency_stop),
         "answer_user_uid", to(Users::marcos.alias)},
        {"the close's date", "answers", "checklists", is("answer_header_uid", Demo::safety.uid), "accomplished_date",
         an_hour_later},
        {"the signer's id", "signatures", "checklist_signatures", is("user_name", Safety_Round::signer), "user_uid",
         to(Users::marcos.alias)},
        {"the closure's moment a minute late", "requests", "sat_requests",
         is("title", Desk_Answers::asked_to_close_title), "close_date",
         [](const json& date) {
             // The closure's date has no milliseconds. It is written back in the same pattern, so
             // that it is wrong by its minute and not by its form.
             const QString seconds = "yyyy-MM-dd HH:mm:ss";
             return json(QDateTime::fromString(date.get<QString>(), seconds).addSecs(60).toString(seconds));
         }},
        {"the request's farm", "requests", "sat_requests", is("title", Support_Tasks::request.title), "deployment_id",
         to(2)},
        {"the request's assembly", "requests", "sat_requests", is("title", Support_Tasks::request.title),
         "system_template_id", to(1)},
        {"the step job's duration", "jobs", "pending_jobs", is("description", Step_Job_Task::description), "duration",
         to("2")},
        {"the step job's need of material", "jobs", "pending_jobs", is("description", Step_Job_Task::description),
         "reqmat", to("1")},
        {"the lifeline job's target start", "jobs", "pending_jobs", is("description", Job_Task::description),
         "targetstart", an_hour_later},
        {"the job link's step", "jobs", "operation_job_links", is("relation_Origin", "OC"), "row_Uid",
         to("inspection under way group 1 step another")},
        {"the incident's urgency", "incidents", "sn_incidents",
         is("short_description", Support_Tasks::incident.summary), "urgency", to("1")},
        {"a notify receipt's date", "notices", "communications", is("communication_uid", "COM-lferrer-1"),
         "date_notify", to("")},
        {"the confirmation's date", "notices", "document_confirmations", is("user_uid", Users::lucia.alias), "date",
         an_hour_later},
        {"the confirmation's device", "notices", "document_confirmations", is("user_uid", Users::lucia.alias),
         "apitoken_uid", to("another device")},
        // And of the records that come with them.
        {"a phase's name", "reports", "oc_report_groups", is("report_header_uid", her_report),
         "report_group_description", to("Otra fase")},
        {"the material's quantity", "jobs", "job_materials",
         is("ticketid", backend.row("pending_jobs", "description", Job_Task::description)["ticketid"]), "itemqty",
         to("25")},
        {"the name of the incident's file", "incidents", "sn_attachments",
         is("file_name", Support_Tasks::incident.file_name + ".txt"), "file_name", to("otro.txt")},
        {"the photo of the request's name", "requests", "sat_documents",
         is("name", Support_Tasks::request.document_name + ".jpg"), "name", to("otra.jpg")},
        // And of what follows from her work.
        {"a title's counters of a checklist that she only opened", "answers", "checklist_title_counters",
         is("answer_group_uid", "CL-4101-G1"), "percentage", to(100)},
        {"the counters of a checklist that she only opened", "answers", "checklist_counters",
         is("answer_header_uid", "CL-4103"), "completed_question", to(3)},
        {"the moment of a detector's result", "reports", "oc_ppe_items", is("verification_epi_result", "KO"),
         "created_at", an_hour_later},
        {"the signature's description", "signatures", "signature_descriptions", [](const json&) { return true; },
         "binary_mime", to("image/png")},
        {"the kind of the lifeline job's photo", "jobs", "job_attachments",
         is("filename", Job_Task::photo.name + ".jpg"), "doctype", to("Other")},
        {"a notify receipt's date an hour late", "notices", "communications", is("communication_uid", "COM-lferrer-2"),
         "date_notify", an_hour_later},
        {"the moment that she opened the alert's PDF", "notices", "communications",
         [](const json& row) {
             // The receipt is picked by its owner and by how its description begins, so that the
             // same alert sent to somebody else is left alone.
             return row.value("user_uid", QString()) == Users::lucia.alias &&
                    row.value("description", QString()).startsWith(Alert_Task::alert);
         },
         "date_document_requested", an_hour_later},
        {"her new phone", "incidents", "sn_phones", is("user_uid", Users::lucia.alias), "phone", to("000")},
        {"the recipients of the results' mail", "reports", "oc_ppe_mails",
         [](const json& mail) { return mail.value("email_subject", QString()).contains("Resultado"); }, "email_senders",
         to("prevencion@torvale.example")},
        {"a field added to the request's mail", "requests", "sat_mails", is("sender_uid", Users::lucia.alias), "cc",
         to("otro@example.com")},
        {"the device's model", "downloads", "devices", [](const json&) { return true; }, "device_model", to("Otro")},
        {"a field added to the offline login", "requests", "offline_logins", [](const json&) { return true; }, "device",
         to("otro")},
        {"the notice of a change of user's version", "requests", "user_changes", is("user_uid", Users::marcos.alias),
         "app_version", to("1.0.0")},
    };
    // The key of each table, but one that has none or gains a field, which is written anew whole.
    const std::map<QString, const char*> keys{{"oc_reports", "report_header_uid"},
                                              {"oc_report_rows", "report_row_uid"},
                                              {"oc_ppe_checks", "kel_ds_verification_uid"},
                                              {"checklist_rows", "answer_row_uid"},
                                              {"checklists", "answer_header_uid"},
                                              {"checklist_signatures", "answer_header_signature_uid"},
                                              {"sat_requests", "report_uid"},
                                              {"pending_jobs", "ticketid"},
                                              {"operation_job_links", "row_pending_jobs_uid"},
                                              {"sn_incidents", "incident_id"},
                                              {"communications", "communication_uid"},
                                              {"oc_report_groups", "report_group_uid"},
                                              {"job_materials", "srmaterialid"},
                                              {"sn_attachments", "attachment_id"},
                                              {"sat_documents", "document_uid"},
                                              {"checklist_title_counters", "answer_group_uid"},
                                              {"checklist_counters", "answer_header_uid"},
                                              {"oc_ppe_items", "kel_ds_verification_epi_uid"},
                                              {"signature_descriptions", "binary_uid"},
                                              {"job_attachments", "docinfoid"},
                                              {"devices", "apitoken"},
                                              {"user_changes", "user_change_notification_uid"}};
    // A notice of a change of user that gave up nothing, as one that came with nothing unsent would be: sound.
    backend.put("user_changes", {{"user_change_notification_uid", "notice of the change"},
                                 {"apitoken_uid", backend.rows("devices").front()["apitoken"]},
                                 {"user_uid", Users::marcos.alias},
                                 {"date", Record_Check::every_tap(User_Change::handed_over)
                                              .back()
                                              .toTimeZone(QTimeZone::utc())
                                              .toString("yyyy-MM-dd HH:mm:ss")
                                              .toStdString()},
                                 {"package_uids", "[]"},
                                 {"app_version", App_Config::Version}});
    // The added notice has to be sound in itself. Otherwise every round below would fail because
    // of it, whether or not its own damage was noticed.
    ASSERT_FALSE(judged(backend).second) << "a sound notice of a change of user is judged spoilt";
    // Damages in one of two ways. A table with a key in the map has one row changed in place, and
    // the undo changes it back. A table without one goes through rewritten(), which empties and
    // refills it; that also suits the scenarios that add a field, since the refill takes the field
    // away again.
    const auto spoilt_in = [&](const Spoiling& spoiling) -> std::shared_ptr<void> {
        const auto key = keys.find(spoiling.table);
        if (key == keys.end())
            return rewritten(backend, spoiling.table, [&](json& row) {
                if (!spoiling.which(row))
                    return false;
                // The index creates the member where the row lacks it, with null as the value
                // handed on. That is how the scenarios of an added field work.
                row[spoiling.field] = spoiling.spoilt(row[spoiling.field]);
                return true;
            });
        for (const json& row : backend.rows(spoiling.table)) {
            if (!spoiling.which(row))
                continue;
            // The key's value is remembered before the change, because the undo finds the row by
            // it. The damaged field must therefore not be the table's key.
            const json named = row[key->second];
            const json before = row.value(spoiling.field, json());
            backend.change(spoiling.table, named, {{spoiling.field, spoiling.spoilt(before)}});
            // The server is a member of the fixture, so it is captured under a reference of its
            // own. The rest is copied: the guard does not depend on the loop variables of this
            // function.
            return std::shared_ptr<void>(nullptr,
                                         [&backend = backend, table = spoiling.table, named, field = spoiling.field,
                                          before](void*) { backend.change(table, named, {{field, before}}); });
        }
        // No row met the condition. The null that follows is a guard without an undo, which is
        // right, as nothing was changed.
        ADD_FAILURE() << "nothing to spoil in " << spoiling.table.toStdString();
        return nullptr;
    };
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.name.toStdString());
        {
            const auto undo = spoilt_in(spoiling);
            // Runs after the damage and searches by the scenario's own condition. That condition
            // looks at the file name while the damage is to the type of document, so the
            // attachment is still found.
            if (spoiling.table == "job_attachments")
                change_the_jobs_of_attachments(backend, spoiling.which);
            const auto [losses, failed] = judged(backend);
            EXPECT_TRUE(failed);
            // Named by its field, under its kind; the mails that tell the report's turbine are wrong with it.
            std::map<QString, int> lost = counted(losses.lost);
            const QStringList named =
                losses.lost.contains(spoiling.kind) ? losses.lost.at(spoiling.kind) : QStringList();
            // A finding has the field after a colon and a space, and a space or a comma behind it.
            // The closing character matters: ": date " is a finding on date, while ": date_notify
            // " must not pass for one.
            EXPECT_FALSE(named.filter(QRegularExpression(": " + QString(spoiling.field) + "[ ,]")).isEmpty())
                << losses.to_json().dump();
            // The damaged kind may hold more than one finding, so its count is set aside after the
            // check by name. What is left has to be zero throughout, which shows that the damage
            // did not spill over into another kind.
            lost[spoiling.kind] = 0;
            EXPECT_EQ(lost, counted({})) << losses.to_json().dump();
            EXPECT_EQ(counted(losses.doubled), counted({})) << losses.to_json().dump();
        }
    }
    // Asked once after the loop: if any of the undos left something behind, the verdict fails
    // here.
    EXPECT_FALSE(judged(backend).second) << "not put right again";
}

} // namespace

namespace {

/// Before the hand-over: a row that the device holds with a value other than the one served, and the second page of a
/// table that the day never opens left unstored under a mark that promises nothing of it. Each is found, by table and
/// column.
TEST_F(Verdict, finds_a_downloaded_value_or_page_that_the_device_holds_otherwise) {
    using Undo = std::function<void()>;
    struct Spoiling {
        QString name, file, table;
        /// Spoils, and gives what puts it right again.
        std::function<Undo(SQLiteConnection&, const QString& table)> spoil;
        QString found;    ///< how each finding begins
        int findings = 1; ///< or, for none, one or more
    };
    const auto a_value = [](SQLiteConnection& db, const QString& table) -> Undo {
        // Shared by the queries below, so that the type, the rowid and the value are all read from
        // the same row, the one stored last.
        const QString last = " FROM " + table + " WHERE rowid = (SELECT MAX(rowid) FROM " + table + ")";
        QString column;
        // Columns of the primary key are left out: with another key the row would be told as
        // missing, and not as held with a wrong value. SQLite types each value and not just the
        // column, so typeof is asked of this very row; the first column that holds text is taken.
        for (const QString& name : db.Query<QString>("SELECT name FROM pragma_table_info(?) WHERE pk = 0", table))
            if (column.isEmpty() && db.Scalar<QString>("SELECT typeof(\"" + name + "\")" + last) == "text")
                column = name;
        EXPECT_FALSE(column.isEmpty()) << "no text to spoil in " << table.toStdString();
        const qint64 row = db.Scalar<qint64>("SELECT rowid" + last);
        const QString value = db.Scalar<QString>("SELECT \"" + column + "\"" + last);
        // The column's name goes into the statement, while the value and the row are bound. The
        // undo can therefore run the same statement with the old value.
        const QString set = "UPDATE " + table + " SET \"" + column + "\" = ? WHERE rowid = ?";
        db.Execute(set, QString("stale"), row);
        return [&db, set, value, row] { db.Execute(set, value, row); };
    };
    // As if the device had stored the first page only, and taken its mark from what it stored.
    const auto a_page = [](SQLiteConnection& db, const QString& table) -> Undo {
        const QString mark = DAO::Get_Changed_At_By_Table_Name(table);
        // Every row is set aside, those that stay included, because the undo lets the table sort
        // out which ones it lacks.
        db.Execute("CREATE TEMP TABLE kept AS SELECT rowid AS kept_rowid, * FROM " + table);
        // Drops the upper half by rowid: with rowids from 1 to 200 those above 100 go, as the
        // division is between integers.
        db.Execute("DELETE FROM " + table + " WHERE rowid > (SELECT MAX(rowid) / 2 FROM " + table + ")");
        // The mark is set earlier than any change served, so it makes no claim about the rows that
        // are gone. The comparison has to find them all the same, and finds the mark as well:
        // hence two findings for this scenario.
        DAO::Set_Changed_At_By_Table_Name(table, "2000-01-01 00:00:00.000");
        return [&db, table, mark] {
            // The copy was made with an extra first column. It has to go before SELECT * lines up
            // with the table's own columns.
            db.Execute("ALTER TABLE temp.kept DROP COLUMN kept_rowid");
            // The rows that had stayed clash with their own copies by key and are ignored, so the
            // dropped ones alone come back.
            db.Execute("INSERT OR IGNORE INTO " + table + " SELECT * FROM temp.kept");
            db.Execute("DROP TABLE temp.kept");
            DAO::Set_Changed_At_By_Table_Name(table, mark);
        };
    };
    // A job of the office's changes, which nothing after the refresh changes again.
    const auto a_job_text = [](SQLiteConnection& db, const QString& table) -> Undo {
        const QString job = Maximo_Refresh::changed_jobs().rbegin()->first;
        // One known job is chosen by its ticket and not by its place in the table, so the expected
        // finding can name the column and the number 1.
        const QString value = db.Scalar<QString>("SELECT Description FROM " + table + " WHERE Ticketid = ?", job);
        const QString set = "UPDATE " + table + " SET Description = ? WHERE Ticketid = ?";
        db.Execute(set, QString("stale"), job);
        return [&db, set, value, job] { db.Execute(set, value, job); };
    };
    // As if the refresh had stored none of the page that brought the office's changes.
    const auto the_refresh_page = [](SQLiteConnection& db, const QString& table) -> Undo {
        // The whole table is set aside, because several columns of several jobs are about to
        // change.
        db.Execute("CREATE TEMP TABLE kept AS SELECT * FROM " + table);
        const QStringList columns = [&] {
            const std::vector<QString> all = db.Query<QString>("SELECT name FROM pragma_table_info(?)", table);
            return QStringList(all.begin(), all.end());
        }();
        // For each job that the office changed, the values from before the change are written back
        // into the device's table. The server's member names and the device's column names may
        // differ in case, so they are compared without regard to it: a member description finds
        // the column Description. A member without such a column is passed over.
        for (const auto& [job, before] : Maximo_Refresh::changed_jobs())
            for (const auto& [member, value] : before.items())
                for (const QString& column : columns)
                    if (column.compare(QString::fromStdString(member), Qt::CaseInsensitive) == 0)
                        db.Execute("UPDATE " + table + " SET \"" + column + "\" = ? WHERE Ticketid = ?",
                                   value.get<QString>(), job);
        // Empties the table and fills it from the copy, which restores all the changed columns
        // without keeping track of which they were.
        return [&db, table] {
            db.Execute("DELETE FROM " + table);
            db.Execute("INSERT INTO " + table + " SELECT * FROM temp.kept");
            db.Execute("DROP TABLE temp.kept");
        };
    };
    // A mark past every change served her, from which the next download would miss what changed before it.
    const auto a_mark_ahead = [](SQLiteConnection&, const QString& table) -> Undo {
        const QString mark = DAO::Get_Changed_At_By_Table_Name(table);
        DAO::Set_Changed_At_By_Table_Name(table, "2099-01-01 00:00:00.000");
        return [table, mark] { DAO::Set_Changed_At_By_Table_Name(table, mark); };
    };
    // A table that the comparison does not know has to be reported as not compared. Otherwise a
    // table added to the device later would go unchecked without a word.
    const auto a_new_table = [](SQLiteConnection& db, const QString& table) -> Undo {
        db.Execute("CREATE TABLE " + table + " (uid TEXT PRIMARY KEY)");
        return [&db, table] { db.Execute("DROP TABLE " + table); };
    };
    const std::vector<Spoiling> spoilings{
        {"a value of a turbine", App_Config::DB_KEL, "DO_KEL_machine", a_value, "DO_KEL_machine."},
        {"a value of a step of a template", App_Config::DB_Instructions, "DO_OC_Template_Row", a_value,
         "DO_OC_Template_Row."},
        // Its rows and its mark, which is earlier than what was served.
        {"the second page of the alarms", App_Config::DB_KEL, "DO_KEL_system_alarm", a_page,
         "DO_KEL_system_alarm: ", 2},
        {"a change mark past what was served", App_Config::DB_KEL, "DO_KEL_machine", a_mark_ahead,
         "DO_KEL_machine: its change mark"},
        {"a text of a job of Maximo's", Shared::READ_DB_NAME, "DO_Pending", a_job_text, "DO_Pending.Description: 1 "},
        {"the page of the jobs' refresh", Shared::READ_DB_NAME, "DO_Pending", the_refresh_page, "DO_Pending.", 0},
        {"a table that nothing compares or names", App_Config::DB_Instructions, "DO_Kept_Aside", a_new_table,
         "DO_Kept_Aside: not compared"},
    };
    std::vector<QStringList> spoilt;
    QStringList sound;
    technician.before_hand_over = [&] {
        sound = Download_Verdict::missing_rows(backend);
        for (const Spoiling& spoiling : spoilings) {
            // The undo is a plain function here and not a guard, so it has to be called by hand,
            // after the comparison and before the next scenario damages the device.
            const Undo undo = spoiling.spoil(database(spoiling.file), spoiling.table);
            spoilt.push_back(Download_Verdict::missing_rows(backend));
            undo();
        }
        // Taken after the last undo, with the device whole again, so the day's verdict has to pass
        // at the end of this test. In the test above that damages tables in the same hook, it is
        // taken with a row missing and has to fail.
        Download_Verdict::take(backend);
    };
    EXPECT_NO_THROW(technician.work());
    EXPECT_THAT(sound, testing::IsEmpty());
    ASSERT_EQ(spoilt.size(), spoilings.size());
    for (size_t at = 0; at < spoilings.size(); ++at) {
        SCOPED_TRACE(spoilings[at].name.toStdString());
        // A scenario with 0 leaves the number open, since the refresh may touch several columns,
        // each with a finding of its own. It still has to give at least one, as the next check
        // asks.
        if (spoilings[at].findings > 0)
            EXPECT_EQ(spoilt[at].size(), spoilings[at].findings) << spoilt[at].join('\n').toStdString();
        EXPECT_FALSE(spoilt[at].isEmpty());
        // Every finding has to begin as foreseen, and not just one of them: damage to one table
        // that is also told of another fails here.
        for (const QString& finding : spoilt[at])
            EXPECT_TRUE(finding.startsWith(spoilings[at].found)) << finding.toStdString();
    }
    EXPECT_FALSE(judged(backend).second) << "not put right again";
}

} // namespace

namespace {

/// Before the hand-over: each table held as no download of hers would hold it, in a way that a looser comparison takes
/// for the same: a code without its zeros or with a space before it, a lenient flag written as text, the jobs that
/// a narrower window than the year would leave out (with the device's clock where the device's own request for her
/// jobs would ask for a week), a row that was never served, a table of the same name in another file, a work order of
/// her checklists and the detector's labels otherwise than served, and a checklist's share of answers that her answers
/// do not give; and her finished report, just before she throws it away, with a step that the server never had. Each is
/// found, by its table.
TEST_F(Verdict, finds_a_table_held_otherwise_than_served_for_her_however_alike) {
    using Undo = std::function<void()>;
    struct Spoiling {
        QString name, file;
        std::function<Undo(SQLiteConnection&)> spoil;
        QString found; ///< how a finding begins
    };
    // Sets that column of the first row that the condition picks, and gives what sets it back.
    const auto set = [](const QString& table, const QString& column, const QString& value, const QString& which) {
        // Two steps: the outer call fixes the table, the column, the value and the condition, and
        // the function that it returns does the damage once the database is at hand.
        return [=](SQLiteConnection& db) -> Undo {
            // The lowest rowid among the rows that meet the condition. The expectation that
            // follows reports a condition that no row meets.
            const QString row = "(SELECT MIN(rowid) FROM " + table + " WHERE " + which + ")";
            const qint64 rowid = db.Scalar<qint64>("SELECT " + row);
            EXPECT_GT(rowid, 0) << "no row to spoil in " << table.toStdString();
            // The old value is kept inside SQLite and is not read into a QString, so its type
            // survives. That matters where the damage consists of a change of type.
            db.Execute("CREATE TEMP TABLE kept AS SELECT \"" + column + "\" AS value FROM " + table +
                           " WHERE rowid = ?",
                       rowid);
            // The value goes into the statement as an SQL expression and is not bound, so a
            // scenario can compute it from the column itself. A code 0012 cast to a number and
            // back becomes 12, the same code with ' ' || before it gains a space, and a flag of 1
            // becomes 'Si'.
            db.Execute("UPDATE " + table + " SET \"" + column + "\" = " + value + " WHERE rowid = ?", rowid);
            return [&db, table, column, rowid] {
                db.Execute("UPDATE " + table + " SET \"" + column +
                               "\" = (SELECT value FROM temp.kept) WHERE rowid = ?",
                           rowid);
                db.Execute("DROP TABLE temp.kept");
            };
        };
    };
    const auto a_stranger = [](SQLiteConnection& db) -> Undo {
        // A real turbine is copied, so that the added row is sound in everything but its key.
        db.Execute("CREATE TEMP TABLE stranger AS SELECT * FROM DO_KEL_machine WHERE rowid = "
                   "(SELECT MAX(rowid) FROM DO_KEL_machine)");
        const QString key = db.Scalar<QString>("SELECT name FROM pragma_table_info('DO_KEL_machine') WHERE pk = 1");
        const QString column = '"' + key + '"';
        // The copy needs a key of its own, or the insert would clash with the original: 42 becomes
        // 100042. The column's name is read from the table's description and not written here.
        db.Execute("UPDATE temp.stranger SET " + column + " = " + column + " + 100000");
        db.Execute("INSERT INTO DO_KEL_machine SELECT * FROM temp.stranger");
        // The added row is deleted by the key held in the temporary table, so that table must be
        // dropped after the deletion and not before.
        return [&db, column] {
            db.Execute("DELETE FROM DO_KEL_machine WHERE " + column + " IN (SELECT " + column + " FROM temp.stranger)");
            db.Execute("DROP TABLE temp.stranger");
        };
    };
    const auto a_copy_elsewhere = [](SQLiteConnection& db) -> Undo {
        // The table is made in a file other than the one where the device keeps it, so the
        // comparison has to tell tables apart by their file as well as by their name.
        db.Execute("CREATE TABLE DO_Material (Itemnum TEXT PRIMARY KEY)");
        return [&db] { db.Execute("DROP TABLE DO_Material"); };
    };
    // What a download of a week would have stored of her jobs, while the device's own request asks for a week.
    const auto a_week_of_jobs = [this](SQLiteConnection& db) -> Undo {
        const QDateTime now = device.clock().now_utc();
        // Written in the same form as the server's moments of change, beginning with the year, so
        // the comparison below can be made between texts.
        const QString week_ago = now.addDays(-7).toString("yyyy-MM-dd HH:mm:ss");
        QStringList tickets, owners;
        for (const json& job : backend.rows("pending_jobs"))
            if (job.value("changedate", QString()) < week_ago) {
                // Two lists because the device's tables refer to a job in two ways: the jobs and
                // their materials by the ticket's id, the attachments by the owner's uid.
                tickets << job.value("ticketid", QString());
                owners << job.value("ticketuid", QString());
            }
        const std::vector<std::pair<QString, QString>> of_jobs{{"DO_Pending", "Ticketid IN (?)"},
                                                               {"DO_Pending_Materials", "Ticketid IN (?)"},
                                                               {"DO_Attach_Document", "Ownerid IN (?)"}};
        for (const auto& [table, which] : of_jobs) {
            const QStringList& keys = table == "DO_Attach_Document" ? owners : tickets;
            // Set aside and deleted with the same condition and the same keys. Each table gets a
            // temporary copy with a name of its own, as all three are away at the same time.
            db.Execute("CREATE TEMP TABLE kept_" + table + " AS SELECT * FROM " + table + " WHERE " + which, keys);
            db.Execute("DELETE FROM " + table + " WHERE " + which, keys);
        }
        // Sets the device's clock a year ahead less a week. From 10 March 2026 it goes to 3 March
        // 2027, and twelve months back from there is 3 March 2026, a week before the true day. A
        // comparison that took its window from the device's own request would then expect a week
        // of jobs and find nothing missing.
        device.clock().set_now(now.addMonths(12).addDays(-7));
        return [this, &db, now, of_jobs] {
            // The clock goes back to the moment saved at the start, before the rows return, so
            // that the rest of the day runs at its proper time.
            device.clock().set_now(now);
            for (const auto& [table, which] : of_jobs) {
                db.Execute("INSERT INTO " + table + " SELECT * FROM temp.kept_" + table);
                db.Execute("DROP TABLE temp.kept_" + table);
            }
        };
    };
    const auto other_labels = [](SQLiteConnection&) -> Undo {
        // The leading colons name the global function; inside the fixture the plain name is its
        // own member.
        const QString path = ::device().folders().in_data(Do_Tflite_Labels::file_name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite)) << "no labels of the detector";
        const QByteArray labels = file.readAll();
        // The file is emptied before it is written, so the new text replaces the old one and is
        // not added behind it. The labels stay as they were with one line more.
        file.resize(0);
        file.write(labels + "\nboots");
        file.close();
        // Opening for writing alone truncates the file, so nothing of the longer text remains
        // behind the original labels.
        return [path, labels] {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(labels);
        };
    };
    const std::vector<Spoiling> spoilings{
        {"a code without its zeros", App_Config::DB_CheckList,
         set("DO_CLD_Answer_Header", "Workorder_code", "CAST(CAST(Workorder_code AS INTEGER) AS TEXT)",
             "Workorder_code LIKE '0%'"),
         "DO_CLD_Answer_Header.Workorder_code: 1 "},
        {"a code with a space before it", App_Config::DB_CheckList,
         set("DO_CLD_Answer_Header", "Workorder_code", "' ' || Workorder_code", "Workorder_code <> ''"),
         "DO_CLD_Answer_Header.Workorder_code: 1 "},
        {"a lenient flag written as text", App_Config::DB_CheckList,
         set("DO_CLD_Answer_Header", "Mandatory_Sign", "CASE Mandatory_Sign WHEN 1 THEN 'Si' ELSE 'no' END", "1"),
         "DO_CLD_Answer_Header.Mandatory_Sign: 1 "},
        {"a week of her jobs", Shared::READ_DB_NAME, a_week_of_jobs, "DO_"},
        {"a row that was never served", App_Config::DB_KEL, a_stranger,
         "DO_KEL_machine: 1 rows held were never served"},
        {"a table of the same name in another file", App_Config::DB_KEL, a_copy_elsewhere,
         "DO_Material: not compared, for nothing compares or names that table of DB_KEL.db"},
        {"a work order of her checklists", App_Config::DB_CheckList,
         set("DO_OT", "status", "'stale'", "workorder_code IN (SELECT Workorder_code FROM DO_CLD_Answer_Header)"),
         "DO_OT.status: 1 "},
        {"the detector's labels", App_Config::DB_KEL, other_labels, "Do_Tflite_Labels: the device's labels.txt"},
        {"a checklist's share of answers", App_Config::DB_CheckList,
         set("DO_CLD_Answer_Header", "Percentage", "'12,5'", "1"), "DO_CLD_Answer_Header.Percentage: "},
    };
    // Her finished report, just before she throws it away, with a step that the server never had.
    QStringList her_report;
    // This hook is set on the round itself and not on the technician, and has to be in place
    // before the day begins. It runs while her report is still on the device, which the hook
    // before the hand-over would be too late for.
    Operation_Round::before_throwing_away = [&] {
        SQLiteConnection& db = database(App_Config::DB_Instructions);
        // Copies one step of her report, found through the report's groups, and gives it another
        // key below. It is like a real step in all but that, and sits in a group that the server
        // does know.
        db.Execute("CREATE TEMP TABLE stray AS SELECT * FROM DO_OC_Report_Row WHERE report_group_uid IN "
                   "(SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ?) LIMIT 1",
                   Operation_Round::the_report()->report_header_uid);
        db.Execute("UPDATE temp.stray SET report_row_uid = 'a stray step'");
        db.Execute("INSERT INTO DO_OC_Report_Row SELECT * FROM temp.stray");
        // The second argument limits the comparison to tables whose names begin so. At this point
        // of the day the rest of her work may still be on its way, and would be told as well.
        her_report = Download_Verdict::missing_rows(backend, "DO_OC_Report_");
        db.Execute("DELETE FROM DO_OC_Report_Row WHERE report_row_uid = 'a stray step'");
        db.Execute("DROP TABLE temp.stray");
        // Called once the added step is gone, so what the day's verdict learns of the report is
        // its sound state. The last check of this test depends on that order.
        Download_Verdict::look_at_the_report(backend);
    };
    std::vector<QStringList> spoilt;
    QStringList sound;
    technician.before_hand_over = [&] {
        sound = Download_Verdict::missing_rows(backend);
        for (const Spoiling& spoiling : spoilings) {
            const Undo undo = spoiling.spoil(database(spoiling.file));
            spoilt.push_back(Download_Verdict::missing_rows(backend));
            undo();
        }
        Download_Verdict::take(backend);
    };
    EXPECT_NO_THROW(technician.work());
    EXPECT_THAT(sound, testing::IsEmpty());
    ASSERT_EQ(spoilt.size(), spoilings.size());
    for (size_t at = 0; at < spoilings.size(); ++at) {
        SCOPED_TRACE(spoilings[at].name.toStdString());
        EXPECT_FALSE(spoilt[at].isEmpty());
        for (const QString& finding : spoilt[at])
            EXPECT_TRUE(finding.startsWith(spoilings[at].found)) << finding.toStdString();
    }
    // Her jobs, their materials and the attachment of one.
    EXPECT_EQ(spoilt[3].size(), 3) << spoilt[3].join('\n').toStdString();
    // Empty if the hook did not run, hence the ASSERT ahead of front(). A single line shows that
    // the real steps and the report's other tables were not told along with the added one.
    ASSERT_EQ(her_report.size(), 1) << her_report.join('\n').toStdString();
    EXPECT_TRUE(her_report.front().startsWith("DO_OC_Report_Row: 1 rows held were never served her: a stray step"))
        << her_report.front().toStdString();
    EXPECT_FALSE(judged(backend).second) << "not put right again";
}

} // namespace

namespace {

/// The body of the first request applied at that path that the change alters, as if the device had sent it so; put
/// back as it came once the result is dropped.
std::shared_ptr<void> sent_otherwise(Test_Backend& backend, const QString& path,
                                     const std::function<bool(json&)>& change) {
    // The whole journal is read and filtered in the loop, because rewrite_request() takes the
    // position within all requests. A list already limited to one path would count differently.
    const std::vector<Received_Request> journal = backend.requests();
    for (int index = 0; index < int(journal.size()); ++index) {
        const Received_Request& request = journal[size_t(index)];
        // Requests that the server did not apply are passed over: altering one of those would not
        // touch what it took in.
        if (!request.applied || request.path != path)
            continue;
        // The change works on a parsed copy. If it answers false the copy is dropped and the
        // journal is untouched, so a change may refuse at any point.
        json body = request.json();
        if (!change(body))
            continue;
        // The altered body is written anew, so its spacing and the order of its members may differ
        // from what the device sent. The undo puts back the original bytes, not another rendering
        // of them.
        backend.rewrite_request(index, QByteArray::fromStdString(body.dump()));
        return std::shared_ptr<void>(
            nullptr, [&backend, index, before = request.body](void*) { backend.rewrite_request(index, before); });
    }
    ADD_FAILURE() << "nothing to spoil at " << path.toStdString();
    return nullptr;
}

/// The record of a body that the test changes: the body itself, or the first element of a batch that passes.
std::function<bool(json&)> in_record(const std::function<bool(json&)>& which,
                                     const std::function<void(json&)>& change) {
    // Serves both shapes in which a record travels, alone or in a batch, so a scenario need not
    // know which one its path uses. In a batch the first record that passes is changed and the
    // others stay. An answer of false sends sent_otherwise() on to the next request at that path.
    return [=](json& body) {
        if (!body.is_array()) {
            if (!body.is_object() || !which(body))
                return false;
            change(body);
            return true;
        }
        // Iterates by reference: the change has to reach the body itself, which is what the caller
        // writes back.
        for (json& record : body)
            if (record.is_object() && which(record)) {
                change(record);
                return true;
            }
        return false;
    };
}

/// After a sound day, each member of a body that the device sent, spoilt alone in the server's journal, fails the
/// verdict, named by its member under the kind of what the body carries, though the server's rows are as they were.
TEST_F(Verdict, compares_each_body_that_the_server_applied_from_its_journal) {
    EXPECT_NO_THROW(technician.work());
    ASSERT_FALSE(judged(backend).second) << "the sound road is judged spoilt";
    const auto any = [](const json&) { return true; };
    const auto is = [](const char* member, const json& value) {
        return [=](const json& record) { return record.value(member, json()) == value; };
    };
    const auto set = [](const char* member, const json& value) {
        return [=](json& record) { record[member] = value; };
    };
    // Picks the creation of the lifeline job, used by several scenarios, so that the other jobs
    // sent to the same path are left as they are.
    const auto lifeline = is("description", Job_Task::description);
    struct Spoiling {
        QString name;
        QString kind;
        QString path;
        const char* member; ///< as the verdict names it
        std::function<bool(json&)> change;
    };
    const std::vector<Spoiling> spoilings{
        {"a single photo's extension", "photos", "kel/checklist/answer/row/photo/create/single", "answer_row_photo_ext",
         in_record(any, set("answer_row_photo_ext", "gif"))},
        {"a single photo's type", "photos", "kel/checklist/answer/row/photo/create/single", "answer_row_photo_mime",
         in_record(any, set("answer_row_photo_mime", "image/gif"))},
        {"a new job's supervisor", "jobs", "kel/common/maximo/pending_jobs/create/", "supervisor",
         in_record(lifeline, set("supervisor", "3"))},
        {"a material's organisation", "jobs", "kel/common/maximo/pending_jobs/create/", "orgid",
         in_record(lifeline, [](json& job) { job["srmaterial"][0]["orgid"] = "GD"; })},
        {"a memo that she never wrote", "jobs", "kel/common/maximo/pending_jobs/create/", "np_statusmemo",
         in_record(lifeline, set("np_statusmemo", "Revisar"))},
        {"a memo that she never wrote on a job that she changed", "jobs", "kel/common/maximo/pending_jobs/modify/",
         "np_statusmemo", in_record(any, set("np_statusmemo", "Revisar"))},
        {"a changed job's second material sent with the first's item", "jobs", "kel/common/maximo/pending_jobs/modify/",
         "srmaterial",
         in_record(any, [](json& job) { job["srmaterial"][1]["itemnum"] = job["srmaterial"][0]["itemnum"]; })},
        {"a changed job's note that loses the office's", "jobs", "kel/common/maximo/pending_jobs/modify/",
         "description_longdescription",
         in_record(any,
                   [](json& job) {
                       // Takes out the office's text together with the space before it and leaves
                       // the rest of the note, so a note that still has her part but lost theirs
                       // must be noticed.
                       job["description_longdescription"] =
                           job["description_longdescription"].get<QString>().remove(' ' + Maximo_Refresh::office_note);
                   })},
        {"a confirmation's language", "notices", "kel/repository/sync/log", "language",
         in_record(any, set("language", "en_GB"))},
        {"a negative time", "reports", "kel/instruction/report/header/create/multiple", "spend_time_commissioning",
         in_record(is("report_header_explanation", Operation_Round::explanation),
                   [](json& report) {
                       // The total is made to agree with the negative time: with 300 seconds in
                       // the other phase it becomes 299. The sum still holds, so the sign alone is
                       // wrong.
                       report["spend_time_commissioning"] = -1;
                       report["spend_total_time"] = report["spend_time_decommissioning"].get<int>() - 1;
                   })},
        {"a total that is not the sum of its phases", "reports", "kel/instruction/report/header/create/multiple",
         "spend_total_time",
         in_record(is("report_header_explanation", Operation_Round::explanation),
                   [](json& report) { report["spend_total_time"] = report["spend_total_time"].get<int>() + 1; })},
        {"an answer complete and blocked swapped", "answers", "kel/checklist/answer/row/update/single", "IsCompleted",
         in_record(is("Is_Blocked", 0),
                   [](json& answer) {
                       // The two flags exchange their roles in one record. Each value remains one
                       // that the flag can have, so a check of the range would not notice.
                       answer["IsCompleted"] = 0;
                       answer["Is_Blocked"] = 1;
                   })},
        {"a step sent on to another than the template's target", "reports",
         "kel/instruction/report/row/create/multiple", "following_row_uid",
         in_record(
             [](const json& step) {
                 // The damage empties the target, so a step is needed that has one: neither null
                 // nor already empty.
                 return !step.value("following_row_uid", json()).is_null() &&
                        step.value("following_row_uid", QString()) != "";
             },
             set("following_row_uid", ""))},
        {"a member added to the photo batch", "photos", "kel/checklist/answer/row/photo/create/multiple", "extra",
         in_record(any, set("extra", 1))},
        {"a member added to the batch of job links", "jobs", "kel/checklist/answer/row/pending_jobs/create/multiple",
         "extra", in_record(any, set("extra", 1))},
        {"a member added to a material of a job", "jobs", "kel/common/maximo/pending_jobs/create/", "extra",
         in_record(lifeline, [](json& job) { job["srmaterial"][0]["extra"] = 1; })},
        {"a member added to the document's confirmation", "notices", "kel/repository/sync/log", "extra",
         in_record(any, set("extra", 1))},
        {"a member added to the receipt of the PDF's reading", "notices", "kel/notification/recipient/document_read",
         "extra", in_record(any, set("extra", 1))},
        // Her answers to the technical-assistance desk, and the mail of her request.
        {"a closure with a star more than she gave", "requests", "kel/sat/report/modify/", "rating",
         in_record(any, set("rating", QString::number(Desk_Answers::stars + 1)))},
        {"a comment without the moment and the name that head it", "requests", "kel/sat/report/modify_description",
         "notes", in_record(any, set("notes", Desk_Answers::comment))},
        {"a removal in another technician's name", "requests", "kel/sat/report/disable", "changed_by",
         in_record(any, set("changed_by", Users::marcos.alias))},
        {"a mail of the request to one of its two recipients", "requests", "kel/sat/type/mail/send", "to",
         in_record(any, [](json& mail) { mail["to"].erase(mail["to"].begin()); })},
        {"a mail of the request that names its priority wrongly", "requests", "kel/sat/type/mail/send", "body",
         in_record(
             any,
             [](json& mail) { mail["body"] = mail["body"].get<QString>().replace("<td>ALTA</td>", "<td>BAJA</td>"); })},
        {"a member added to the closure", "requests", "kel/sat/report/modify/", "extra",
         in_record(any, set("extra", 1))},
        {"a checklist's counter off by one", "answers", "kel/checklist/answer/header/update/single",
         "completed_question",
         in_record(
             is("from_inside_checklist", false),
             [](json& counter) { counter["completed_question"] = counter["completed_question"].get<int>() - 1; })},
        {"a colour of a title counted once more", "answers", "kel/checklist/answer/group/update/multiple",
         "count_categories_data",
         in_record(is("from_inside_checklist", false),
                   [](json& counter) {
                       // A reference into the nested list, so that the new number lands in the
                       // body and not in a copy.
                       json& green = counter["count_categories_data"][0]["number"];
                       green = green.get<int>() + 1;
                   })},
        {"a phase out of its order", "reports", "kel/instruction/report/group/create/multiple", "report_group_order",
         in_record(any, [](json& phase) { phase["report_group_order"] = phase["report_group_order"].get<int>() + 1; })},
        {"the type of a step's picture", "reports", "kel/instruction/binary/create", "binary_mime",
         in_record([](const json& record) { return record.contains("report_row_uid"); },
                   set("binary_mime", "image/png"))},
        {"a picture of another size", "reports", "kel/instruction/binary/raw/create", "binary_raw",
         in_record(any,
                   [](json& picture) {
                       // A JPEG that decodes without trouble but has other dimensions and a single
                       // colour, so it cannot pass for the picture that she took.
                       QImage other(64, 48, QImage::Format_RGB32);
                       other.fill(Qt::darkGreen);
                       QBuffer file;
                       file.open(QIODevice::WriteOnly);
                       other.save(&file, "JPG");
                       picture["binary_raw"] = file.data().toBase64().toStdString();
                   })},
        {"the check of her equipment passed", "reports", "kel/instruction/kel_ds_verification/create",
         "verification_result", in_record(any, set("verification_result", "OK"))},
        {"the item that the detector missed sent as found", "reports",
         "kel/instruction/kel_ds_verification/epi/multiple", "verification_epi_result",
         in_record(is("verification_epi_result", "KO"), set("verification_epi_result", "OK"))},
        {"a mail of the check to another address", "reports", "common/mail/send/mail_ds", "email_senders",
         in_record(any,
                   [](json& mail) {
                       // The addresses travel as one text with semicolons between them. The
                       // original recipients stay and one more is added, which a check that merely
                       // looks for the expected ones would let through.
                       mail["email_senders"] = mail["email_senders"].get<std::string>() + ";otra@example.com";
                   })},
        {"a member added to a detector's result", "reports", "kel/instruction/kel_ds_verification/epi/multiple",
         "extra", in_record(any, set("extra", 1))},
        {"the notice of given-up work naming a job that she did not give up", "requests",
         "kel/common/app/user_change_notification/create", "package_uids",
         in_record(any,
                   set("package_uids", R"([{"type":"com.torvale.kel.DAO_Pending+Pending_Write_Data","uids":["1"]}])"))},
        {"a member added to the notice of given-up work", "requests", "kel/common/app/user_change_notification/create",
         "extra", in_record(any, set("extra", 1))},
        {"the removal of a job's photo naming another link", "jobs", "kel/common/maximo/doc/delete/", "doclinksid",
         in_record(any, set("doclinksid", "1"))},
        {"a member added to the removal of a job's photo", "jobs", "kel/common/maximo/doc/delete/", "extra",
         in_record(any, set("extra", 1))},
    };
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.name.toStdString());
        {
            const auto undo = sent_otherwise(backend, spoiling.path, spoiling.change);
            const auto [losses, failed] = judged(backend);
            EXPECT_TRUE(failed);
            std::map<QString, int> lost = counted(losses.lost);
            const QStringList named =
                losses.lost.contains(spoiling.kind) ? losses.lost.at(spoiling.kind) : QStringList();
            // The member has to be named under the kind of what the body carries. The rows of the
            // server are as before, so a finding can come from the journal alone.
            EXPECT_FALSE(named.filter(QRegularExpression(": " + QString(spoiling.member) + "[ ,]")).isEmpty())
                << losses.to_json().dump();
            lost[spoiling.kind] = 0;
            EXPECT_EQ(lost, counted({})) << losses.to_json().dump();
        }
    }
    // Her answer on its way as she hands the device over, which the change of user's first pass sends again under its
    // key, but otherwise than the send still on its way, or under another key.
    for (const auto& [what, change, named] : std::vector<std::tuple<QString, std::function<void(json&)>, QString>>{
             {"changed", set("answer_comment", "Purgada otra vez"), Demo::purge + ", changed in "},
             {"under another key", set("answer_row_uid", "otra"),
              "otra, under another key than " + Demo::purge + " in "}}) {
        SCOPED_TRACE(("an answer sent again by a pass, " + what).toStdString());
        // The record is altered in the batch that the pass sent, while the finding is expected to
        // name the path of the single send that it repeats.
        const auto undo = sent_otherwise(backend, Server_Config::Send_Checklist_Rows,
                                         in_record(is("answer_row_uid", json(Demo::purge.toStdString())), change));
        const auto [losses, failed] = judged(backend);
        EXPECT_TRUE(failed);
        // Expected among the doubles and not the losses. Sent again under the same key with the
        // same content, the answer is no second one, as the sound day shows; with other content or
        // another key it is.
        const QStringList doubled = losses.doubled.contains("answers") ? losses.doubled.at("answers") : QStringList();
        EXPECT_FALSE(doubled.filter(named + Server_Config::Send_Checklist_Row).isEmpty()) << losses.to_json().dump();
    }
    EXPECT_FALSE(judged(backend).second) << "not put right again";
}

} // namespace

namespace {

/// After a sound day, each header of a request spoilt alone in the server's journal fails the verdict, named by the
/// header under "requests", and nothing else.
TEST_F(Verdict, judges_every_header_of_every_request_by_value) {
    EXPECT_NO_THROW(technician.work());
    ASSERT_FALSE(judged(backend).second) << "the sound road is judged spoilt";
    using Headers = QMap<QString, QString>;
    struct Spoiling {
        const char* name;
        const char* path;
        const char* header; ///< as the verdict names it
        std::function<void(Headers&)> change;
    };
    const auto set = [](const char* header, const QString& value) {
        // Writes the header whether or not the request had it, so it serves both for a wrong value
        // and for a header that was not sent.
        return [=](Headers& headers) { headers[header] = value; };
    };
    const auto moved_by = [](int seconds) {
        // Reads the timestamp in the device's pattern, moves it and writes it in the same pattern,
        // in which the hour has no leading zero: "10/03/2026 9:59:30" a minute later is
        // "10/03/2026 10:00:30". The moment is wrong and the form is right.
        return [=](Headers& headers) {
            const QString spanish = "dd/MM/yyyy H:mm:ss";
            headers["APP-TIMESTAMP"] =
                QDateTime::fromString(headers["APP-TIMESTAMP"], spanish).addSecs(seconds).toString(spanish);
        };
    };
    const Spoiling spoilings[] = {
        {"the registration sent by another version", Server_Config::Register_Device, "APP-VERSION",
         set("APP-VERSION", "3.250.04")},
        {"the login sent with another device's token", Server_Config::Login, "API-TOKEN",
         set("API-TOKEN", "another device")},
        {"an answer sent with the version of another module", Server_Config::Send_Checklist_Row, "API-VERSION",
         set("API-VERSION", "1.17.1")},
        {"an answer sent in another language", Server_Config::Send_Checklist_Row, "APP-LANGUAGE",
         set("APP-LANGUAGE", "en_US")},
        {"an answer dated in the English pattern", Server_Config::Send_Checklist_Row, "APP-TIMESTAMP",
         [](Headers& headers) {
             // The reverse case: the moment stays and the pattern changes, so "10/03/2026
             // 14:05:00" becomes "3/10/2026 2:05:00 PM". The C locale keeps the names of the
             // halves of the day in English, whatever the machine's language.
             const QDateTime sent = QDateTime::fromString(headers["APP-TIMESTAMP"], "dd/MM/yyyy H:mm:ss");
             headers["APP-TIMESTAMP"] = QLocale::c().toString(sent, "M/d/yyyy h:mm:ss AP");
         }},
        // The device's clock as each left: not a minute later, nor by the clock of UTC.
        {"the registration dated a minute late", Server_Config::Register_Device, "APP-TIMESTAMP", moved_by(60)},
        {"an answer dated by the clock of UTC", Server_Config::Send_Checklist_Row, "APP-TIMESTAMP", moved_by(-3600)},
        {"the login with a header that nobody sends", Server_Config::Login, "X-FORWARDED-FOR",
         set("X-FORWARDED-FOR", "10.0.0.1")},
        {"the login without its content type", Server_Config::Login, "CONTENT-TYPE",
         [](Headers& headers) { headers.remove("CONTENT-TYPE"); }},
    };
    // A copy from before any damage, from which each round takes both the headers to alter and
    // those to put back.
    const std::vector<Received_Request> journal = backend.requests();
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.name);
        // The first request at that path, compared through the projection onto its path. The
        // distance from the start of the copy is its position in the journal, which stays valid
        // because judging adds no request that would come before it.
        const auto sent = std::ranges::find(journal, QString(spoiling.path), &Received_Request::path);
        ASSERT_NE(sent, journal.end());
        const int index = int(sent - journal.begin());
        Headers headers = sent->headers;
        spoiling.change(headers);
        backend.rewrite_request(index, headers);
        const auto [losses, failed] = judged(backend);
        // Put back before the expectations, so the next round begins with the journal as it came,
        // whatever this one finds.
        backend.rewrite_request(index, sent->headers);
        EXPECT_TRUE(failed);
        const QStringList named = losses.lost.contains("requests") ? losses.lost.at("requests") : QStringList();
        // A finding has the path, a colon and the header, followed by a space or by a comma where
        // more headers of the same request are named. It is accepted in either form, and the
        // closing character keeps a longer header name from passing.
        EXPECT_FALSE(named.filter(QString(spoiling.path) + ": " + spoiling.header + ' ').isEmpty() &&
                     named.filter(QString(spoiling.path) + ": " + spoiling.header + ',').isEmpty())
            << losses.to_json().dump();
        std::map<QString, int> lost = counted(losses.lost);
        lost["requests"] = 0;
        EXPECT_EQ(lost, counted({})) << losses.to_json().dump();
    }
    EXPECT_FALSE(judged(backend).second) << "not put right again";
}

} // namespace

namespace {

/// The picture of a body, in Base64, with its colours turned to their opposites, encoded as the device encodes it.
std::function<void(json&)> colours_spoilt(const char* member) {
    return [member](json& record) {
        // No format is named, so Qt recognises it from the decoded bytes. The picture keeps its
        // dimensions, and the encoding is the device's own, so neither can give the damage away.
        QImage picture = QImage::fromData(QByteArray::fromBase64(record[member].get<QString>().toLatin1()));
        picture.invertPixels();
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        picture.save(&file, "JPEG", App_Config::qualityPhoto);
        record[member] = file.data().toBase64().toStdString();
    };
}

/// A moment of a body, written so, moved by that many seconds, or into the device's zone.
std::function<void(json&)> moved(const char* member, const QString& format, int seconds, bool to_local = false) {
    return [=](json& record) {
        QDateTime moment = QDateTime::fromString(record[member].get<QString>(), format);
        // The text carries no zone and is first read as local time. This keeps the date and the
        // hour as written and declares them to be UTC, which is how the body means them.
        moment.setTimeZone(QTimeZone::utc());
        // Either the moment is moved by the seconds, or it is kept and written by the device's
        // clock; the seconds are then ignored. In a zone one hour ahead, 10:04 in UTC is written
        // as 11:04, the mistake of a device that forgot to convert.
        moment = to_local ? moment.toTimeZone(Record_Check::local()) : moment.addSecs(seconds);
        record[member] = moment.toString(format).toStdString();
    };
}

/// Where her taps tell a value, the verdict expects that value, not a range about it: a moment a minute off, a step's
/// start sent as its end, her phases' seconds swapped, a notice dated in the device's zone. A picture is hers by its
/// pixels, not its size, in a batch as alone. A text, a number, a flag and null each stand apart as the protocol types
/// them.
TEST_F(Verdict, expects_each_value_that_her_taps_tell_and_keeps_distinct_values_apart) {
    EXPECT_NO_THROW(technician.work());
    ASSERT_FALSE(judged(backend).second) << "the sound road is judged spoilt";
    const auto is = [](const char* member, const json& value) {
        return [=](const json& record) { return record.value(member, json()) == value; };
    };
    const auto any = [](const json&) { return true; };
    const auto set = [](const char* member, const json& value) {
        return [=](json& record) { record[member] = value; };
    };
    const QString milliseconds = "yyyy-MM-dd HH:mm:ss.zzz";
    const auto hers = is("report_header_explanation", json(Operation_Round::explanation.toStdString()));
    // The bytes of the first file of her photos that the server took: the batch resend carries it with the other.
    const std::vector<Received_Request> files = backend.requests(Resends::photo_files);
    // Files that the server did not apply are skipped, so that the bytes kept for the comparison
    // are those of a photo that it took.
    const auto first_file = std::ranges::find_if(files, &Received_Request::applied);
    ASSERT_NE(first_file, files.end());
    // The first photo's file as it travelled, in its encoded form. One scenario gives these bytes
    // to the other photo of the batch: a sound picture of hers, in the wrong place.
    const json first_bytes = first_file->json()["binary"];
    // In the body the flag is a text, "1", while the server's rows are asked for it as true or
    // false. The start has to differ from the end, or sending the one for the other would change
    // nothing.
    const auto kept = [](const json& step) {
        return step.value("completed", json()) == "1" &&
               step.value("start_date", json()) != step.value("end_date", json());
    };
    struct Spoiling {
        QString name;
        QString kind;
        QString path;
        const char* member;
        std::function<bool(json&)> change;
    };
    const std::vector<Spoiling> spoilings{
        {"her two phases' seconds swapped", "reports", "kel/instruction/report/header/create/multiple",
         "spend_time_decommissioning",
         in_record(
             [hers](const json& report) {
                 // The first phase has to have taken time and the two have to differ; otherwise
                 // the swap would leave the report as it was.
                 return hers(report) && report.value("spend_time_commissioning", 0) > 0 &&
                        report.value("spend_time_commissioning", 0) != report.value("spend_time_decommissioning", 0);
             },
             [](json& report) {
                 // The swap leaves the sum as it was, so the total still agrees with its phases
                 // and cannot give the damage away. The verdict has to know how long each phase
                 // took.
                 std::swap(report["spend_time_decommissioning"], report["spend_time_commissioning"]);
             })},
        {"a step sent as starting when it ended", "reports", "kel/instruction/report/row/create/multiple", "start_date",
         in_record(kept, [](json& step) { step["start_date"] = step["end_date"]; })},
        {"a step sent as ending a minute before her tap", "reports", "kel/instruction/report/row/create/multiple",
         "end_date", in_record(kept, moved("end_date", milliseconds, -60))},
        {"the paused inspection's step sent as starting a minute early", "reports",
         "kel/instruction/report/row/create/multiple", "start_date",
         in_record(is("report_row_uid", json(Disabled_Report::step_uid.toStdString())),
                   moved("start_date", milliseconds, -60))},
        {"the step of the inspection under way sent as ending a minute late", "reports",
         "kel/instruction/report/row/create/multiple", "end_date",
         in_record(is("report_group_uid", json(Step_Job_Task::step_group.toStdString())),
                   moved("end_date", milliseconds, 60))},
        {"her successor's receipt dated by the device's hour", "notices", "kel/notification/recipient/notify", "date",
         in_record(is("user_uid", json(Users::marcos.alias.toStdString())), moved("date", milliseconds, 0, true))},
        {"the receipt of the alert's PDF dated a minute early", "notices", "kel/notification/recipient/document_read",
         "date", in_record(any, moved("date", milliseconds, -60))},
        {"a confirmation of a document dated a minute late", "notices", "kel/repository/sync/log", "date",
         in_record(any, moved("date", milliseconds, 60))},
        {"the notice of a change of user dated in the device's zone", "requests",
         "kel/common/app/user_change_notification/create", "date",
         in_record(any, moved("date", "yyyy-MM-dd HH:mm:ss", 0, true))},
        {"a step's photo with its colours spoilt", "reports", "kel/instruction/binary/raw/create", "binary_raw",
         in_record(any, colours_spoilt("binary_raw"))},
        {"the lifeline's photo with its colours spoilt", "jobs", "kel/common/maximo/doc/create/", "documentdata",
         in_record(any, colours_spoilt("documentdata"))},
        {"null for the empty file of a photo's removal", "jobs", "kel/common/maximo/doc/delete/", "documentdata",
         in_record(any, set("documentdata", nullptr))},
        {"the empty memo of her note as null", "jobs", "kel/common/maximo/pending_jobs/modify/", "np_statusmemo",
         in_record(any, set("np_statusmemo", nullptr))},
        {"a red answer sent as not complete", "answers", "kel/checklist/answer/row/update/single", "IsCompleted",
         in_record(is("answer_category_1", json(Colour::red.toStdString())), set("IsCompleted", 0))},
        {"her later photo's file in the batch resend with the bytes of the first", "photos", Resends::photo_files,
         "binary",
         in_record([first_bytes](const json& file) { return file.value("binary", json()) != first_bytes; },
                   set("binary", first_bytes))},
        {"a photo's flag written as text", "photos", "kel/checklist/answer/row/photo/create/multiple", "pending",
         in_record(any, set("pending", "1"))},
        {"a step's flag written as a flag, not its text", "reports", "kel/instruction/report/row/create/multiple",
         "signature", in_record(any, set("signature", false))},
        {"a material's number written as its text", "jobs", "kel/common/maximo/pending_jobs/modify/", "cvariable",
         in_record(any, [](json& job) { job["srmaterial"][0]["cvariable"] = "0"; })},
    };
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.name.toStdString());
        // The guard belongs to the loop's body, so the original bytes return at the end of each
        // round, after the expectations.
        const auto undo = sent_otherwise(backend, spoiling.path, spoiling.change);
        const auto [losses, failed] = judged(backend);
        EXPECT_TRUE(failed);
        std::map<QString, int> lost = counted(losses.lost);
        const QStringList named = losses.lost.contains(spoiling.kind) ? losses.lost.at(spoiling.kind) : QStringList();
        EXPECT_FALSE(named.filter(QRegularExpression(": " + QString(spoiling.member) + "[ ,]")).isEmpty())
            << losses.to_json().dump();
        lost[spoiling.kind] = 0;
        EXPECT_EQ(lost, counted({})) << losses.to_json().dump();
    }
    // And as the server keeps them.
    const json report = backend.row("oc_reports", "report_header_explanation", Operation_Round::explanation);
    // The same kind of damage made to the server's rows and not to the journal, to show that the
    // comparison of what is kept is as strict as that of what was sent. An empty change, as in the
    // second entry, stands for one that has to be derived from the row's present value.
    for (const auto& [name, table, key, change] : std::vector<std::tuple<QString, QString, json, json>>{
             {"her phases' seconds swapped on the server",
              "oc_reports",
              report["report_header_uid"],
              {{"spend_time_decommissioning", report["spend_time_commissioning"]},
               {"spend_time_commissioning", report["spend_time_decommissioning"]}}},
             {"the first step's start an hour late on the server", "oc_report_rows",
              [&] {
                  // Takes the first completed step whose group belongs to her report. Without one
                  // the key is null.
                  for (const json& step : backend.rows("oc_report_rows"))
                      if (backend.row("oc_report_groups", "report_group_uid",
                                      step["report_group_uid"])["report_header_uid"] == report["report_header_uid"] &&
                          step.value("completed", false))
                          return step["report_row_uid"];
                  return json();
              }(),
              json::object()}}) {
        SCOPED_TRACE(name.toStdString());
        // The whole row from before the damage: the moment to shift comes from it, and so do the
        // values to put back. The name of the key depends on which of the two tables is at hand.
        const json before = backend.row(table, table == "oc_reports" ? "report_header_uid" : "report_row_uid", key);
        json spoilt = change;
        if (spoilt.empty())
            spoilt = {{"start_date", an_hour_later(before["start_date"])}};
        backend.change(table, key, spoilt);
        const auto [losses, failed] = judged(backend);
        EXPECT_TRUE(failed);
        const QStringList named = losses.lost.contains("reports") ? losses.lost.at("reports") : QStringList();
        // JSON objects keep their members in alphabetical order, so for the swapped phases the
        // first one, and the one that has to be named, is spend_time_commissioning. That its
        // partner is wrong as well is not asked here.
        EXPECT_FALSE(
            named.filter(QRegularExpression(": " + QString::fromStdString(spoilt.begin().key()) + " ")).isEmpty())
            << losses.to_json().dump();
        // Only the members that were damaged are written back, so the undo touches nothing else in
        // the row.
        json put_back = json::object();
        for (const auto& [member, ignored] : spoilt.items())
            put_back[member] = before[member];
        backend.change(table, key, put_back);
    }
    // Covers both halves of the test: the bodies restored by their guards and the two rows put
    // back by hand.
    EXPECT_FALSE(judged(backend).second) << "not put right again";
}

} // namespace
