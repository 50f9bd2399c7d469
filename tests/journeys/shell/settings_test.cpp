/*
 * Tests the settings screen: what it shows, the refresh period, its layout on phone and tablet,
 * the refresh on demand, the logs and the reloading of the profile. Settings arrives there with a
 * switch that pretends unsent work, which the tests flip at will. Resynchronising instead stores a
 * real answer and a real job while offline, so that the counts come from the tables. Requests are
 * held at the backend where a test must look at a download halfway.
 */
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/dao.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "net/users/user_conf_manager.h"
#include "platform/files.h"
#include "screens/shell/shell_entries.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/device/captured_errors.h"
#include "sync/unsent/unsent_counts.h"
#include "ui/scenes/navigation.h"
#include "ui/theme/theme.h"

#include <QQuickItem>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct Settings : Field_Journey {
    // The size and the replaced check are put in place before open_settings() starts the journey.
    // A derived fixture passes its own size, since setting it after this constructor would be too
    // late for the first frame.
    explicit Settings(QSize size = starting_size()) {
        first_size = size;
        install([this](Modules& modules) {
            // Both functions read the member each time they are called, so a test may change the
            // answer after the screen is open.
            modules.add(Unsent_Check{[this] { return unsent; }, [this] { return unsent; }});
        });
        open_settings();
    }

    // Sets out from reach_home() each time, so a test can call it again to see what survives a new
    // start.
    void open_settings() {
        reach_home();
        tap("btn_Configuration");
        wait_for_scene(App_Config::Configuracion);
    }

    static int turbines_named(const QString& name) {
        return database(App_Config::DB_KEL)
            .Scalar<int>("SELECT COUNT(*) FROM DO_KEL_machine WHERE Machine_txt = ?", name);
    }

    bool unsent = false;
};

TEST_F(Settings, show_the_user_and_the_wind_farms_and_a_crumb_leads_home) {
    EXPECT_EQ(read("if_User_Name"), Users::lucia.alias);
    EXPECT_EQ(read("if_Role"), "Técnico");
    EXPECT_EQ(read("if_Language"), "Español");
    EXPECT_THAT(read_all("crumb"), ElementsAre("QRN", "Configuración"));
    picture("general");

    tap("btn_Locations");
    wait_for_text("Alto del Viento");
    int turbines = 0;
    // Adds the counts shown beside the wind farms. The total of 26 is also the number of rows that
    // the resynchronisation test finds in the table of turbines.
    for (const QString& count : read_all("if_Count"))
        turbines += count.toInt();
    EXPECT_EQ(turbines, 26);
    picture("locations");

    tap_text("QRN");
    wait_for_scene(App_Config::BV_Home);
    EXPECT_TRUE(Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::Configuracion));
}

TEST_F(Settings, the_refresh_period_survives_a_restart_and_must_be_a_minute_or_more) {
    // Zero, a negative number and a decimal comma are each refused, and the stored period stays at
    // 17. The captured errors last for one round, so each value starts with none.
    for (const char* refused : {"0", "-3", "1,5"}) {
        const Captured_Errors errors;
        type("if_Automatic_Update_Minutes", refused);
        tap("btn_Save");
        EXPECT_TRUE(shows_text("Escribe un número entero")) << refused;
        EXPECT_EQ(Shared::User_Conf.automatic_Update_Minutes, 17) << refused;
    }

    type("if_Automatic_Update_Minutes", "45");
    tap("tgl_Manual_Update");
    tap("btn_Save");
    EXPECT_EQ(read("txt_Update_Mode"), "MANUAL");
    // With manual updates chosen, no download may be under way after saving.
    EXPECT_EQ(Data_Sync_Manager::Instance().Get_Download_State(), Data_Sync_Manager::Workorder_Download_Phase::Idle);

    open_settings();
    EXPECT_EQ(read("if_Automatic_Update_Minutes"), "45");
    EXPECT_TRUE(is_on("tgl_Manual_Update"));
    EXPECT_FALSE(is_on("tgl_Automatic_Update"));
}

