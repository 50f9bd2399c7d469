/*
 * Walks the check of protective equipment that comes before a lock-out: the ticked list, the
 * photo, the detector's answer, the justification, then the stored check with its mails and the
 * scene of the steps. The base fixture makes a report, hands it to the scene through
 * `Shared::Actual_Report_Header`, and reads the outcome from the scene's rows and the operations
 * tables. The detector is either a fake steered by static members, set before the photo is taken,
 * or the device's own on a served model. Time moves only as a test advances it, so the waits of
 * the analysis are stepped through in a fixed order.
 */
#include "core/app_config.h"
#include "core/deployment.h"
#include "core/modules.h"
#include "core/words.h"
#include "modules/assets/rows/structure.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/upload/operation_work.h"
#include "net/endpoints.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user.h"
#include "screens/operations/epis/gh_popup_justification.h"
#include "screens/operations/epis/ppe_detector.h"
#include "screens/operations/epis/sh_oc_epi.h"
#include "screens/operations/epis/sh_oc_loto_tool.h"
#include "screens/sync/manager/gh_popup_descarga.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/journey/capture.h"
#include "support/journey/dialog_mark.h"
#include "support/journey/field_journey.h"
#include "sync/binaries/data_sync_binary.h"
#include "ui/scenes/navigation.h"

#include <QPainter>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Stands for the detector: it answers what the test says, a turn of the event loop later.
struct Fake_Detector : PPE_Detector {
    // Static, because a maker builds the detector out of the test's reach. The values outlive a
    // test, so the fixture's constructor sets the three of them again.
    static inline bool loads = true;
    // Empty stands for an analysis that failed; an analysis whose labels are all false is one that
    // worked and found nothing.
    static inline std::optional<Analysis> answer;
    // Counted when a photo is handed over, not when the answer arrives, so zero shows that no
    // photo reached the detector.
    static inline int analyses = 0;

    void load(QObject* owner, Loaded done) override {
        // `done` is copied into the closure because the parameter is gone by the time it runs;
        // `loads` is static and is read only then.
        post(owner, [done] { done(loads); });
    }
    void analyse(QObject* owner, const QImage& photo, Analysed done) override {
        EXPECT_FALSE(photo.isNull());
        ++analyses;
        // The answer is read when the posted call runs, so a change made between the photo and
        // that turn of the loop would count.
        post(owner, [done] { done(answer); });
    }
};

// Builds an answer with one line of text for each label: `{"gloves", false}` gives a line with
// "With name: gloves" and "Has been found False". The score is 0.9 whether the label was found or
// not. A label left out is a different case from one that is false: it stands for a label that the
// model does not know.
PPE_Detector::Analysis seen(std::vector<std::pair<QString, bool>> found) {
    PPE_Detector::Analysis analysis{.found = std::move(found), .lines = {}};
    // Goes over the member, since `found` was moved into it and can no longer be relied on.
    for (const auto& [label, was_found] : analysis.found)
        analysis.lines << " Result ID: 0 \nWith name: " + label + "\nHas been found " + (was_found ? "True" : "False") +
                              " \nWith Score: 0.9";
    return analysis;
}

/// Lucía, a pilot of the detector, at the check of her equipment before a lock-out of medium voltage. The stand-in's
/// template lists a helmet, a harness and gloves that a photo shows, safety shoes that it does not, and three tools.
struct Epis_Journey : Field_Journey {
    // With `fake_detector` false no maker is installed here, and the device's own detector is
    // used. A derived fixture's constructor body runs after this one, so what it sets in
    // `Fake_Detector` holds for its tests.
    explicit Epis_Journey(bool fake_detector = true, const Backend_Options& options = {}) : Field_Journey(options) {
        Fake_Detector::loads = true;
        Fake_Detector::answer = seen({{"helmet", true}, {"harness", true}, {"gloves", false}});
        Fake_Detector::analyses = 0;
        if (fake_detector)
            install([](Modules& modules) {
                // Makes a new detector on each call; what the fakes share is in their static
                // members.
                modules.add(PPE_Detector_Maker{[] { return std::make_unique<Fake_Detector>(); }});
            });
        for (const QString& around : {App_Config::OC_Menu, App_Config::OC_Information, App_Config::OC_Pasos})
            add_scene(around);
        // Must come before `be_pilot`, which dereferences the signed-in user.
        reach_home();
        be_pilot("2");
    }

