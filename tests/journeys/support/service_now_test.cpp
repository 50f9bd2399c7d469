/*
 * Fills in the incident form as a technician would and checks what reaches the backend and what
 * stays in the local tables. The form is opened through the settings, files are attached through
 * the picker, and sending puts requests in a queue that is emptied once there is a connection. The
 * tests look at the layout on a tablet in two languages, an incident sent offline, an unchanged
 * phone, leaving without sending, and the place where an attached file is written.
 */
#include "core/app_config.h"
#include "core/words.h"
#include "modules/support/upload/ih_service_now_sender.h"
#include "net/endpoints.h"
#include "support/db/test_database.h"
#include "support/journey/capture.h"
#include "support/journey/dialog_mark.h"
#include "support/journey/field_journey.h"

#include <QQuickItem>

using namespace std::chrono_literals;
using namespace Server_Config;
using testing::ElementsAre;

namespace {

/// From the settings, as the technician reaches the form.
struct Incident_Form : Field_Journey {
    // The size is set before home is reached, because that is when the first scene is laid out.
    explicit Incident_Form(QSize size = starting_size()) {
        first_size = size;
        reach_home();
    }

    void open_form() {
        tap("btn_Configuration");
        wait_for_scene(App_Config::Configuracion);
        tap("btn_Create_Incidence");
        wait_for_scene(App_Config::Service_Now);
    }

    // Left out, the typed name is a null string and the field keeps what the form put there. An
    // empty but non-null string would be typed.
    void attach(const QString& name, const QByteArray& content, const QString& typed = {}) {
        tap("btn_Attachment");
        tap("btn_Find");
        pick_file(*this, name, content);
        if (!typed.isNull())
            type("IF_Doc_Name", typed);
        tap("btn_Save");
    }

