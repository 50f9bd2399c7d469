/*
 * Tests the home screen and the trail of crumbs in the header. Home signs in and opens the screen
 * either with downloaded data, through reach_home(), or with empty tables, through arrive(). The
 * tests then read badges, colours and states from the drawn window or from the handler. Trails are
 * checked twice: as data, by asking Crumbs for their targets and texts, and as drawn, in Trail and
 * Step_Trail, where room is short. Much of what decides a trail is static state in Shared and
 * Navigation, so a test sets it before it asks for the trail or opens the scene.
 */
#include "core/language_file.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "net/unsent/unsent_work.h"
#include "net/users/sync_dates.h"
#include "screens/shell/header/crumbs.h"
#include "screens/shell/header/gh_ruta.h"
#include "screens/shell/home/ih_bv_home.h"
#include "screens/shell/shell_entries.h"
#include "support/journey/field_journey.h"
#include "support/journey/items.h"
#include "ui/scenes/navigation.h"

#include <QQuickWindow>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// The exact colours that the icon buttons report: red while something waits, grey when nothing
// does.
const QColor red(255, 0, 0), grey(128, 128, 128);

struct Home : Field_Journey {
    Home() { add_scene(App_Config::CLD_Menu); }

    /// At home with empty tables.
    void arrive() {
        // Asked for before signing in, so that the login already finds it set and the tables stay
        // empty.
        stop_after_login();
        sign_in();
        Shared::destroyed_Prefab = true; // no download runs, so its panel stays away
        open(App_Config::BV_Home);
    }

    // Dereferences the instance at once, so it may be called only after the home scene has been
    // opened.
    static IH_BV_Home& home() { return *IH_BV_Home::Instance(); }
};

// A scene with nothing but the header, enough to draw a trail without the real screens of a job or
// a checklist. Q_OBJECT in a source file is why the moc file is included at the end.
class Header_Scene : public Handler {
    Q_OBJECT

public:
    CONTROL(GH_Ruta, header)
};

/// On a phone, where a long trail lacks room.
struct Trail : Home {
    Trail() {
        // Set in the constructor, before a test opens its first scene, so that the trail is laid
        // out for a phone from the start.
        first_size = phone;
        for (const QString& scene : {App_Config::Pending_Job_OT, App_Config::CLD_Campos})
            add_scene<Header_Scene>(scene, "journeys/shell/HeaderScene.qml");
    }

    /// The crumbs' texts as they are drawn: "cut" where something of one cannot be seen.
    QStringList drawn() {
        QStringList drawn;
        const auto crumbs =
            Items::matching(*window().contentItem(), [](const auto& item) { return item.objectName() == "crumb"; });
        for (const QQuickItem* crumb : crumbs) {
            // The caption is the crumb's content item, and its "truncated" property tells whether
            // the text was elided. A crumb counts as whole only if it is in sight and its caption
            // is not shortened; otherwise "cut" takes its place, so the list keeps one entry for
            // each crumb and positions can be compared.
            const auto* caption = crumb->property("contentItem").value<QQuickItem*>();
            const bool whole = Items::in_sight(*crumb) && !caption->property("truncated").toBool();
            drawn << (whole ? Items::text_of(*crumb) : "cut");
        }
        return drawn;
    }
};