    // Changes only this field: the person is copied, altered and set again whole. It takes effect
    // for a check opened afterwards, so tests call it before `open_scene`. With "2" the check asks
    // for a photo; with "0" or "1" it goes straight on to the steps.
    static void be_pilot(const QString& piloto) {
        DO_User person = *DAO_User::Instance().User_Qod();
        person.piloto = piloto;
        DAO_User::Instance().set_User_Qod(person);
    }

    /// A new report of the template that checks the equipment, opened on its check.
    QString open_check(const QString& workorder_code = "4200001") {
        // A test that must alter the report's row before the scene reads it calls `new_report` and
        // `open_scene` itself instead.
        const QString uid = new_report(workorder_code);
        open_scene(uid);
        return uid;
    }

    /// As the information scene leaves it.
    QString new_report(const QString& workorder_code = "4200001") {
        // The uids of the deployment and of the turbine come from one row, so they belong
        // together. Each call makes another report, on the same turbine.
        const auto machine = backend.rows("machines")[0];
        const QString uid = Operation_Work::create({.template_header_uid = lock_out_template(),
                                                    .deployment_uid = machine["deployment_uid"].get<QString>(),
                                                    .machine_uid = machine["machine_uid"].get<QString>(),
                                                    .workorder_code = workorder_code,
                                                    .explanation = "Cambio del transformador",
                                                    .technician = "Ferrer, Lucía (LFERRER)",
                                                    .supervisor = "Navarro, Elena (ENAVARRO)"});
        return uid;
    }

    // The header is read from the database at this moment, so changes to the report's row must be
    // made before this call. `tracked` goes through `Navigation`, so that Cancel has a scene to go
    // back to; `open` is enough for tests that only go forward.
    void open_scene(const QString& report, bool tracked = false) {
        Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        if (tracked)
            Navigation::To_Next_Scene(App_Config::OC_Epis);
        else
            open(App_Config::OC_Epis);
        // Two waits in this order: `scene_handler` dereferences the scene's instance, which has to
        // exist before it can be asked whether it is still loading.
        wait_for_scene(App_Config::OC_Epis);
        wait_until([] { return !scene_handler().is_loading(); }, "the equipment listed");
    }

    static QString lock_out_template() {
        return operations_db().Scalar<QString>(
            "SELECT template_header_uid FROM DO_OC_Template_Header WHERE epi_validation = 1 LIMIT 1");
    }

    // Valid only while the check is open: the instance can be null once the scene has been left,
    // and this dereferences it unchecked.
    static SH_OC_Epi& scene_handler() { return *SH_OC_Epi::Instance(); }

    // Names in the order of the rows, which the tests compare in order: the equipment first, then
    // the tools.
    static QStringList listed() {
        QStringList names;
        for (const auto& row : scene_handler().rows())
            names << row->epi_description;
        return names;
    }
    // 1 is found, 2 is looked for and not found, 0 is without a result, either because the photo
    // need not show the item or because the detector said nothing of its label. The -1 for a name
    // that is not listed keeps a misspelt one from passing as 0.
    static int status_of(const QString& description) {
        for (const auto& row : scene_handler().rows())
            if (row->epi_description == description)
                return row->detection_Status;
        return -1;
    }

    // Taps each name once, so it is meant for a list in which nothing is ticked yet. The names are
    // copied before the first tap, and the loop does not depend on rows that a tap may change.
    void tick_all() {
        for (const QString& name : listed())
            tap_text(name);
    }

    /// Continue, the request for a photo, and the photo; the detector's answer comes 3 s later, the results 1 s after.
    void take_check_photo(const QImage& photo = Samples::photo({640, 480})) {
        // Needs the whole list ticked: otherwise Continue brings the refusal, and the comparison
        // of the message fails here.
        tap("btn_Continue");
        EXPECT_EQ(dialog().read("message"), word("txt_Photo_Popup_EPI"));
        dialog().tap("accept_Button");
        photo_again(photo);
    }
    // The part from the camera on, for a photo that is already being asked for, as after the
    // justification's camera button. It returns with either the justification open or the scene
    // left.
    void photo_again(const QImage& photo = Samples::photo({640, 480})) {
        take_photo(*this, photo);
        // The count is tested first, so that `dialog` is not asked for while no pop-up is open.
        wait_until([this] { return pop_up_count() > 0 && dialog().shows_text(word("txt_AnalyzingEPIS")); },
                   "the analysis");
        // Two advances with a draw between them, not one of 4 s: the second delay follows the
        // detector's answer, which ends the first.
        advance(3s);
        draw();
        advance(1s);
        // When everything is found the check goes on to the steps by itself, so the instance may
        // already be null; that is tested before the handler is used.
        wait_until([] { return !SH_OC_Epi::Instance() || !scene_handler().is_analysing(); }, "the end of the analysis");
    }