TEST_F(Settings, the_last_update_is_that_of_the_first_download_and_a_start_offline_does_not_renew_it) {
    const QString downloaded = read("if_Last_Synchronization");
    // Shows that the field holds a real time in the current format; two equal placeholders would
    // pass the comparisons below.
    EXPECT_TRUE(Date_Time::parse(downloaded, Shared::time_Format()));

    device.set_online(false);
    // The clock moves two hours on, so a start that renewed the date would show another time.
    advance(2h);
    open_settings();
    EXPECT_EQ(read("if_Last_Synchronization"), downloaded);
    EXPECT_EQ(read("txt_Last_Update"), downloaded);
}

TEST_F(Settings, the_last_update_is_shown_in_the_order_of_the_language_in_use) {
    const auto last = Data_Sync_Manager::Instance().Get_Last_Update();
    ASSERT_TRUE(last);
    // On a day such as 5 May both formats give 05/05, and the test could not tell them apart.
    ASSERT_NE(last->day(), last->month()) << "the two orders would read alike";
    for (const auto [language, format] :
         {std::pair{"en_US", "MM/dd/yyyy HH:mm:ss"}, {"es_ES", "dd/MM/yyyy HH:mm:ss"}}) {
        LocalizationManager::SetLang(language); // the time was stored in Spanish
        Navigation::Reload_Scene();
        draw();
        EXPECT_EQ(read("if_Last_Synchronization"), last->to_string(format)) << language;
        EXPECT_EQ(read("txt_Last_Update"), read("if_Last_Synchronization")) << language;
        picture(QString("dates-") + language);
    }
}