TEST_F(Home, the_tiles_count_what_waits_and_the_header_follows_the_connection) {
    reach_home();
    // The expected badge is taken from the table and not written as a number, so it follows the
    // demo data. The assertion after it rules out zero, with which the comparison would prove
    // little.
    const int documents = int(DAO_KEL_repository::Select_Repository_Not_Downloaded().size());
    ASSERT_GT(documents, 0);
    EXPECT_EQ(inside("btn_Information").read("badge"), QString::number(documents));
    EXPECT_EQ(inside("btn_Notification").read("badge"), "2");
    EXPECT_EQ(home().menu.btn_Notification.colour(), red);
    EXPECT_FALSE(inside("btn_Conflict_Manager").shows("badge"));
    EXPECT_EQ(home().menu.btn_Conflict_Manager.colour(), grey);
    EXPECT_EQ(read("txt_Download_Alert"), "Hay documentos e imágenes por descargar");
    EXPECT_EQ(read("img_Conexion"), "wifi");
    picture("menu");

    // Home is not opened again here: the icon has to change on the connection's own notice.
    device.set_online(false);
    EXPECT_EQ(read("img_Conexion"), "wifi_off");

    tap("btn_CheckList");
    wait_for_scene(App_Config::CLD_Menu);
    EXPECT_EQ(device.analytics().events.back().second["KEL_APP_Acceso_Modulo_Nombre"], "CHECKLIST");
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Home, the_release_notes_open_once_and_leaving_asks_first) {
    arrive();
    EXPECT_EQ(read("txt_Version_Number"), App_Config::Version);
    EXPECT_TRUE(shows_text("Trabajo sin cobertura"));
    picture("release-notes");
    // The second opening is the real check: arrive() showed the notes with the first, and now no
    // pop-up may appear.
    open(App_Config::BV_Home);
    EXPECT_EQ(pop_up_count(), 0);

    tap("btn_Exit");
    // The tap on exit has only raised a question; the application quits after the accept button
    // and not before.
    EXPECT_FALSE(device.lifecycle().has_quit);
    tap("accept_Button");
    EXPECT_TRUE(device.lifecycle().has_quit);
}

TEST_F(Home, the_cloud_turns_grey_when_the_last_work_has_been_sent) {
    bool unsent = true;
    // Replaces the check for unsent work before home is opened. Both functions read the local
    // variable by reference, so a later change of it is what the next check sees.
    install([&](Modules& modules) { modules.add(Unsent_Check{[&] { return unsent; }, [&] { return unsent; }}); });
    arrive();
    close_pop_ups();
    EXPECT_EQ(read("txt_Download_Alert"), "Hay trabajo por enviar");
    EXPECT_EQ(home().menu.btn_Download_Sending.colour(), red);

    // The flag changes first and the signal follows, because whoever checks again on the signal
    // must already find nothing unsent. The reverse order would leave the cloud red.
    unsent = false;
    emit Send_Reports::Instance().sent(Shared::modules::CLD, "DO_CLD_Answer_Row");
    draw();
    EXPECT_FALSE(shows("txt_Download_Alert"));
    EXPECT_EQ(home().header.img_Cloud_Warning.colour(), grey);
}

TEST_F(Home, the_checklists_wait_for_the_first_maximo_download_and_never_again) {
    arrive();
    close_pop_ups();
    EXPECT_FALSE(is_enabled("btn_CheckList"));
    EXPECT_EQ(read("btn_CheckList"), "CHECKLIST");
    EXPECT_EQ(inside("btn_CheckList").read("txt_State"), "Descargando…");
    EXPECT_TRUE(is_enabled("btn_OC"));
    EXPECT_FALSE(inside("btn_OC").shows("txt_State"));
    EXPECT_TRUE(is_enabled("btn_Conflict_Manager"));
    picture("downloading");
    // The state under the tile is a text too, so home is opened again to have it drawn in English.
    // This fixture does not restore the language itself, so the test does so below.
    LocalizationManager::SetLang(App_Config::Language_en_US);
    open(App_Config::BV_Home);
    EXPECT_EQ(inside("btn_CheckList").read("txt_State"), "Downloading…");
    picture("downloading-english");
    LocalizationManager::SetLang(App_Config::Language_es_ES);

    // A date 40 days old is enough to open the tile: what counts is that a download has once
    // finished, not how recent it is.
    Sync_Dates::Set_QOD_Last_Sync(Date_Time::now_utc() - 40 * 24h);
    open(App_Config::BV_Home);
    EXPECT_TRUE(is_enabled("btn_CheckList"));
    EXPECT_FALSE(inside("btn_CheckList").shows("txt_State"));
}