    // Null when no justification is open. `missing_listed` dereferences it, hence the `ASSERT_NE`
    // that precedes the reading of the list in the tests.
    static GH_PopUp_Justification* justification() { return find_in_scene<GH_PopUp_Justification>(); }
    static QStringList missing_listed() {
        QStringList names;
        for (const VDO_MissingEpi& missing : justification()->MissingEpis())
            names << missing.text;
        return names;
    }

    // Empty as long as nothing is stored for the report, which is how the tests show that a
    // refusal left no trace.
    static std::vector<DO_DS_Verification> checks_of(const QString& report) {
        return operations_db().Table<DO_DS_Verification>().Where("report_header_uid = ?", report).ToList();
    }
    /// Each item's result, by the description of the item.
    static QStringList item_results(const QString& verification) {
        // Each entry is the description and the result, as in "Guantes dieléctricos KO". The query
        // sets no order, so compare without regard to it. Only items that the photo should show
        // have a row: three of the seven listed, in the template as it comes.
        QStringList results;
        for (const DO_DS_Verification_Epi& item : operations_db()
                                                      .Table<DO_DS_Verification_Epi>()
                                                      .Where("kel_ds_verification_uid = ?", verification)
                                                      .ToList())
            results << operations_db().Scalar<QString>("SELECT epi_description FROM DO_OC_Epi WHERE epi_uid = ?",
                                                       item.epi_uid) +
                           " " + item.verification_epi_result;
        return results;
    }
    // A passed check leaves one mail, with the results; a failed one adds a second about the
    // justification when someone in charge of the turbine can be found.
    // `IsVerificationResultsEmail` tells them apart.
    static std::vector<DO_DS_Send_Email> mails_of(const QString& report) {
        return operations_db().Table<DO_DS_Send_Email>().Where("Report_Header_Uid = ?", report).ToList();
    }
};

TEST_F(Epis_Journey, an_unticked_item_is_refused_then_two_items_found_and_the_gloves_justified_reach_the_steps) {
    const QString report = open_check();
    EXPECT_THAT(listed(), ElementsAre("Casco de seguridad", "Arnés anticaídas", "Guantes dieléctricos",
                                      "Calzado de seguridad", "Candado de consignación normalizado",
                                      "Tarjeta de peligro normalizada", "Pinza multibloqueo normalizada"));
    picture("list");

    // Six of the seven rows, so that a single tool is left unticked; one is enough for the
    // refusal.
    for (const QString& name : listed().mid(0, 6))
        tap_text(name);
    tap("btn_Continue");
    EXPECT_EQ(dialog().read("message"), word("txt_SelectableEpisError"));
    EXPECT_EQ(top_dialog_mark(), "warning");
    dialog().tap("accept_Button");
    EXPECT_EQ(scene(), App_Config::OC_Epis);

    tap_text("Pinza multibloqueo normalizada");
    take_check_photo();
    EXPECT_EQ(status_of("Casco de seguridad"), 1);
    EXPECT_EQ(status_of("Arnés anticaídas"), 1);
    EXPECT_EQ(status_of("Guantes dieléctricos"), 2);
    // The shoes are ticked but not looked for in the photo, so they keep 0 and are not among the
    // missing.
    EXPECT_EQ(status_of("Calzado de seguridad"), 0);
    ASSERT_NE(justification(), nullptr);
    EXPECT_THAT(missing_listed(), ElementsAre("Guantes dieléctricos"));
    picture("justification");

    // Neither an empty reason nor a blank text goes on.
    dialog().tap("btn_Continue");
    // Reason and text are both missing here, yet only the reason is named; the text is judged once
    // a reason is chosen.
    EXPECT_EQ(dialog().read("message"), word("txt_MissingJustificationType") + "\n");
    dialog().tap("accept_Button");
    dialog().choose("dropdown", word("txt_Justification_Type_Other"));
    // Spaces alone count as no text.
    dialog().enter("justificationText", "   ");
    dialog().tap("btn_Continue");
    EXPECT_EQ(dialog().read("message"), word("txt_MissingJustification"));
    dialog().tap("accept_Button");
    EXPECT_TRUE(checks_of(report).empty());

    // Markup in her text tests two paths: the check keeps it exactly as typed, while the mail must
    // carry it escaped.
    dialog().enter("justificationText", "Guantes <b>en</b> reparación & repuesto");
    dialog().tap("btn_Continue");
    wait_for_scene(App_Config::OC_Pasos);

    const auto checks = checks_of(report);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].verification_result, "KO");
    EXPECT_EQ(checks[0].justification_type, word("txt_Justification_Type_Other"));
    EXPECT_EQ(checks[0].justification, "Guantes <b>en</b> reparación & repuesto");
    EXPECT_THAT(item_results(checks[0].kel_ds_verification_uid),
                UnorderedElementsAre("Casco de seguridad OK", "Arnés anticaídas OK", "Guantes dieléctricos KO"));
    const auto mails = mails_of(report);
    ASSERT_EQ(mails.size(), 2u);
    // The rows come in no stated order, so the mail about the justification is picked by its flag
    // and not by its place.
    for (const DO_DS_Send_Email& mail : mails)
        if (!mail.IsVerificationResultsEmail) {
            EXPECT_TRUE(mail.Email_Body.contains("Guantes &lt;b&gt;en&lt;/b&gt; reparación &amp; repuesto"));
            EXPECT_TRUE(mail.Email_Body.contains("<li>Guantes dieléctricos</li>"));
        }
}

