/*
 * Takes a technical assistance request through its whole life: written in the form, kept as a
 * draft, sent to the desk, commented on, and closed or turned down. The tests act on the screen
 * and then compare three places: the rows in the local database, the requests the backend received
 * and the lists shown. A row's Delivery_status ties them together, going from "Open" for a draft
 * to "Pending" once accepted and "Close" once the desk has it. Sending runs on timers, so tests go
 * online, advance the clock and drain before they count requests. Faults and database triggers are
 * put in place just before the step they are meant to disturb.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "core/words.h"
#include "db/db_access.h"
#include "modules/support/download/data_sync_sat.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/upload/ih_sat_sender.h"
#include "net/endpoints.h"
#include "screens/support/form/ih_sat_campos.h"
#include "screens/support/list/gh_sat_menu.h"
#include "support/device/captured_errors.h"
#include "support/journey/capture.h"
#include "support/journey/field_journey.h"
#include "ui/scenes/navigation.h"

using namespace std::chrono_literals;
using namespace Server_Config;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The technician's requests, from the side of the form.
struct SAT_Form_Journey : Field_Journey {
    // Each test starts at home, where open_list() finds its button.
    SAT_Form_Journey() { reach_home(); }

    void open_list() {
        tap("btn_SAT");
        wait_for_scene(App_Config::SAT_Menu);
    }

    // The row exists in the database as soon as the form opens, so the uid returned can be looked
    // up with row() before anything is typed.
    QString new_request() {
        open_list();
        tap("txt_Nuevo_SAT");
        wait_for_scene(App_Config::SAT_Campos);
        return form().report_uid();
    }

    // Valid only while the form is open. Once it closes, Instance() gives null, and code that
    // waits for a change of form has to test for that before calling this.
    static IH_SAT_Campos& form() { return *IH_SAT_Campos::Instance(); }

    void pick(const QString& button, const QString& option) {
        tap(button);
        tap_text(option);
    }

    // The name and content are handed to the file picker, so no real file is needed. The document
    // is not attached until Save is tapped.
    void attach_file(const QString& name, const QByteArray& content) {
        tap("btn_Add_Attachment");
        tap("btn_Find");
        pick_file(*this, name, content);
        tap("btn_Save");
    }

    void attach_photo() {
        tap("btn_Add_Attachment");
        tap("btn_Camera");
        take_photo(*this, Samples::photo({64, 48}));
        tap("btn_Save");
    }

    /// The controls framed in red, in the order of the form.
    static QStringList marked() {
        // The controls are visited in a fixed order, so a test can compare the whole list with
        // ElementsAre, and a mark too many fails as surely as one missing. The park button is not
        // among those looked at.
        IH_SAT_Campos& on = form();
        QStringList names;
        for (const char* level : {"Btn_Tecnologia", "Btn_Conjunto"}) {
            if (on.structure.findChild<Button*>(level)->invalid())
                names << level;
        }
        // Yes and no are separate buttons, so an unanswered question adds two names to the list.
        for (const Button* button : {&on.btn_Si, &on.btn_No, &on.btn_Si_Maquina, &on.btn_No_Maquina})
            if (button->invalid())
                names << button->objectName();
        for (const Input* field : {&on.if_Tecnico, &on.if_Telefono, &on.if_Comentarios, &on.if_Title})
            if (field->invalid())
                names << field->objectName();
        using Key = Item_Filter_KEL_Manager::Filter_SAT;
        for (const Key key : {Key::type, Key::priority})
            if (on.request_filter.row(key).btn_Value.invalid())
                names << on.request_filter.row(key).btn_Value.objectName();
        return names;
    }

    // Gives null when no row has that uid, which is how tests see that a draft is gone. They fetch
    // it again after a step to see what the step stored.
    static std::shared_ptr<DO_SAT> row(const QString& uid) { return DAO_SAT::Select_SAT_By_Report_Uid(uid); }
    // The query needs exactly one placeholder, which takes the uid. Document contents lie in
    // DB_SAT_Binary and have to be counted there instead.
    static int count(const QString& query, const QString& uid) {
        return database(App_Config::DB_KEL).Scalar<int>(query, uid);
    }
    /// A request that the desk has, in that status.
    static QString sent_in(const QString& status) {
        // The lowest rowid wins, so the same status gives the same request for as long as its row
        // keeps that status. Tests that need several requests ask for different statuses, and do
        // so before changing any.
        return database(App_Config::DB_KEL)
            .Scalar<QString>("SELECT Report_uid FROM DO_SAT WHERE Delivery_status = 'Close' AND Status_uid = ? "
                             "ORDER BY rowid LIMIT 1",
                             status);
    }

    /// From the sent tab, as the technician finds it.
    void open_sent(const QString& uid) {
        // The list is awaited because the tap goes by the visible Report_id, which can be found
        // only once the request is listed.
        open(App_Config::SAT_Menu);
        tap("txt_Solicitud_Enviada");
        wait_until([&] { return listed_uids().contains(uid); }, "the request listed");
        tap_text(row(uid)->Report_id);
        wait_for_scene(App_Config::SAT_Campos);
    }

    // The sync runs on after the call returns, so rows are read only when its block is no longer
    // in progress.
    void download_requests() {
        Data_Sync_SAT::Instance().Sync_Data({}, false);
        wait_until([] { return !Data_Sync_SAT::Instance().Sync_Block_In_Progress(); }, "the requests' download");
    }

    // Reads the data behind the list, in list order, so the front of the result is the request at
    // the head of the tab. Which tab is meant depends on the one last tapped.
    static QStringList listed_uids() {
        QStringList uids;
        for (const auto& listed : GH_SAT_Menu::Instance()->pnl_Scroll_SAT.Get_Data<DO_SAT>())
            uids << listed->Report_uid;
        return uids;
    }
};

TEST_F(SAT_Form_Journey, offline_a_request_is_marked_until_complete_then_goes_once_with_a_photo_and_a_pdf) {
    device.set_online(false);
    const QString uid = new_request();
    EXPECT_EQ(row(uid)->Delivery_status, "Open");
    picture("new");

    pick("Btn_Parque", "Alto del Viento");
    type("if_Tecnico", "Lucía Garcés");
    // One question is answered, and the park and the technician are filled in, so these are
    // missing from the marks expected below. The machine question is still open and shows both of
    // its buttons.
    tap("btn_No");
    tap("btn_Enviar");
    EXPECT_THAT(marked(),
                ElementsAre("Btn_Tecnologia", "Btn_Conjunto", "btn_Si_Maquina", "btn_No_Maquina", "if_Telefono",
                            "if_Comentarios", "if_Title", "btn_Tipo_Solicitud", "btn_Urgencia"));
    EXPECT_TRUE(shows_text(word("txt_SAT_Missing")));
    EXPECT_FALSE(form().pnl_PopUp_Envio.visible());
    picture("missing");

    pick("Btn_Tecnologia", "Aura 90");
    pick("Btn_Conjunto", "Generador");
    tap("btn_Si_Maquina");
    pick("btn_Tipo_Solicitud", "Avería mecánica");
    pick("btn_Urgencia", "ALTA");
    type("if_Telefono", "+34600a");
    EXPECT_EQ(read("if_Telefono"), "+34600") << "a letter typed at the end is dropped";
    // The markup characters are there to be escaped in the mail: "<b>&</b>" has to arrive as
    // "&lt;b&gt;&amp;&lt;/b&gt;".
    type("if_Comentarios", "Ruido al girar la góndola <b>&</b>");
    attach_photo();
    attach_file("informe.pdf", Samples::pdf(1));
    EXPECT_EQ(read_all("txt_doc_name").size(), 2);
    // The braces look like a field to be filled in. They are the technician's own text and have to
    // reach both the request and the mail unchanged.
    type("if_Title", "Rodamiento {{report_uid}}"); // typed just before send: it is in the row sent
    tap("btn_Enviar");
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_TRUE(form().pnl_PopUp_Envio.visible());
    EXPECT_EQ(item("pnl_PopUp_Envio").property("symbol").toString(), "help") << "a question, marked as one";
    EXPECT_TRUE(shows_text("Se enviará la solicitud de asistencia técnica del parque Alto del Viento."));
    picture("confirm");
    tap("btn_Aceptar_Envio");
    wait_for_scene(App_Config::SAT_Menu);

    // Accepting offline only stores the request. The answers are kept as text, "1" for the machine
    // that stopped and "0" for the security question answered with no, and the urgency ALTA as the
    // number 3.
    const auto pending = row(uid);
    EXPECT_EQ(pending->Delivery_status, "Pending");
    EXPECT_EQ(pending->Title, "Rodamiento {{report_uid}}");
    EXPECT_EQ(pending->Phone, "+34600");
    EXPECT_EQ(pending->Machine_stoped, "1");
    EXPECT_EQ(pending->Security_issue, "0");
    EXPECT_EQ(pending->Priority_id, 3);
    EXPECT_FALSE(listed_uids().contains(uid)) << "pending: in neither tab";
    tap("txt_En_Curso");
    EXPECT_FALSE(listed_uids().contains(uid));
    EXPECT_GT(IH_SAT_Sender::Counter_Sat_Requests(), 0);
    EXPECT_EQ(page().item("img_Cloud_Warning").property("symbol"), "cloud_upload");

    device.set_online(true);
    // Back online, the clock is moved on so that the sender's turn comes, and drain lets its
    // requests finish before they are counted.
    advance(6s);
    drain();
    const QStringList paths = backend.paths();
    EXPECT_EQ(paths.count(Create_SAT), 1);
    EXPECT_EQ(paths.count(SAT_Create_Email), 1);
    // Photo and PDF make two documents and two links. These are assertions because the loop below
    // searches for two of each, and indexOf would give -1 for one not found.
    ASSERT_EQ(paths.count(SAT_Create_Document), 2);
    ASSERT_EQ(paths.count(Create_Document_Relation), 2);
    qsizetype created = -1;
    qsizetype linked = -1;
    // Each search starts one past the last hit, so the first document is compared with the first
    // link and the second with the second. With documents at 5 and 7 and links at 6 and 8, it
    // checks 5 < 6 and then 7 < 8.
    for (int document = 0; document < 2; ++document) {
        created = paths.indexOf(SAT_Create_Document, created + 1);
        linked = paths.indexOf(Create_Document_Relation, linked + 1);
        EXPECT_LT(created, linked) << "each document is followed by its link";
    }
    const auto creation = backend.requests(Create_SAT).front().json();
    EXPECT_EQ(creation["title"], "Rodamiento {{report_uid}}");
    const std::string body = backend.requests(SAT_Create_Email).front().json()["body"];
    EXPECT_NE(body.find("Rodamiento {{report_uid}}"), std::string::npos) << "the title stays as typed";
    EXPECT_NE(body.find("&lt;b&gt;&amp;&lt;/b&gt;"), std::string::npos) << "the description is escaped";

    const auto sent = row(uid);
    EXPECT_EQ(sent->Delivery_status, "Close");
    EXPECT_FALSE(sent->Report_id.isEmpty());
    EXPECT_EQ(IH_SAT_Sender::Counter_Sat_Requests(), 0);
    advance(2s);
    EXPECT_NE(page().item("img_Cloud_Warning").property("symbol").toString(), "cloud_upload")
        << "the header's alert clears";
    open(App_Config::SAT_Menu);
    wait_until([&] { return listed_uids().contains(uid); }, "the request in the sent tab");
    // Behind what waits on the technician, it heads the pending ones by its number.
    QStringList pending_ones;
    // The tab also lists requests in other statuses, so only the pending ones are kept before
    // asking which comes first.
    for (const auto& listed : GH_SAT_Menu::Instance()->pnl_Scroll_SAT.Get_Data<DO_SAT>())
        if (listed->Status_uid == Shared::Pendiente_Uid)
            pending_ones << listed->Report_uid;
    ASSERT_FALSE(pending_ones.isEmpty());
    EXPECT_EQ(pending_ones.front(), uid);
    picture("sent");
}

TEST_F(SAT_Form_Journey, a_draft_left_with_back_survives_a_restart_and_one_thrown_away_leaves_nothing) {
    device.set_online(false);
    const QString uid = new_request();
    pick("Btn_Parque", "Alto del Viento");
    pick("Btn_Tecnologia", "Aura 90");
    pick("Btn_Conjunto", "Generador");
    tap("btn_Si");
    tap("btn_No_Maquina");
    pick("btn_Tipo_Solicitud", "Avería eléctrica");
    pick("btn_Urgencia", "MEDIA");
    type("if_Tecnico", "Lucía Garcés");
    type("if_Telefono", "600111222");
    type("if_Comentarios", "Salta el diferencial");
    attach_file("nota.txt", "contenido");
    attach_file("sobra.txt", "de más");
    // The uid is read before the document is removed, since afterwards there is no row left to
    // find it by.
    const QString extra = database(App_Config::DB_KEL)
                              .Scalar<QString>("SELECT Document_Uid FROM DO_SAT_Document WHERE Name = 'sobra.txt'");
    with_text("sobra.txt").tap("btn_Row_Trash");
    tap("accept_Button");
    EXPECT_THAT(read_all("txt_doc_name"), ElementsAre("nota.txt"));
    // Three counts from two databases are added up. None can be negative, so a sum of 0 means that
    // the document, its link and its content are all gone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DO_SAT_Document WHERE Document_Uid = ?", extra) +
                  count("SELECT COUNT(*) FROM DO_SAT_Document_Relation WHERE Document_Uid = ?", extra) +
                  database(App_Config::DB_SAT_Binary)
                      .Scalar<int>("SELECT COUNT(*) FROM DO_SAT_Binary WHERE Document_uid = ?", extra),
              0)
        << "a document taken off goes with its link and its content";

    // A file that no viewer shows goes to the system from its own folder, named once more by its extension.
    with_text("nota.txt").tap("btn_View_Attach");
    wait_until([&] { return !device.launcher().opened.empty(); }, "the file to be handed over");
    const QString file = device.launcher().opened.front();
    EXPECT_TRUE(file.startsWith(device.folders().in_data("Docs/"))) << file.toStdString();
    EXPECT_TRUE(file.endsWith("/nota.txt.txt")) << file.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "contenido");
    type("if_Title", "Borrador"); // typed just before back
    tap("btn_Cancelar");
    wait_for_scene(App_Config::SAT_Menu);
    EXPECT_TRUE(listed_uids().contains(uid)) << "back leads to the tab in progress";

    device.set_online(true);
    reach_home();
    open_list();
    tap("txt_En_Curso");
    wait_until([&] { return listed_uids().contains(uid); }, "the draft after the restart");
    tap_text("Borrador");
    wait_for_scene(App_Config::SAT_Campos);
    EXPECT_EQ(form().report_uid(), uid);
    EXPECT_EQ(read("Btn_Parque"), "Alto del Viento");
    // The button shows the full name of the option, with its power, though the test picked it by
    // the first words.
    EXPECT_EQ(read("Btn_Tecnologia"), "Aura 90 (2,0 MW)");
    EXPECT_EQ(read("Btn_Conjunto"), "Generador");
    EXPECT_EQ(read("btn_Tipo_Solicitud"), "Avería eléctrica");
    EXPECT_EQ(read("btn_Urgencia"), "MEDIA");
    // Both buttons of a pair are checked, so an answer restored on one side while the other is
    // still selected would fail.
    EXPECT_TRUE(form().btn_Si.selected() && !form().btn_No.selected());
    EXPECT_TRUE(form().btn_No_Maquina.selected() && !form().btn_Si_Maquina.selected());
    EXPECT_EQ(read("if_Tecnico"), "Lucía Garcés");
    EXPECT_EQ(read("if_Telefono"), "600111222");
    EXPECT_EQ(read("if_Title"), "Borrador");
    EXPECT_EQ(read("if_Comentarios"), "Salta el diferencial");
    EXPECT_THAT(read_all("txt_doc_name"), ElementsAre("nota.txt"));
    picture("draft-again");

    // Only one document is left on this draft, so the query gives a single uid. It is kept now
    // because the draft is about to be thrown away.
    const QString document = database(App_Config::DB_KEL)
                                 .Scalar<QString>("SELECT Document_Uid FROM DO_SAT_Document WHERE Report_Uid = ?", uid);
    tap("btn_Borrar_Filtros");
    tap("accept_Button");
    // Throwing the draft away brings up a new form with another uid. Instance() is tested first,
    // as there may be no form for a moment while one takes the other's place.
    wait_until([&] { return IH_SAT_Campos::Instance() && form().report_uid() != uid; }, "a fresh request");
    EXPECT_EQ(read("if_Title"), "");
    EXPECT_EQ(row(uid), nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DO_SAT_Document WHERE Document_Uid = ?", document), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DO_SAT_Document_Relation WHERE Document_Uid = ?", document), 0);
    EXPECT_EQ(database(App_Config::DB_SAT_Binary)
                  .Scalar<int>("SELECT COUNT(*) FROM DO_SAT_Binary WHERE Document_uid = ?", document),
              0);
    // Just over a minute passes online, enough for a resend that runs every minute to have had its
    // turn.
    advance(61s);
    drain();
    EXPECT_EQ(backend.count(Create_SAT) + backend.count(SAT_Create_Document) + backend.count(Create_Document_Relation),
              0)
        << "nothing of a draft is sent";
}

TEST_F(SAT_Form_Journey, a_new_request_left_as_it_was_made_is_no_draft_and_one_with_anything_of_hers_is) {
    device.set_online(false);
    // Each case is one way of filling the form and one way of leaving it. With nothing filled in,
    // the row has to be gone whichever way out is taken; a single entry of any kind shown here
    // keeps it.
    const struct {
        const char* what;
        std::function<void()> fill;
        const char* way_out;
        bool stays;
    } cases[] = {
        {"nothing, back", [] {}, "btn_Cancelar", false},
        {"nothing, home", [] {}, "btn_Return", false},
        {"an urgency", [&] { pick("btn_Urgencia", "MEDIA"); }, "btn_Cancelar", true},
        {"a turbine", [&] { pick("Btn_Parque", "Alto del Viento"); }, "btn_Return", true},
        {"a title", [&] { type("if_Title", "Ruido"); }, "btn_Cancelar", true},
        {"a title, home", [&] { type("if_Title", "Ruido"); }, "btn_Return", true},
        {"an answer", [&] { tap("btn_Si"); }, "btn_Cancelar", true},
        {"a file", [&] { attach_file("nota.txt", "x"); }, "btn_Cancelar", true},
    };
    for (const auto& c : cases) {
        const QString uid = new_request();
        if (QString(c.what) == "nothing, back")
            picture("new-untouched");
        // The fill runs after the new form is open, since its taps look for controls of that form.
        c.fill();
        tap(c.way_out);
        wait_until([&] { return !IH_SAT_Campos::Instance(); }, "the form to close");
        EXPECT_EQ(row(uid) != nullptr, c.stays) << c.what;
        // One way out leads home and the other to the list. The next round starts from home, so
        // the list is left here when needed.
        if (scene() != App_Config::BV_Home) {
            tap("btn_Return");
            wait_for_scene(App_Config::BV_Home);
        }
    }
    device.set_online(true);
    advance(61s);
    drain();
    EXPECT_EQ(backend.count(Create_SAT), 0) << "a draft sends nothing";
}

TEST_F(SAT_Form_Journey, a_new_request_shows_when_it_was_made_as_the_list_and_the_draft_opened_again_do) {
    for (const char* language : {"es_ES", "en_US"}) {
        LocalizationManager::SetLang(language);
        const QString uid = new_request();
        const QString shown = read("if_Date");
        picture(QString("new-date-") + language);
        // The stored date is parsed, turned to local time and written in the format of the
        // language just set, and the form has to show the very same text. Running it in two
        // languages catches a format fixed to one of them.
        EXPECT_EQ(shown, Date_Time::parse_any(row(uid)->Date)->to_local().to_string(Shared::time_Format())) << language;
        type("if_Title", "Ruido");
        tap("btn_Cancelar");
        wait_for_scene(App_Config::SAT_Menu);
        tap_text("Ruido");
        wait_for_scene(App_Config::SAT_Campos);
        EXPECT_EQ(read("if_Date"), shown) << language << ": the draft opened again";
        tap("btn_Return");
        wait_for_scene(App_Config::BV_Home);
    }
    // The language is set for the whole program, and other tests pick options such as "MEDIA" by
    // their Spanish text.
    LocalizationManager::SetLang("es_ES");
}

TEST_F(SAT_Form_Journey, a_comment_added_offline_survives_a_download_and_each_sends_only_its_own_text) {
    const QString uid = sent_in(Shared::En_Proceso_Uid);
    const QString notes = row(uid)->Notes;
    device.set_online(false);
    open_sent(uid);
    EXPECT_TRUE(is_enabled("btn_Add_Comment"));
    EXPECT_FALSE(page().shows("btn_Aceptar_Cierre"));
    EXPECT_FALSE(form().btn_Si.enabled()) << "what the technician wrote is only read";
    picture("sent");
    tap("btn_Add_Comment");
    type("IF_Comentarios", "Sigue sonando");
    tap("accept_Button");
    // A new comment goes on top of the description as a bracketed heading, its text and a line
    // break, so "Sigue sonando" reads as "[...]Sigue sonando" above what was there.
    EXPECT_TRUE(read("if_Comentarios").startsWith("[")) << "the comment heads the description";
    EXPECT_TRUE(read("if_Comentarios").contains("]Sigue sonando\n"));
    tap("btn_Aceptar");
    tap("btn_Aceptar_Envio");
    wait_for_scene(App_Config::SAT_Menu);
    // This value marks a comment that still has to be sent. It has to stay at 1 until the desk has
    // answered.
    EXPECT_EQ(row(uid)->Update_sat_pending, 1);

    // Online, the comment waits at the desk while a download brings the request again.
    backend.change("sat_requests", uid.toStdString(), {{"supervisor", "Marta Ibáñez"}});
    backend.set_fault(Modfy_SAT_Comments, Fault::hold());
    device.set_online(true);
    advance(61s);
    wait_until([&] { return backend.held() == 1; }, "the comment at the desk");
    download_requests();
    // The download has to merge: the supervisor comes from the desk, while the comment on its way
    // and its mark stay as they were on the device.
    const auto kept = row(uid);
    EXPECT_EQ(kept->Supervisor, "Marta Ibáñez");
    EXPECT_EQ(kept->Update_sat_pending, 1);
    EXPECT_TRUE(kept->Notes_new.endsWith("]Sigue sonando")) << kept->Notes_new.toStdString();
    // The fault is lifted before the held request is let go, so that later comments are not held
    // as well.
    backend.clear_faults();
    backend.release();
    drain();
    ASSERT_EQ(backend.count(Modfy_SAT_Comments), 1);
    // Once sent, the text moves from Notes_new to Notes. Emptying Notes_new is what keeps the next
    // comment from carrying this one along.
    EXPECT_TRUE(row(uid)->Notes.contains("]Sigue sonando"));
    EXPECT_EQ(row(uid)->Notes_new, "");

    // A document added and left with back is dropped: it was never stored.
    open_sent(uid);
    attach_file("descartada.txt", "x");
    EXPECT_TRUE(read_all("txt_doc_name").contains("descartada.txt"));
    tap("btn_Cancelar");
    wait_for_scene(App_Config::SAT_Menu);
    advance(61s);
    drain();
    EXPECT_EQ(backend.count(SAT_Create_Document), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DO_SAT_Document WHERE Report_Uid = ? AND Name = 'descartada.txt'", uid), 0);

    open_sent(uid);
    EXPECT_FALSE(read_all("txt_doc_name").contains("descartada.txt"));
    tap("btn_Add_Comment");
    type("IF_Comentarios", "Ya no suena");
    tap("accept_Button");
    attach_file("medida.txt", "12 mm");
    tap("btn_Aceptar");
    tap("btn_Aceptar_Envio");
    wait_for_scene(App_Config::SAT_Menu);
    drain();
    // The backend keeps the requests of the whole test, so the comment sent earlier is at 0 and
    // the new one at 1.
    const auto comments = backend.requests(Modfy_SAT_Comments);
    ASSERT_EQ(comments.size(), 2u);
    const std::string second = comments[1].json()["notes"];
    EXPECT_NE(second.find("]Ya no suena"), std::string::npos) << second;
    EXPECT_EQ(second.find("Sigue sonando"), std::string::npos) << "the first comment is not sent again";
    EXPECT_EQ(backend.count(SAT_Create_Document), 1) << "the document goes with the accepted visit";
    EXPECT_EQ(backend.count(Create_Document_Relation), 1);
}

TEST_F(SAT_Form_Journey, a_desk_document_is_fetched_once_and_viewed_and_a_failed_fetch_can_be_tried_again) {
    const QString uid = sent_in(Shared::En_Proceso_Uid);
    open_sent(uid);
    ASSERT_FALSE(read_all("txt_doc_name").isEmpty());
    const QString name = read_all("txt_doc_name").front();
    EXPECT_TRUE(with_text(name).shows("btn_Download_Attach"));
    EXPECT_FALSE(with_text(name).shows("btn_View_Attach"));

    // The refusal comes first, to show that a failed fetch leaves the row with its download button
    // and not with the view button.
    backend.set_fault(Get_Document, Fault::refuse());
    with_text(name).tap("btn_Download_Attach");
    wait_until([&] { return form().pnl_Downloading_Error.visible(); }, "the failure told");
    picture("download-failed");
    tap("btn_Error_Downloading_Close");
    EXPECT_FALSE(form().pnl_Downloading.visible());
    EXPECT_TRUE(with_text(name).shows("btn_Download_Attach")) << "it can be tried again";

    backend.clear_faults();
    with_text(name).tap("btn_Download_Attach");
    wait_until([&] { return with_text(name).shows("btn_View_Attach"); }, "the document on the device");
    EXPECT_FALSE(form().pnl_Downloading.visible());
    // The count so far serves as the base, so the check holds whatever the refused attempt added
    // to it. Viewing twice must not raise it.
    const int fetched = backend.count(Get_Document);
    with_text(name).tap("btn_View_Attach");
    wait_until([&] { return pop_up_count() > 0; }, "the viewer");
    picture("viewed");
    close_pop_ups();
    with_text(name).tap("btn_View_Attach");
    wait_until([&] { return pop_up_count() > 0; }, "the viewer again");
    EXPECT_EQ(backend.count(Get_Document), fetched) << "fetched once";
    close_pop_ups();

    tap("btn_Aceptar");
    tap("btn_Aceptar_Envio");
    wait_for_scene(App_Config::SAT_Menu);
    drain();
    EXPECT_EQ(backend.count(Modfy_SAT_Comments) + backend.count(SAT_Create_Document), 0)
        << "accepting with nothing added sends nothing";
    EXPECT_THAT(Navigation::Scene_Tracker, ElementsAre(App_Config::BV_Home)) << "and returns to the list once";
}

TEST_F(SAT_Form_Journey, the_desk_asks_for_closure_and_four_stars_close_the_request_or_a_reason_turns_it_down) {
    LocalizationManager::SetLang(App_Config::Language_en_US);
    // All three are chosen before the first change. Each comes from a different status, so they
    // are three different requests, and the changes below cannot alter which ones are found.
    const QString asked_before = sent_in(Shared::Solicitud_de_Cierre_Uid);
    const QString closed = sent_in(Shared::En_Proceso_Uid);
    const QString rejected = sent_in(Shared::Asignado_Uid);
    // The request that was already waiting for closure is moved out of the way, which leaves
    // exactly the two changed below at the head of the tab.
    backend.change("sat_requests", asked_before.toStdString(), {{"status_uid", Shared::Pendiente_Uid}});
    for (const QString& uid : {closed, rejected})
        backend.change("sat_requests", uid.toStdString(),
                       {{"status_uid", Shared::Solicitud_de_Cierre_Uid}, {"resolution", "Cambiado el encoder"}});
    download_requests();

    open(App_Config::SAT_Menu);
    wait_until([&] { return listed_uids().size() > 2; }, "the sent tab");
    // The order between the two is not part of the check, so both lists are sorted. Waiting for
    // more than two entries makes sure there is something for them to stand ahead of.
    QStringList asked = listed_uids().mid(0, 2);
    asked.sort();
    QStringList expected{closed, rejected};
    expected.sort();
    EXPECT_EQ(asked, expected) << "the requests asked to close head the sent tab";

    open_sent(closed);
    // A request waiting for closure offers accepting or rejecting it, and comments and attachments
    // are no longer on offer.
    EXPECT_TRUE(page().shows("btn_Aceptar_Cierre"));
    EXPECT_TRUE(page().shows("btn_Rechazar_Cierre"));
    EXPECT_FALSE(page().shows("btn_Add_Comment"));
    EXPECT_FALSE(page().shows("btn_Add_Attachment"));
    EXPECT_EQ(read("if_Comentarios_Web"), "Cambiado el encoder");
    picture("closure-asked");
    tap("btn_Aceptar_Cierre");
    // With no star chosen the form stays open with its error and stores no feedback row.
    tap("btn_Aceptar_Confirmar_Cierre_SAT");
    EXPECT_TRUE(form().txt_Error_Form_Confirm_Cierre.visible()) << "no star is refused";
    EXPECT_EQ(count("SELECT COUNT(*) FROM DO_SAT_Feedback WHERE Report_uid = ?", closed), 0);
    tap("img_star_4");
    EXPECT_EQ(form().check_Stars(), 4);
    picture("stars");
    tap("btn_Aceptar_Confirmar_Cierre_SAT");
    wait_for_scene(App_Config::SAT_Menu);
    drain();
    ASSERT_EQ(backend.count(Update_SAT), 1);
    const auto closing = backend.requests(Update_SAT).front().json();
    // The fourth star counts as 4, and the desk gets it as text and not as a number.
    EXPECT_EQ(closing["rating"], "4");
    EXPECT_EQ(closing["status_uid"], Shared::Cerrada_Uid.toStdString());

    open_sent(rejected);
    tap("btn_Rechazar_Cierre");
    tap("btn_Aceptar_Rechazar_Cierre_SAT");
    EXPECT_TRUE(form().txt_Error_Form_Rechaz_Cierre.visible()) << "a rejection needs its reason";
    type("if_Comentarios_Cierre_Rechazar", "Sigue disparando");
    picture("closure-rejected");
    tap("btn_Aceptar_Rechazar_Cierre_SAT");
    wait_for_scene(App_Config::SAT_Menu);
    drain();
    ASSERT_EQ(backend.count(Update_SAT), 2);
    const auto rejection = backend.requests(Update_SAT)[1].json();
    // A rejected closure goes back to Asignado_Uid, the status this request had before the desk
    // asked to close it.
    EXPECT_EQ(rejection["status_uid"], Shared::Asignado_Uid.toStdString());
    const std::string resolution = backend.row("sat_requests", "report_uid", rejected.toStdString())["resolution"];
    // The reason is put above the resolution already there: the end of a bracketed heading, the
    // new text, a space and a line break, then the desk's "Cambiado el encoder". It is read from
    // the backend's row, so it shows what the desk ended up with.
    EXPECT_NE(resolution.find("] Sigue disparando \nCambiado el encoder"), std::string::npos) << resolution;

    download_requests();
    open(App_Config::SAT_Menu);
    wait_until([&] { return listed_uids().contains(rejected); }, "the sent tab");
    EXPECT_FALSE(listed_uids().contains(closed)) << "closed, it leaves the tab at the next download";
    LocalizationManager::SetLang(App_Config::Language_es_ES);
}

TEST_F(SAT_Form_Journey, an_edit_that_cannot_be_stored_is_told_and_nothing_is_sent_until_it_is) {
    LocalizationManager::SetLang(App_Config::Language_en_US);
    device.set_online(false);
    const QString uid = new_request();
    // No park is picked here, and the form still gets as far as the question before sending, so a
    // park is not among the required fields.
    pick("Btn_Tecnologia", "Aura 90");
    pick("Btn_Conjunto", "Generador");
    tap("btn_No");
    tap("btn_No_Maquina");
    pick("btn_Tipo_Solicitud", "Avería eléctrica");
    // The urgency is listed in the language set above, while the type of request keeps its Spanish
    // name.
    pick("btn_Urgencia", "LOW");
    type("if_Tecnico", "Lucía Garcés");
    type("if_Telefono", "600111222");
    type("if_Comentarios", "Salta el diferencial");
    // Kept in scope to the end of the test, over both of the updates that the triggers abort.
    const Captured_Errors errors;
    // The trigger fires only for updates that set Title, so the other fields are stored as usual
    // and the title alone ends up marked. ABORT undoes the statement and returns an error, as a
    // full disk would.
    database(App_Config::DB_KEL)
        .Execute("CREATE TRIGGER refuse BEFORE UPDATE OF Title ON DO_SAT BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    type("if_Title", "No cabe");
    tap("btn_Enviar");
    EXPECT_TRUE(form().txt_Error_Guardado.visible());
    EXPECT_FALSE(form().pnl_PopUp_Envio.visible()) << "what is not stored is not sent";
    EXPECT_THAT(marked(), ElementsAre("if_Title"));
    picture("not-stored");

    database(App_Config::DB_KEL).Execute("DROP TRIGGER refuse");
    // Typing again is a new attempt to store the field. It succeeds now, so the error goes and the
    // question before sending appears.
    type("if_Title", "Ya cabe");
    tap("btn_Enviar");
    EXPECT_FALSE(form().txt_Error_Guardado.visible());
    ASSERT_TRUE(form().pnl_PopUp_Envio.visible());
    // This time the title can be stored but the step from "Open" to "Pending" cannot. The form has
    // to stay with its error, the row has to remain a draft with its new title, and nothing may
    // count as waiting to be sent.
    database(App_Config::DB_KEL)
        .Execute("CREATE TRIGGER refuse BEFORE UPDATE OF Delivery_status ON DO_SAT BEGIN "
                 "SELECT RAISE(ABORT, 'disk full'); END");
    tap("btn_Aceptar_Envio");
    EXPECT_EQ(scene(), App_Config::SAT_Campos) << "it stays";
    EXPECT_TRUE(form().txt_Error_Guardado.visible());
    EXPECT_EQ(row(uid)->Delivery_status, "Open");
    EXPECT_EQ(row(uid)->Title, "Ya cabe");
    EXPECT_EQ(IH_SAT_Sender::Counter_Sat_Requests(), 0);
    // The trigger belongs to the database and not to this test's code, so it is dropped by hand
    // once the checks are done.
    database(App_Config::DB_KEL).Execute("DROP TRIGGER refuse");
    LocalizationManager::SetLang(App_Config::Language_es_ES);
}

} // namespace