TEST_F(Home, the_trail_to_a_pending_job_follows_where_it_was_opened) {
    arrive();
    Shared::CLD_Answer_Header = std::make_shared<DO_CLD_Answer_Header>();
    Shared::CLD_Answer_Header->Checklist_type_name = "Anual";
    // Sets the two static values that decide the trail and returns the targets of its crumbs. The
    // last target is empty because the current scene leads nowhere.
    const auto targets = [](const QString& origin, bool from_a_row) {
        Shared::Where_Pending_Job_Came_From = origin;
        Shared::From_APP_To_Pending_Jobs = from_a_row;
        QStringList scenes;
        for (const Crumb& crumb : Crumbs::of_scene(App_Config::Pending_Job_OT))
            scenes << crumb.target;
        return scenes;
    };
    using namespace App_Config;
    // The same origin gives two trails: from a row, the job hangs from the checklist, so the third
    // crumb is CLD_Campos; otherwise it is the list of pending jobs. A job from a step goes back
    // to the menu of its module, and one without an origin straight to home.
    EXPECT_THAT(targets(CLD_Campos, true), ElementsAre(BV_Home, CLD_Menu, CLD_Campos, ""));
    EXPECT_THAT(targets(CLD_Campos, false), ElementsAre(BV_Home, CLD_Menu, Pending_Jobs_List, ""));
    EXPECT_THAT(targets(OC_Pasos, true), ElementsAre(BV_Home, OC_Menu, ""));
    EXPECT_THAT(targets({}, false), ElementsAre(BV_Home, ""));
}

TEST_F(Home, every_trail_names_each_module_one_way_in_each_language_and_none_in_the_other) {
    arrive();
    Shared::CLD_Answer_Header = std::make_shared<DO_CLD_Answer_Header>();
    Shared::CLD_Answer_Header->Checklist_type_name = "Anual";
    using namespace App_Config;
    // Every trail there is: each scene's, from each module that a job hangs from, and each tab's.
    const auto every_trail = [] {
        QList<Crumbs::Trail> trails;
        for (const QString& module_scene : {CLD_Menu, OC_Menu}) {
            // Some scenes can be reached from either module, so the path walked so far is set
            // before their trails are built. Without it the second round would repeat the first.
            Navigation::Scene_Tracker = {BV_Home, module_scene};
            for (const QString& scene : {BV_Home, Configuracion, Service_Now, Notificaciones, KEL_Material_Feature,
                                         SAT_Campos, CLD_Menu, CLD_Campos, Pending_Jobs_List, Pending_Conflict_List,
                                         OC_Information, OC_Epis, OC_Loto_Tool, OC_Pasos})
                trails << Crumbs::of_scene(scene);
        }
        // Three origins with two ways of opening make six trails for one scene, including pairs
        // that the targets test leaves out.
        for (const QString& origin : {CLD_Campos, OC_Pasos, QString()})
            for (const bool from_a_row : {true, false}) {
                Shared::Where_Pending_Job_Came_From = origin;
                Shared::From_APP_To_Pending_Jobs = from_a_row;
                trails << Crumbs::of_scene(Pending_Job_OT);
            }
        for (const auto type : {Shared::SAT_Type::open, Shared::SAT_Type::close}) {
            Shared::sat_Type = type;
            trails << Crumbs::of_support_tab() << Crumbs::of_support_request("SAT-1");
        }
        for (const auto type :
             {Critical_Operations_Type::Master, Critical_Operations_Type::InProgress, Critical_Operations_Type::Sent})
            trails << Crumbs::of_operations_tab(type);
        for (const auto type :
             {Documentation_Type::Documents, Documentation_Type::Alarms, Documentation_Type::Spareparts})
            trails << Crumbs::of_documents_tab(type);
        return trails;
    };
    // As the bar draws them: in capitals, without the blanks around.
    const auto drawn = [](const QString& text) { return text.trimmed().toUpper(); };
    for (const auto& [language, other, operations] :
         {std::tuple{"es_ES", "en_US", "OPERACIONES CRÍTICAS"}, {"en_US", "es_ES", "CRITICAL OPERATIONS"}}) {
        LocalizationManager::SetLang(language);
        QSet<QString> foreign;
        const Language_File::Words& ours = *Language_File::packaged().words_of(language);
        // Goes through the other language's texts key by key and keeps those that are drawn
        // differently from ours. A text that both languages share under a key is not foreign
        // through that key, so a name common to both does not fail the test.
        for (const auto& [key, text] : Language_File::packaged().words_of(other)->asKeyValueRange())
            if (drawn(ours.value(key)) != drawn(text))
                foreign << drawn(text);
        // Gathers the names under which each module's menu appears over all the trails. Being a
        // set, it ends with one element only if they all agree, and an empty set fails as well, so
        // a module that is missing from the trails is noticed.
        QMap<QString, QSet<QString>> names_of_module;
        for (const Crumbs::Trail& trail : every_trail())
            for (const Crumb& crumb : trail) {
                EXPECT_FALSE(foreign.contains(drawn(crumb.text))) << language << ": " << crumb.text.toStdString();
                if (crumb.target == CLD_Menu || crumb.target == OC_Menu)
                    names_of_module[crumb.target] << drawn(crumb.text);
            }
        EXPECT_EQ(names_of_module[CLD_Menu], QSet<QString>{"CHECKLIST DIGITAL"}) << language;
        EXPECT_EQ(names_of_module[OC_Menu], QSet<QString>{operations}) << language;
    }
    LocalizationManager::SetLang("es_ES");
}