TEST_F(Epis_Journey, a_photo_taken_again_from_the_justification_keeps_its_reason_and_text) {
    const QString report = new_report();
    // A name is shown as it is written, never as markup.
    operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set(
        "report_header_name = 'Consignación <b>urgente</b> <color=#00FF00>'");
    // After the name is changed, since opening reads the header from the database.
    open_scene(report);
    tick_all();
    take_check_photo();
    EXPECT_THAT(dialog().read("subtitle").toStdString(),
                testing::EndsWith("Consignación <b>urgente</b> <color=#00FF00>"));
    dialog().choose("dropdown", word("txt_Justification_Type_Not_Detected"));
    dialog().enter("justificationText", "Los llevo en la mochila");

    dialog().tap("btn_Camera");
    photo_again();
    ASSERT_NE(justification(), nullptr);
    // One analysis for each photo: the second is really analysed, and the first answer is not used
    // again.
    EXPECT_EQ(Fake_Detector::analyses, 2);
    // The second analysis brings the justification up anew, so the reason and the text must have
    // been carried over to it.
    EXPECT_EQ(dialog().read("dropdown"), word("txt_Justification_Type_Not_Detected"));
    EXPECT_EQ(dialog().read("justificationText"), "Los llevo en la mochila");
    EXPECT_EQ(justification()->JustificationChosen(), GH_PopUp_Justification::JustificationType::EPI_Not_Found);
}

// The only path on which the check leaves for the steps without a tap after the photo: there is
// nothing to justify, so the text is stored empty and there is no mail about it.
TEST_F(Epis_Journey, everything_found_stores_an_ok_check_without_justification_and_opens_the_steps) {
    Fake_Detector::answer = seen({{"helmet", true}, {"harness", true}, {"gloves", true}});
    const QString report = open_check();
    tick_all();
    take_check_photo();
    wait_for_scene(App_Config::OC_Pasos);

    const auto checks = checks_of(report);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].verification_result, "OK");
    EXPECT_EQ(checks[0].justification, "");
    const auto mails = mails_of(report);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0].IsVerificationResultsEmail);
}

TEST_F(Epis_Journey, every_item_that_carries_a_found_label_is_found_not_only_the_first) {
    // The safety shoes carry the helmet's label too.
    operations_db().Execute("UPDATE DO_OC_Epi SET detectable = 1, tag_digital_hub = 'helmet' WHERE epi_description = "
                            "'Calzado de seguridad'");
    // Opened after the update, because the rows take their labels and whether they are detectable
    // from the table on opening.
    const QString report = open_check();
    tick_all();
    take_check_photo();
    EXPECT_EQ(status_of("Casco de seguridad"), 1);
    EXPECT_EQ(status_of("Calzado de seguridad"), 1);
    dialog().choose("dropdown", word("txt_Justification_Type_Other"));
    dialog().enter("justificationText", "Guantes olvidados");
    dialog().tap("btn_Continue");
    wait_for_scene(App_Config::OC_Pasos);
    // Four results instead of three: now that the shoes are detectable they are judged and stored
    // with the others.
    EXPECT_THAT(item_results(checks_of(report)[0].kel_ds_verification_uid),
                UnorderedElementsAre("Casco de seguridad OK", "Arnés anticaídas OK", "Guantes dieléctricos KO",
                                     "Calzado de seguridad OK"));
}