/// Where an item is drawn, in the window.
QRectF drawn_at(const QQuickItem& item) {
    // The item's own rectangle starts at 0,0; mapping it to the scene lets items with different
    // parents be compared.
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

TEST_F(Settings, are_laid_out_anew_when_a_phone_is_turned_and_turned_back) {
    const QStringList facts{"if_User_Name", "if_Role", "if_UPN", "if_User_QOD", "if_Language"};
    // Starts at the second fact and compares the top of each with the bottom of the one before: a
    // bottom at 120 asks for a top of 120 or more. A button narrower than its implicit width has
    // lost room for its content, and a date on two lines has too.
    const auto expect_whole = [&](const char* size) {
        for (qsizetype fact = 1; fact < facts.size(); ++fact)
            EXPECT_GE(drawn_at(item(facts[fact])).top(), drawn_at(item(facts[fact - 1])).bottom())
                << facts[fact].toStdString() << " overlaps the fact above it on the " << size;
        const QQuickItem& refresh = item("Btn_Manual_Update");
        EXPECT_GE(refresh.width(), refresh.implicitWidth()) << "the refresh button is squeezed on the " << size;
        EXPECT_EQ(item("txt_Last_Update").property("lineCount").toInt(), 1)
            << "the last update is squeezed on the " << size;
    };
    // Opened on a phone held sideways, which is as wide as a tablet.
    resize(QSize(phone.height(), phone.width()));
    Navigation::Reload_Scene();
    draw();
    expect_whole("phone held sideways");

    resize(phone);
    // The scene is not reloaded after this turn or the next, so the open screen itself has to find
    // its new layout.
    expect_whole("phone");
    resize(QSize(phone.height(), phone.width()));
    expect_whole("phone held sideways again");
}

/// As a tablet opens the application: at its own size from the first frame, in either language.
struct Settings_On_Tablet : Settings, testing::WithParamInterface<QString> {
    Settings_On_Tablet() : Settings(tablet) {}

    /// The lines of the button's text.
    int lines_of(const QString& button) {
        // Looks for the child text drawn in the theme's text font and passes over texts in other
        // fonts. Without such a child the result is 0, which fails an expectation of one line.
        for (const QQuickItem* child : item(button).childItems())
            if (child->inherits("QQuickText") && child->property("font").value<QFont>().family() == Theme::text_font)
                return child->property("lineCount").toInt();
        return 0;
    }
};

TEST_P(Settings_On_Tablet, waiting_for_a_signal_keep_the_words_of_the_refresh_button_whole) {
    LocalizationManager::SetLang(GetParam());
    device.set_online(false);
    // The screen was opened before the language changed, so it is loaded again to take the new
    // words.
    Navigation::Reload_Scene();
    // One minute more than the 17 that the user configuration starts with.
    advance(18min); // past the refresh period, which then waits for a signal
    wait_until([this] { return read("txt_Last_Update") == word("txt_Refresh_Waiting"); }, "the refresh to wait");
    EXPECT_THAT(overlaps(), testing::IsEmpty());
    EXPECT_EQ(lines_of("Btn_Manual_Update"), 1) << read("txt_Last_Update").toStdString();
    picture("offline-first-on-tablet-" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Settings_On_Tablet, testing::Values(App_Config::Language_es_ES, App_Config::Language_en_US));

TEST_F(Settings, a_refresh_on_demand_shows_its_progress_and_needs_a_connection) {
    advance(5s);
    // Held requests keep the refresh unfinished, so the text and the disabled button can be read
    // while it runs.
    backend.set_fault({}, Fault::hold());
    tap("Btn_Manual_Update");
    EXPECT_EQ(read("txt_Last_Update"), "Actualizando");
    EXPECT_FALSE(is_enabled("Btn_Manual_Update"));
    // At least one request must have arrived before the release; released earlier, there would be
    // nothing to let go.
    wait_until([this] { return backend.held() > 0; });
    backend.release();
    wait_until([this] { return is_enabled("Btn_Manual_Update"); });
    // The screen, the stored preference and the field in the settings must give the same time, so
    // none of them is left behind by the refresh.
    EXPECT_EQ(read("txt_Last_Update"), device.preferences().text("Last_Update"));
    EXPECT_EQ(read("if_Last_Synchronization"), read("txt_Last_Update"));

    device.set_online(false);
    tap("Btn_Manual_Update");
    EXPECT_TRUE(dialog().shows_text("No se puede actualizar"));
}

TEST_F(Settings, a_log_file_opens) {
    // The file is written before the list of logs is opened, so that its name is there to tap.
    ASSERT_TRUE(write_atomically(device.folders().in_data("incident.txt"), "Yaw brake <b>fault"));
    tap("Btn_Logs");
    picture("logs");
    tap_text("incident.txt");
    wait_for_text("fault");
}

TEST_F(Settings, a_resynchronisation_changes_nothing_until_it_is_accepted) {
    // Marks both the table and the preference, so that touching either before the question is
    // accepted would show: after the cancel all 26 rows are still "stale".
    database(App_Config::DB_KEL).Execute("UPDATE DO_KEL_machine SET Machine_txt = 'stale'");
    device.preferences().set("Last_Update", "yesterday");
    tap("Btn_Cargar_Perfil");
    EXPECT_TRUE(dialog().shows_text("Perderás todo el trabajo"));
    picture("resynchronise");
    tap("cancel_Button");
    EXPECT_EQ(device.preferences().text("Last_Update"), "yesterday");
    EXPECT_EQ(turbines_named("stale"), 26);

    tap("Btn_Cargar_Perfil");
    tap("accept_Button");
    wait_for_scene(App_Config::BV_Home);
    EXPECT_NE(device.preferences().text("Last_Update"), "yesterday");
    // The old rows must be gone as soon as home appears, while the new ones come with the download
    // and are waited for.
    EXPECT_EQ(turbines_named("stale"), 0);
    wait_until([] { return turbines_named("A-07") == 1; }, "the turbines to come again");
}

TEST_F(Settings, unsent_work_keeps_the_profile_and_a_running_download_makes_it_wait_for_the_next_start) {
    unsent = true;
    tap("Btn_Load_Configuration");
    EXPECT_TRUE(dialog().shows_text("Queda trabajo por enviar"));
    tap("accept_Button");
    // Accepting the notice does no more than close it: the user is still in the settings.
    EXPECT_EQ(scene(), App_Config::Configuracion);

    // Keeps the download that follows the resynchronisation running, so that the second tap on the
    // same button meets it. The result is then a stored mark for the next start and the
    // application's exit.
    backend.set_fault({}, Fault::hold());
    tap("Btn_Cargar_Perfil");
    tap("accept_Button");
    tap("accept_Button"); // the unsent work too
    wait_for_scene(App_Config::BV_Home);
    close_pop_ups();
    tap("btn_Configuration");
    wait_for_scene(App_Config::Configuracion);
    close_pop_ups();
    tap("Btn_Load_Configuration");
    tap("accept_Button");
    EXPECT_TRUE(device.lifecycle().has_quit);
    EXPECT_EQ(device.preferences().text(App_Config::Exit_Application), "true");
}

/// A technician with an answer and a job for Maximo that are still on the device, in the settings.
struct Resynchronising : Checklist_Journey {
    Resynchronising() {
        open_checklist(Demo::oil);
        // The checklist is opened with a connection and answered without one, so the answer stays
        // on the device. The wait makes sure that it is stored before the journey moves on.
        device.set_online(false);
        tap_text("Toma de la muestra");
        inside("cell " + Demo::purge).tap("btn_Quick_Answer");
        wait_until([] { return unsent_answers() == 1; }, "the answer to be stored");

        const QString turbine = backend.row("machines", "machine_id", 7)["machine_code"].get<QString>();
        DO_Pending job;
        job.Description = "Oil leak at the gearbox";
        // The code is split at its first point: "AB.C.D" would give the site "AB" and the location
        // "C.D", since section() without an end takes all the rest.
        job.Siteid = turbine.section('.', 0, 0);
        job.Location = turbine.section('.', 1);
        Maximo_Write_Requests_Manager::Create_Pending_Request(new_write_key(), job, {});

        // The button for the settings is on home, and the journey is still in the checklist.
        open(App_Config::BV_Home);
        tap("btn_Configuration");
        wait_for_scene(App_Config::Configuracion);
    }
    // One of the tests switches to English, and the setting would outlast it.
    ~Resynchronising() override { LocalizationManager::SetLang("es_ES"); }

    /// Past the first question, to the second.
    void ask() {
        tap("Btn_Cargar_Perfil");
        // Answers the warning about losing work, which leaves the question that lists the unsent
        // work in front.
        tap("accept_Button");
    }

    static int unsent_answers() { return count_unsent(Unsent_Topic::checklists); }
    static int unsent_jobs() { return DAO_Pending::Count_Write_Data(); }
};

TEST_F(Resynchronising, with_unsent_work_asks_again_and_refused_the_work_is_still_sent) {
    ask();
    EXPECT_TRUE(dialog().shows_text("Hay trabajo sin enviar"));
    EXPECT_TRUE(dialog().shows_text("- Respuesta de checklist: 1\n- Trabajo pendiente: 1"));
    EXPECT_EQ(dialog().read("cancel_Button"), "No, conservarlo");
    picture("resynchronise-unsent");
    tap("cancel_Button");
    // One cancel closes the whole exchange, not only the second question.
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(scene(), App_Config::Configuracion);
    EXPECT_EQ(unsent_answers(), 1);
    EXPECT_EQ(unsent_jobs(), 1);

    device.set_online(true);
    // Moves the clock on so that sending, now possible again, gets its turn.
    advance(1min);
    wait_until([] { return unsent_answers() == 0 && unsent_jobs() == 0; }, "the work to be sent");
    // Lets what is still under way finish before counting, so that a second sending of the same
    // work would be noticed: each must reach the backend exactly once.
    drain();
    EXPECT_EQ(backend.count(Server_Config::Send_Checklist_Row), 1);
    EXPECT_EQ(backend.count(Server_Config::PENDING_JOBS_CREATE), 1);
}

TEST_F(Resynchronising, with_unsent_work_accepted_twice_empties_the_tables_as_without) {
    LocalizationManager::SetLang("en_US");
    Navigation::Reload_Scene();
    wait_for_scene(App_Config::Configuracion);
    ask();
    EXPECT_TRUE(dialog().shows_text("- Checklist answer: 1\n- Pending job: 1"));
    picture("resynchronise-unsent-en");
    tap("accept_Button");
    wait_for_scene(App_Config::BV_Home);
    EXPECT_EQ(unsent_answers(), 0);
    EXPECT_EQ(unsent_jobs(), 0);
    // Counts the answer rows of the checklist themselves, since an unsent count of 0 would also be
    // reached by sending them.
    EXPECT_EQ(DAO_CLD_Answer_Row::Count_Answer_Rows_By_Header_Uid(Demo::oil.uid), 0);
}

} // namespace