TEST_F(Trail, a_long_one_gives_up_the_crumbs_between_on_a_phone_and_keeps_the_first_and_the_current_whole) {
    arrive();
    Shared::CLD_Answer_Header = std::make_shared<DO_CLD_Answer_Header>();
    Shared::CLD_Answer_Header->Checklist_type_name = "Revisión de seguridad anual de la multiplicadora";
    Shared::Where_Pending_Job_Came_From = App_Config::CLD_Campos;
    Shared::From_APP_To_Pending_Jobs = true;
    for (const auto& [language, job] : {std::pair{"es_ES", "Trabajo pendiente"}, {"en_US", "Pending job"}}) {
        LocalizationManager::SetLang(language);
        open(App_Config::Pending_Job_OT);
        // Four crumbs do not fit: the first and the job stay whole and the two between are cut. On
        // the tablet the same trail, not opened again, shows all four.
        EXPECT_THAT(drawn(), ElementsAre("QRN", "cut", "cut", job)) << language;
        picture(QString("trail-") + language);
        resize(tablet);
        EXPECT_THAT(drawn(),
                    ElementsAre("QRN", "CHECKLIST DIGITAL", "Revisión de seguridad anual de la multiplicadora", job))
            << language;
        // Back to the phone before the next language opens the scene, or its first check would
        // meet the tablet's width.
        resize(phone);
    }
    LocalizationManager::SetLang("es_ES");

    // Here the long name is the current crumb, so it must stay whole and the module gives up its
    // room instead.
    open(App_Config::CLD_Campos);
    EXPECT_THAT(drawn(), ElementsAre("QRN", "cut", "Revisión de seguridad anual de la multiplicadora"))
        << "on two lines";
    picture("trail");
}

/// At the size that the run starts at.
struct Step_Trail : Trail {
    // Runs after the constructor of Trail and so replaces the phone size set there; the scenes
    // added there remain.
    Step_Trail() { first_size = starting_size(); }
};

TEST_F(Step_Trail, to_a_job_raised_on_a_step_names_the_critical_operations_as_their_menu_does) {
    arrive();
    Shared::Where_Pending_Job_Came_From = App_Config::OC_Pasos;
    for (const auto& [language, operations, job] : {std::tuple{"es_ES", "OPERACIONES CRÍTICAS", "Trabajo pendiente"},
                                                    {"en_US", "CRITICAL OPERATIONS", "Pending job"}}) {
        LocalizationManager::SetLang(language);
        open(App_Config::Pending_Job_OT);
        // Drawn in capitals; on a phone it may give up its room to the crumb of the job.
        const QStringList seen = drawn();
        // The size is asserted, not expected, because the lines below index the list and take its
        // last entry.
        ASSERT_EQ(seen.size(), 3) << language;
        EXPECT_EQ(seen.back(), job) << language;
        if (seen[1] != "cut")
            EXPECT_EQ(seen[1].toUpper(), operations) << language;
        picture(QString("trail-step-") + language);
    }
    LocalizationManager::SetLang("es_ES");
}

} // namespace

#include "home_test.moc"