TEST_F(Epis_Journey, an_item_whose_label_the_model_lacks_is_not_listed_but_fails_the_check) {
    // The gloves are absent, not false. They keep status 0 and are not listed as missing, yet the
    // check fails and their stored result is KO, so an empty list does not mean that nothing needs
    // to be justified.
    Fake_Detector::answer = seen({{"helmet", true}, {"harness", true}});
    const QString report = open_check();
    tick_all();
    take_check_photo();
    EXPECT_EQ(status_of("Guantes dieléctricos"), 0);
    ASSERT_NE(justification(), nullptr);
    EXPECT_THAT(missing_listed(), IsEmpty());
    dialog().choose("dropdown", word("txt_Justification_Type_Other"));
    dialog().enter("justificationText", "El detector no conoce los guantes");
    dialog().tap("btn_Continue");
    wait_for_scene(App_Config::OC_Pasos);
    const auto checks = checks_of(report);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].verification_result, "KO");
    EXPECT_THAT(item_results(checks[0].kel_ds_verification_uid),
                UnorderedElementsAre("Casco de seguridad OK", "Arnés anticaídas OK", "Guantes dieléctricos KO"));
}

TEST_F(Epis_Journey, a_failed_analysis_finds_nothing_and_asks_to_justify_every_item) {
    // Without an answer each detectable item counts as not found and is listed, unlike an answer
    // that merely leaves a label out. No alert interrupts her.
    Fake_Detector::answer.reset();
    open_check();
    tick_all();
    take_check_photo();
    EXPECT_FALSE(scene_handler().alert.is_open());
    ASSERT_NE(justification(), nullptr);
    EXPECT_THAT(missing_listed(), ElementsAre("Casco de seguridad", "Arnés anticaídas", "Guantes dieléctricos"));
}

TEST_F(Epis_Journey, a_turbine_gone_or_with_a_short_code_leaves_the_check_and_its_results_mail_whole) {
    for (const bool gone : {true, false}) {
        const QString report = new_report();
        // Read back from the stored report, so that the row changed is that of the turbine which
        // the report names.
        const QString machine = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->machine_uid;
        auto turbines = database(App_Config::DB_KEL).Table<DO_KEL_machine>().Where("Machine_uid = ?", machine);
        if (gone)
            turbines.Delete();
        else
            turbines.Set("Machine_Code = 'NAV.ALV'");
        open_scene(report);
        tick_all();
        take_check_photo();
        dialog().choose("dropdown", word("txt_Justification_Type_Other"));
        dialog().enter("justificationText", "Guantes en reparación");
        dialog().tap("btn_Continue");
        wait_for_scene(App_Config::OC_Pasos);

        EXPECT_EQ(checks_of(report).size(), 1u) << gone;
        // A failed check would leave two mails. The one about the justification needs someone in
        // charge, found through the turbine; the one with the results does not.
        const auto mails = mails_of(report);
        ASSERT_EQ(mails.size(), 1u) << "no one is in charge of a turbine that cannot be found";
        EXPECT_TRUE(mails[0].IsVerificationResultsEmail);
    }
}

TEST_F(Epis_Journey, once_the_equipment_is_downloaded_each_item_shows_the_picture_that_the_server_has) {
    GH_PopUp_Descarga::Open_PopUp_Descarga(DO_repository::Module::OC_TEMPLATES);
    tap_text("LOTO - EPIS");
    tap("btn_Descargar_Seleccion");
    // The pictures arrive in the background; a check opened sooner could list rows whose picture
    // is still on its way.
    wait_until([] { return !Data_Sync_Binary::Instance().is_fetching(DO_repository::Module::OC_TEMPLATES); },
               "the pictures");
    tap("btn_Close");
    open_check();
    tick_all();
    QStringList without_picture;
    for (const auto& row : scene_handler().rows()) {
        // Holds both ways: an item that names a picture has its bytes, and one that names none has
        // none.
        EXPECT_EQ(row->binary.isEmpty(), row->epi_img_uid.isEmpty()) << row->epi_description.toStdString();
        if (row->binary.isEmpty())
            without_picture << row->epi_description;
    }
    // The stand-in has none of these two.
    EXPECT_THAT(without_picture, ElementsAre("Guantes dieléctricos", "Tarjeta de peligro normalizada"));
    picture("downloaded-pictures");
    // Goes through the row of the helmet, which has a picture, since each row has its own button
    // of this name.
    with_text("Casco de seguridad").tap("btn_Epi");
    EXPECT_TRUE(dialog().shows("img_Form"));
    EXPECT_FALSE(dialog().shows("img_Not_Downloaded"));
}

