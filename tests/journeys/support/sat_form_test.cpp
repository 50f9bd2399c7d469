#include "core/app_config.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "core/words.h"
#include "db/db_access.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/upload/ih_sat_sender.h"
#include "net/endpoints.h"
#include "screens/support/form/ih_sat_campos.h"
#include "screens/support/list/gh_sat_menu.h"
#include "support/journey/capture.h"
#include "support/journey/field_journey.h"

using namespace std::chrono_literals;
using namespace Server_Config;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The technician's requests, from the side of the form.
struct SAT_Form_Journey : Field_Journey {
    SAT_Form_Journey() { reach_home(); }

    void open_list() {
        tap("btn_SAT");
        wait_for_scene(App_Config::SAT_Menu);
    }

    QString new_request() {
        open_list();
        tap("txt_Nuevo_SAT");
        wait_for_scene(App_Config::SAT_Campos);
        return form().report_uid();
    }

    static IH_SAT_Campos& form() { return *IH_SAT_Campos::Instance(); }

    void pick(const QString& button, const QString& option) {
        tap(button);
        tap_text(option);
    }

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
        IH_SAT_Campos& on = form();
        QStringList names;
        for (const char* level : {"Btn_Tecnologia", "Btn_Conjunto"}) {
            if (on.structure.findChild<Button*>(level)->invalid())
                names << level;
        }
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

    static std::shared_ptr<DO_SAT> row(const QString& uid) { return DAO_SAT::Select_SAT_By_Report_Uid(uid); }
    static int count(const QString& query, const QString& uid) {
        return database(App_Config::DB_KEL).Scalar<int>(query, uid);
    }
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
    type("if_Comentarios", "Ruido al girar la góndola <b>&</b>");
    attach_photo();
    attach_file("informe.pdf", Samples::pdf(1));
    EXPECT_EQ(read_all("txt_doc_name").size(), 2);
    type("if_Title", "Rodamiento {{report_uid}}"); // typed just before send: it is in the row sent
    tap("btn_Enviar");
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_TRUE(form().pnl_PopUp_Envio.visible());
    EXPECT_TRUE(shows_text(word("txt_Aviso_SAT") + " Alto del Viento " + word("txt_Maquina_2").toLower()));
    picture("confirm");
    tap("btn_Aceptar_Envio");
    wait_for_scene(App_Config::SAT_Menu);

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
    advance(6s);
    drain();
    const QStringList paths = backend.paths();
    EXPECT_EQ(paths.count(Create_SAT), 1);
    EXPECT_EQ(paths.count(SAT_Create_Email), 1);
    ASSERT_EQ(paths.count(SAT_Create_Document), 2);
    ASSERT_EQ(paths.count(Create_Document_Relation), 2);
    qsizetype created = -1;
    qsizetype linked = -1;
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
    picture("sent");
}

} // namespace
