#include "journeys/main_road/conflict_task.h"

#include "core/app_config.h"
#include "core/words.h"
#include "journeys/main_road/job_photo_task.h"
#include "journeys/main_road/maximo_refresh.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "support/journey/capture.h"

#include <QImage>

using namespace std::chrono_literals;
using nlohmann::json;

namespace Conflict_Task {
namespace {

const QString brushes = "Escobillas de fase cerca del límite de desgaste";
const QString brushes_details = "Quedan 22 mm. Cambiar en la próxima parada.";
const QString leak = "Fuga de aceite en el latiguillo de retorno";
const QString changed_meanwhile = "BMXAA4129E - El trabajo ha cambiado en Maximo desde que se descargó";
const QString name_taken = "BMXAA7901E - El trabajo ya tiene un documento con ese nombre";

using namespace Rows;

QString file_name(const QString& name) {
    return name + ".jpg";
}

bool is_the_note(const Pending_Write_Data& write) {
    return write.Description_Longdescription == note;
}

/// Her photo of the fitting, under its first name.
bool is_the_photo(const Attach_Write_Data& write) {
    return write.Docname == file_name(photo.name);
}

/// The list of the jobs, from the checklists' menu: the note and the photo are made from there.
const QStringList to_the_jobs{"btn_CheckList", "btn_PendingJob"};

/// What the list shows of the changes still to reach Maximo.
QString unsent_marks(Journey& app) {
    return app.page().read_all("txt_Write_State").join('|');
}

void write_the_note(Journey& app) {
    app.tap_text(brushes);
    app.wait_for_scene(App_Config::Pending_Job_OT);
    app.draw();
    app.enter("IF_Details", note);
    note = app.read("IF_Details"); // what reaches the server is what the field holds
    app.tap("btn_Add_Pending");
    app.advance(200ms);
}

void note_the_fitting(Journey& app) {
    app.tap_text(leak);
    app.wait_for_scene(App_Config::Pending_Job_OT);
    app.draw();
    // After what the job says already, the office's note among it; once, if she is there again.
    const QString shown = app.read("IF_Details");
    app.enter("IF_Details", shown.endsWith(fitting_note) ? shown : shown + ' ' + fitting_note);
    app.tap("btn_Add_Pending");
    app.advance(200ms);
}

/// Waiting to go, or taken by Maximo, which the device then holds as the job's own.
bool fitting_is_noted() {
    const auto is_noted = [](const Pending_Write_Data& write) {
        return write.Description_Longdescription.endsWith(fitting_note);
    };
    return std::ranges::any_of(write_db().Table<Pending_Write_Data>().ToList(), is_noted) ||
           read_db().Exists("SELECT 1 FROM DO_Pending WHERE Description = ? AND substr(Description_Longdescription, "
                            "-length(?2)) = ?2",
                            leak, fitting_note);
}

/// She stays in the job once its tab lists the photo, and goes back to the list otherwise, to try again.
void photograph_the_fitting(Journey& app) {
    app.tap_text(leak);
    app.wait_for_scene(App_Config::Pending_Job_OT);
    app.tap("btn_Doc_Adjuntos");
    app.tap("Btn_New_Row");
    Safety_Round::attach(app, photo);
    app.draw();
    if (app.pop_up_count() > 0)
        return;
    if (!app.page().shows_text(file_name(photo.name)))
        app.tap("btn_Cerrar");
}

/// The conflicts count what is stored as refused, whatever has been done over them.
void expect_counts_follow(Journey& app) {
    const auto titled = [](const char* key, std::size_t count) {
        return count == 0 ? word(key) : word(key) + QString(" (%1)").arg(count);
    };
    app.draw();
    EXPECT_EQ(app.page().read("btn_Pending_Conflicts"),
              titled("txt_Job_Conflicts", DAO_Write_Saved_Data::Get_Pending_Conflicts().size()));
    EXPECT_EQ(app.page().read("btn_Attach_Conflicts"),
              titled("txt_Attachment_Conflicts", DAO_Write_Saved_Data::Get_Attach_Conflicts("SR").size() +
                                                     DAO_Write_Saved_Data::Get_Attach_Conflicts("WORKORDER").size()));
}

/// Neither the note nor the photo under its first name is on the device any more.
bool dealt_with() {
    return std::ranges::none_of(write_db().Table<Pending_Write_Data>().ToList(), is_the_note) &&
           std::ranges::none_of(write_db().Table<Attach_Write_Data>().ToList(), is_the_photo);
}

void rename_the_photo(Journey& app) {
    app.enter("IF_docname", new_name);
    new_name = app.read("IF_docname");
    if (new_name.endsWith(".jpg"))
        new_name.chop(4);
    app.tap("btn_Save");
}

/// One thing that she does on what the conflicts show. False when there is nothing to do but wait.
bool act_on_what_is_shown(Journey& app) {
    app.draw();
    if (app.shows("IF_docname")) { // the photo's editor, opened from its notice or its cell
        rename_the_photo(app);
        return true;
    }
    if (app.shows("btn_Resolve_Later")) {
        if (const QString reason = app.read("txt_Reason"); reason == changed_meanwhile || reason == name_taken)
            on_notice(app);
        if (app.read("txt_Reason") == changed_meanwhile) {
            app.tap("btn_Delete_Conflict");
            app.tap("accept_Button");
        } else if (app.read("txt_Reason") == name_taken) {
            // Its editor opens, under the next refusal's notice if another has come meanwhile.
            app.tap("btn_Resolve_Now");
        } else {
            app.tap("btn_Resolve_Later"); // nothing of hers
        }
        return true;
    }
    if (app.pop_up_count() > 0)
        return false;
    // Refused while she was elsewhere, and left for later.
    if (std::ranges::any_of(DAO_Write_Saved_Data::Get_Pending_Conflicts(), is_the_note)) {
        app.tap("btn_Pending_Conflicts");
        app.page().with_text(changed_meanwhile).tap("btn_trash");
        app.tap("accept_Button");
        return true;
    }
    if (std::ranges::any_of(DAO_Write_Saved_Data::Get_Attach_Conflicts("SR"), is_the_photo)) {
        app.tap("btn_Attach_Conflicts");
        app.page().tap_text(file_name(photo.name));
        app.wait_for("IF_docname");
        rename_the_photo(app);
        return true;
    }
    return false;
}

/// Her signal comes back while the conflicts are open, and Maximo answers as they go. She leaves once neither the note
/// nor the photo under its first name is left, and stays if anything else comes up, to see to it first.
void deal_with_the_refusals(Journey& app) {
    app.device.set_online(true);
    app.advance(6s); // the queue gives a new connection that long to become usable
    const QString toast = app.toast();
    for (int second = 0; second < 180; ++second) {
        (void)eventually([] { return !awaits_maximo(); }, 1s);
        const bool acted = act_on_what_is_shown(app);
        expect_counts_follow(app);
        // Something went wrong, which she reads first; Maximo's thanks for the photo she does not wait to read.
        if (app.toast() != toast && !app.toast().startsWith(word("txt_Write_OK_Title")))
            return;
        if (app.pop_up_count() == 0 && dealt_with())
            return app.tap("btn_Back");
        if (!acted) {
            if (app.pop_up_count() > 0)
                return;
            app.advance(1s);
        }
    }
}

} // namespace

bool awaits_maximo() {
    return std::ranges::any_of(Request_Manager::Instance().Requests_Dict(),
                               [](const Request_Ptr& request) { return request->Status == Request_Status::Sended; });
}

std::vector<Safety_Round::Task> tasks() {
    return {
        {.name = "note the brushes changed",
         .perform = write_the_note,
         .is_stored = [] { return std::ranges::any_of(write_db().Table<Pending_Write_Data>().ToList(), is_the_note); },
         .scene = App_Config::Pending_Jobs_List,
         .way = to_the_jobs,
         .look = unsent_marks},
        {.name = "note the fitting tightened",
         .perform = note_the_fitting,
         .is_stored = fitting_is_noted,
         .scene = App_Config::Pending_Jobs_List,
         .way = to_the_jobs,
         .look = unsent_marks},
        {.name = "photograph the leaking fitting",
         .perform = photograph_the_fitting,
         .is_stored =
             [] {
                 return std::ranges::any_of(write_db().Table<Attach_Write_Data>().ToList(),
                                            [](const Attach_Write_Data& write) {
                                                return is_the_photo(write) || write.Docname == file_name(new_name);
                                            });
             },
         .scene = App_Config::Pending_Jobs_List,
         .way = to_the_jobs},
        {.name = "deal with Maximo's refusals",
         .perform = deal_with_the_refusals,
         .is_stored = dealt_with,
         .scene = App_Config::Pending_Conflict_List,
         .way = {"btn_Conflict_Manager"}},
    };
}

void prepare(Test_Backend& backend) {
    backend.clear("maximo_refusals");
    // Any change of the brushes, whatever she writes: the office changed the job after her download.
    backend.put("maximo_refusals", {{"path", Server_Config::PENDING_JOBS_MODIFY},
                                    {"member", "ticketid"},
                                    {"value", backend.row("pending_jobs", "description", brushes)["ticketuid"]},
                                    {"message", changed_meanwhile}});
    backend.put("maximo_refusals", {{"path", Server_Config::ATTACH_CREATE},
                                    {"member", "docname"},
                                    {"value", file_name(photo.name)},
                                    {"message", name_taken}});
}

std::map<QString, std::function<void(const QString&)>> hostile_places() {
    return {{"job note", [](const QString& text) { note = text; }}};
}

QStringList unexpected(QStringList refusals) {
    refusals.removeIf(
        [](const QString& refusal) { return refusal.endsWith(changed_meanwhile) || refusal.endsWith(name_taken); });
    return refusals;
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    QStringList& lost = losses.lost["jobs"];
    const json brushes_job = backend.row("pending_jobs", "description", brushes);
    if (text(brushes_job, "description_longdescription") != brushes_details)
        lost << "the discard of the note on the brushes, which reached Maximo";

    const json leaking = backend.row("pending_jobs", "description", leak);
    // After what the job said before the day and what the office wrote on it as she refreshed.
    QString before_the_day;
    for (const json& job : backend.as_populated("pending_jobs"))
        if (text(job, "description") == leak)
            before_the_day = text(job, "description_longdescription");
    if (text(leaking, "description_longdescription") !=
        QStringList({before_the_day, Maximo_Refresh::office_note, fitting_note}).join(' '))
        lost << "the note on the leaking fitting, which Maximo took";
    const QString owner = text(leaking, "ticketuid");
    std::vector<json> renamed = where(backend, "job_attachments", "ownerid", {owner});
    std::erase_if(renamed, [](const json& attachment) { return text(attachment, "filename") != file_name(new_name); });
    if (renamed.size() > 1)
        losses.doubled["jobs"] << QString("the renamed photo of the fitting, there %1 times").arg(renamed.size());
    const auto is_hers = [](const QImage& picture) {
        return Record_Check::unlike(picture, Samples::photo(photo.size)).isEmpty();
    };
    const auto whole = [&](const json& attachment) {
        return is_hers(stored_picture(backend, "attachment-" + text(attachment, "docinfoid")));
    };
    // She removed it later from the job: it reached Maximo whole under its new name, and is there no more.
    if (!Job_Photo_Task::removed_link().isEmpty()) {
        if (!renamed.empty())
            lost << "the removal of her photo of the fitting";
        const auto reached = [&](const Received_Request& sent) {
            const json body = json::parse(sent.body.begin(), sent.body.end(), nullptr, false);
            return sent.applied && body.is_object() && text(body, "docname") == file_name(new_name) &&
                   is_hers(QImage::fromData(QByteArray::fromBase64(text(body, "documentdata").toLatin1())));
        };
        if (std::ranges::none_of(backend.requests(Server_Config::ATTACH_CREATE), reached))
            lost << "the photo of the fitting, renamed";
    } else if (std::ranges::none_of(renamed, whole)) {
        lost << "the photo of the fitting, renamed";
    }
    return losses;
}

} // namespace Conflict_Task