TEST_F(Epis_Journey, an_item_without_its_picture_shows_that_it_is_not_downloaded) {
    open_check();
    tap("btn_Epi");
    EXPECT_TRUE(dialog().shows("img_Not_Downloaded"));
}

TEST_F(Epis_Journey, a_check_that_the_disk_refuses_keeps_the_justification_as_typed_and_is_stored_once_there_is_room) {
    const QString report = open_check();
    tick_all();
    take_check_photo();
    dialog().choose("dropdown", word("txt_Justification_Type_Other"));
    dialog().enter("justificationText", "Guantes en reparación");
    {
        // Both last to the end of the block. The disk is declared second and so released first,
        // while errors are still being captured; the second attempt, after the block, has room
        // again.
        const Captured_Errors errors;
        const Full_Disk disk;
        dialog().tap("btn_Continue");
        wait_until([this] { return dialog().shows_text(word("txt_PPE_Check_Not_Stored")); }, "the refusal");
        EXPECT_EQ(top_dialog_mark(), "error_outline");
    }
    EXPECT_EQ(scene(), App_Config::OC_Epis);
    // Neither the check nor a mail remains, so a refused attempt leaves nothing half stored.
    EXPECT_TRUE(checks_of(report).empty());
    EXPECT_TRUE(mails_of(report).empty());
    dialog().tap("accept_Button");
    EXPECT_EQ(dialog().read("justificationText"), "Guantes en reparación");
    dialog().tap("btn_Continue");
    wait_for_scene(App_Config::OC_Pasos);
    // One check and two mails, as after a single attempt: trying again does not double what is
    // stored.
    EXPECT_EQ(checks_of(report).size(), 1u);
    EXPECT_EQ(mails_of(report).size(), 2u);
}

/// The device's own detector, on the small model that the stand-in serves: it sees a helmet in a red square, a
/// harness in a green one and gloves in a blue one.
struct Epis_With_The_Devices_Detector : Epis_Journey {
    // Passes false so that the fake is not installed; the values that the base sets in it have no
    // effect here.
    Epis_With_The_Devices_Detector() : Epis_Journey(false) {}

    /// Grey, with a red square and a blue one, each filling a cell of the model's grid of 4 × 4.
    static QImage helmet_and_gloves() {
        // A cell is 640 / 4 = 160 wide and 480 / 4 = 120 high. Red fills the first cell from (0,
        // 0) and blue the last from (480, 360), each exactly on the grid, so no square is shared
        // between cells.
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        QPainter painter(&image);
        painter.fillRect(0, 0, 160, 120, Qt::red);
        painter.fillRect(480, 360, 160, 120, Qt::blue);
        return image;
    }
};

TEST_F(Epis_With_The_Devices_Detector, a_test_picture_shows_two_items_and_lists_the_third_and_all_of_it_is_sent) {
    const QString report = open_check();
    tick_all();
    take_check_photo(helmet_and_gloves());
    EXPECT_EQ(status_of("Casco de seguridad"), 1);
    EXPECT_EQ(status_of("Guantes dieléctricos"), 1);
    // 2 and not 0: the model knows the harness and did not see it, so it is listed to be
    // justified.
    EXPECT_EQ(status_of("Arnés anticaídas"), 2);
    ASSERT_NE(justification(), nullptr);
    EXPECT_THAT(missing_listed(), ElementsAre("Arnés anticaídas"));
    picture("real-detector");
    dialog().choose("dropdown", word("txt_Justification_Type_Not_Detected"));
    dialog().enter("justificationText", "Arnés <puesto> bajo la chaqueta & el chaleco");
    dialog().tap("btn_Continue");
    wait_for_scene(App_Config::OC_Pasos);
    const auto checks = checks_of(report);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_THAT(item_results(checks[0].kel_ds_verification_uid),
                UnorderedElementsAre("Casco de seguridad OK", "Arnés anticaídas KO", "Guantes dieléctricos OK"));

    // Several rounds, so that what one send leaves behind can go with a later one; draining each
    // time lets its answers arrive before the next.
    for (int round = 0; round < 4; ++round) {
        Unsent::send_all(Shared::modules::OC, Send_Occasion::resend);
        drain();
    }
    // Found by the uid that the device gave it, so the check keeps its identity on the server.
    const auto on_server = backend.row("oc_ppe_checks", "kel_ds_verification_uid", checks[0].kel_ds_verification_uid);
    EXPECT_EQ(on_server["verification_result"], "KO");
    EXPECT_EQ(on_server["justification"], "Arnés <puesto> bajo la chaqueta & el chaleco");
    EXPECT_EQ(backend.rows("oc_ppe_items").size(), 3u);
    ASSERT_EQ(backend.rows("oc_ppe_mails").size(), 2u);
    for (const auto& mail : backend.rows("oc_ppe_mails")) {
        const QString body = QString::fromStdString(mail["email_body"].get<std::string>());
        EXPECT_FALSE(body.contains("****")) << body.toStdString();
        // Applies to both mails: her text has angle brackets, which must not reach a body
        // unescaped.
        EXPECT_FALSE(body.contains("<puesto>")) << body.toStdString();
    }
}