    // The table name is joined into the query because SQL can't bind one as a parameter.
    static int stored(const QString& table) {
        return database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM " + table);
    }
};

/// As a tablet opens the application: at its own size from the first frame.
struct Incident_Form_On_Tablet : Incident_Form, testing::WithParamInterface<QString> {
    Incident_Form_On_Tablet() : Incident_Form(tablet) {}
};

TEST_P(Incident_Form_On_Tablet, puts_each_label_over_its_field_and_the_files_below_the_description) {
    LocalizationManager::SetLang(GetParam());
    open_form();
    EXPECT_THAT(overlaps(), testing::IsEmpty());
    type("Description", "Desde ayer por la tarde\nla tableta no sincroniza");
    attach("registro.txt", "linea 1\nlinea 2");
    // Checked a second time because a two-line description and an attached file can both push the
    // layout around.
    EXPECT_THAT(overlaps(), testing::IsEmpty());
    const QQuickItem& box = item("Description");
    // Both points are in scene coordinates: the top of the file's name must be lower than the
    // bottom edge of the description, which is its y at full height.
    EXPECT_GT(item("txt_doc_name").mapToScene({}).y(), box.mapToScene({0, box.height()}).y());
    picture("first-on-tablet-" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Incident_Form_On_Tablet,
                         testing::Values(App_Config::Language_es_ES, App_Config::Language_en_US));

TEST_F(Incident_Form, offline_an_incident_with_a_new_phone_and_two_files_is_sent_once_online) {
    open_form();
    EXPECT_EQ(read("User"), Users::lucia.alias);
    picture("empty");

    // Spaces alone count as a missing field. The notice appears on the form itself, so no pop-up
    // may be open.
    type("Short_Description", "   ");
    tap("btn_Send");
    EXPECT_TRUE(shows_text(word("txt_campos_service_now")));
    EXPECT_EQ(pop_up_count(), 0);
    picture("missing");

    device.set_online(false);
    type("Short_Description", "La tableta no sincroniza");
    type("Description", "Desde ayer por la tarde");
    type("Telephone", "600 999 000");
    choose("Urgency", word("txt_High"));
    attach("registro.txt", "linea 1\nlinea 2");
    attach("captura.png", Samples::png(Samples::photo({64, 48})));
    EXPECT_EQ(read_all("txt_doc_name").size(), 2);
    picture("filled");
    EXPECT_EQ(stored("DO_Service_Now_Incident"), 0) << "nothing is stored before it is sent";

    tap("btn_Send");
    EXPECT_EQ(top_dialog_mark(), "help") << "a question, not a failure";
    picture("send-question");
    tap("accept_Button");
    wait_for_scene(App_Config::BV_Home);
    // The form has been left for home, yet its requests still wait in the queue for a connection.
    EXPECT_EQ(IH_Service_Now_Sender::Counter_SN_Requests(), 2);

    device.set_online(true);
    // Time moves on so that the queue is taken up, then the calls under way are let finish before
    // the backend is read.
    advance(6s);
    drain();

    // A superset, since the application may call other paths during the same journey.
    EXPECT_THAT(backend.paths(), testing::IsSupersetOf({QString(SN_Telephone), QString(SN_Incident)}));
    const auto incident = backend.requests(SN_Incident).front().json();
    EXPECT_EQ(incident["urgency"], "1");
    EXPECT_EQ(incident["u_phone"], "600 999 000");
    // The incident leaves without an id. The backend gives it one, and each attachment must carry
    // that id, so attachments can only follow the incident's answer.
    EXPECT_TRUE(incident["sys_id"].is_null());
    const auto attachments = backend.requests(SN_Attachment);
    ASSERT_EQ(attachments.size(), 2u);
    const std::string sys_id = backend.rows("sn_incidents")[0]["sys_id"];
    for (const auto& attachment : attachments)
        EXPECT_EQ(attachment.json()["sys_id"], sys_id);
    EXPECT_EQ(IH_Service_Now_Sender::Counter_SN_Requests(), 0);
    EXPECT_EQ(stored("DO_Service_Now_Attachment"), 0);
}

TEST_F(Incident_Form, the_phone_as_it_was_sends_no_change_of_phone) {
    open_form();
    const QString phone = read("Telephone");
    // Guards the checks below, which would prove little if the form had shown no phone.
    EXPECT_FALSE(phone.isEmpty());
    type("Short_Description", "Sin cobertura");
    type("Description", "En la subestación");
    tap("btn_Send");
    tap("accept_Button");
    wait_for_scene(App_Config::BV_Home);
    drain();

    // The number still travels inside the incident; only the separate call to change it is left
    // out.
    EXPECT_EQ(backend.count(SN_Telephone), 0);
    const auto incident = backend.requests(SN_Incident).front().json();
    EXPECT_EQ(incident["u_phone"], phone.toStdString());
    EXPECT_EQ(incident["urgency"], "3") << "the first urgency shown is the low one";
}

TEST_F(Incident_Form, leaving_stores_nothing_and_a_file_taken_off_goes_alone) {
    LocalizationManager::SetLang("en_US");
    open_form();
    attach("nota.txt", "a");
    // The same name twice, with different contents: taking one off must leave the other, so files
    // can't be told apart by name.
    attach("nota.txt", "b");
    picture("english");
    tap("btn_Row_Trash");
    tap("accept_Button");
    EXPECT_EQ(read_all("txt_doc_name").size(), 1);

    tap("btn_Back");
    wait_for_scene(App_Config::BV_Home);
    // Adding the two counts checks both tables at once, as neither can be negative.
    EXPECT_EQ(stored("DO_Service_Now_Incident") + stored("DO_Service_Now_Attachment"), 0);
    LocalizationManager::SetLang("es_ES");
}

TEST_F(Incident_Form, a_file_of_another_kind_goes_to_the_system_from_its_own_folder) {
    open_form();
    // The typed name holds steps up the folder tree and no extension. Only its last part is kept,
    // and .txt comes from the picked file, which gives fuera.txt.
    attach("nota.txt", "contenido", "../../fuera");
    tap("btn_View_Attach");
    wait_until([&] { return !device.launcher().opened.empty(); }, "the file to be handed over");
    const QString file = device.launcher().opened.front();
    EXPECT_TRUE(file.startsWith(device.folders().in_data("Docs/"))) << file.toStdString();
    // The check on the start of the path is not enough, since "Docs/../../fuera.txt" would pass it
    // too.
    EXPECT_FALSE(file.contains("..")) << file.toStdString();
    EXPECT_TRUE(file.endsWith("/fuera.txt")) << file.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "contenido");
}

} // namespace