/// Made before the journey's back end, which writes the demo's pictures into it.
struct Demo_Pictures {
    // Removed from the disk when this object is destroyed, which, as the first base, happens after
    // the journey has gone.
    QTemporaryDir folder;
};

/// The demo's own photo of protective equipment, picked as on a machine without a camera, on the detector that its back
/// end serves.
struct Epis_With_The_Demos_Photo : Demo_Pictures, Epis_Journey {
    // Bases are built in the order in which the struct lists them, so `folder` exists when its
    // path goes to the back end. With the two swapped, the path would be read from an object not
    // yet built.
    Epis_With_The_Demos_Photo() : Epis_Journey(false, {.pictures = folder.path()}) {
        deployment().pictures_folder = folder.path();
        // With neither camera nor picker present, the request for a photo leads to the choice of
        // an image, here from the folder set above.
        device.camera()->present = false;
        device.pickers()->present = false;
    }
};

TEST_F(Epis_With_The_Demos_Photo, finds_the_helmet_and_the_gloves_and_asks_her_to_justify_the_harness) {
    open_check();
    tick_all();
    // Spelled out instead of calling `take_check_photo`, which takes its photo with the camera.
    // The waits that follow are the same.
    tap("btn_Continue");
    dialog().tap("accept_Button");
    tap_text("Elegir una imagen");
    tap_text("equipment.jpg");
    tap_text("Elegir");
    wait_until([this] { return pop_up_count() > 0 && dialog().shows_text(word("txt_AnalyzingEPIS")); }, "the analysis");
    advance(3s);
    draw();
    advance(1s);
    // No test for a null instance: the harness is missing, so the justification keeps the scene
    // open.
    wait_until([] { return !scene_handler().is_analysing(); }, "the end of the analysis");
    EXPECT_EQ(status_of("Casco de seguridad"), 1);
    EXPECT_EQ(status_of("Guantes dieléctricos"), 1);
    EXPECT_EQ(status_of("Arnés anticaídas"), 2);
    ASSERT_NE(justification(), nullptr);
    EXPECT_THAT(missing_listed(), ElementsAre("Arnés anticaídas"));
    picture("demo-photo");
}

/// The detector could not load its model.
TEST_F(Epis_Journey, in_english_the_wait_the_results_on_the_cells_and_the_justification) {
    // Before the scene opens, so that it is built in English; `word` then gives the English texts
    // to wait for. The items are still tapped by the names that the data gives them.
    LocalizationManager::SetLang("en_US");
    open_check();
    tick_all();
    picture("english-list");
    tap("btn_Continue");
    picture("english-photo-asked");
    dialog().tap("accept_Button");
    take_photo(*this, Samples::photo({640, 480}));
    wait_until([this] { return pop_up_count() > 0 && dialog().shows_text(word("txt_AnalyzingEPIS")); }, "the wait");
    picture("english-analysing");
    advance(3s);
    draw();
    advance(1s);
    wait_until([] { return !scene_handler().is_analysing(); }, "the end of the analysis");
    picture("english-justification");
    // Hidden so that the results on the cells beneath it can be pictured.
    justification()->Hide();
    draw();
    picture("english-results");
    // The language is set globally, so it is put back for the tests that follow in the same
    // process.
    LocalizationManager::SetLang("es_ES");
}

struct Epis_Without_Detector : Epis_Journey {
    // Runs after the base has set `loads` to true and before a test opens the check, so the load
    // fails from the start.
    Epis_Without_Detector() { Fake_Detector::loads = false; }
};

// Ends as a failed analysis does, with the three detectable items to be justified, but the count
// of analyses stays at zero: without a model the photo is not handed over.
TEST_F(Epis_Without_Detector, the_wait_ends_and_every_item_the_photo_should_show_is_to_be_justified) {
    const QString report = open_check();
    tick_all();
    take_check_photo();
    EXPECT_FALSE(scene_handler().alert.is_open());
    ASSERT_NE(justification(), nullptr);
    EXPECT_THAT(missing_listed(), ElementsAre("Casco de seguridad", "Arnés anticaídas", "Guantes dieléctricos"));
    EXPECT_EQ(Fake_Detector::analyses, 0);
    dialog().choose("dropdown", word("txt_Justification_Type_Not_Detected"));
    dialog().enter("justificationText", "Sin detector en el dispositivo");
    dialog().tap("btn_Continue");
    wait_for_scene(App_Config::OC_Pasos);
    EXPECT_EQ(checks_of(report)[0].verification_result, "KO");
}

TEST_F(Epis_Journey, no_photo_is_asked_of_who_is_no_pilot_nor_for_a_report_that_does_not_check_the_equipment) {
    // The first two cases vary the user on a report that checks the equipment; the third turns the
    // check off on the report itself.
    for (const auto& [piloto, checks_equipment] : {std::pair{"1", true}, {"0", true}, {"3", false}}) {
        be_pilot(piloto);
        const QString report = new_report();
        // Set on the report and not on its template, so the other cases are not affected.
        operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("epi_validation = ?", checks_equipment);
        open_scene(report);
        tick_all();
        tap("btn_Continue");
        wait_for_scene(App_Config::OC_Pasos);
        EXPECT_EQ(Fake_Detector::analyses, 0);
        EXPECT_TRUE(checks_of(report).empty());
    }
}

TEST_F(Epis_Journey, cancel_goes_back_to_the_information_and_asks_the_menu_for_its_in_progress_tab) {
    const QString report = new_report();
    // Opened first so that there is a scene to return to; `tracked` below then makes the check
    // follow it.
    open(App_Config::OC_Information);
    wait_for_scene(App_Config::OC_Information);
    open_scene(report, true);
    tap("btn_Cancel");
    wait_for_scene(App_Config::OC_Information);
    EXPECT_TRUE(Navigation::from_OC_To_Inprogress);
    EXPECT_FALSE(Navigation::from_OC_To_Sent);
}

TEST_F(Epis_Journey, the_work_order_is_checked_again_on_entry_unless_its_check_has_settled) {
    const QString report = new_report();
    // Lets the work started by creating the report finish first, so that it neither adds to the
    // counts below nor changes the state afterwards.
    drain();
    // A full-service user's report has no work order to check.
    for (const auto& [state, checks] : {std::pair{"OFFLINE", 1},
                                        {"WAITING", 1},
                                        {"CORRECT", 0},
                                        {"INCORRECT", 0},
                                        {"ERROR_NO_CONTROLED", 0},
                                        {"FULL_SERVICE_ROL", 0}}) {
        // Written anew in each round, so the result of one round's check does not carry over:
        // OFFLINE gives one request, CORRECT none.
        operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("validation_state = ?", QString(state));
        // Cleared after the state is set and just before opening, so that only requests made on
        // this entry are counted; the drain below lets them reach the back end first.
        backend.clear_journal();
        open_scene(report);
        drain();
        EXPECT_EQ(backend.count(Server_Config::OC_OT_Validation), checks) << state;
    }
}

TEST_F(Epis_Journey, the_lock_out_tools_alone_go_on_only_once_every_one_is_ticked) {
    // `open_scene` leads to the check of the equipment, so the header is set here by hand before
    // the tools are opened.
    Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(new_report());
    open(App_Config::OC_Loto_Tool);
    wait_for_scene(App_Config::OC_Loto_Tool);
    EXPECT_THAT(page().read_all("txt_Loto_Tool"),
                ElementsAre("Candado de consignación", "Tarjeta de peligro", "Pinza multibloqueo"));
    picture("tools");
    tap_text("Candado de consignación");
    tap_text("Tarjeta de peligro");
    // Two of the three tools are ticked, so Continue must refuse and stay; the third, ticked
    // below, lets the same button go on.
    tap("btn_Continue");
    EXPECT_EQ(dialog().read("message"), word("txt_SelectableToolsError"));
    dialog().tap("accept_Button");
    EXPECT_EQ(scene(), App_Config::OC_Loto_Tool);
    tap_text("Pinza multibloqueo");
    tap("btn_Continue");
    wait_for_scene(App_Config::OC_Pasos);
}

} // namespace
