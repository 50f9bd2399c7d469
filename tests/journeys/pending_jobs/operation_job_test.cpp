// A job raised on a step of a critical operation, with or without a classification that the template proposes.
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/rows/do_pending.h"
#include "support/journey/field_journey.h"
#include "ui/scenes/navigation.h"

namespace {

using App_Config::OC_Pasos;
using App_Config::Pending_Job_OT;
using testing::ElementsAre;
using testing::IsEmpty;

struct Operation_Job : Field_Journey {
    explicit Operation_Job(QSize size = starting_size()) {
        first_size = size;
        reach_home();
        device.set_online(false);
        for (const auto& row : backend.rows("oc_templates"))
            if (row["template_header_name"].get<QString>() == "Consignación de media tensión")
                lock_out = row["template_header_uid"].get<QString>();
        for (const auto& row : backend.rows("oc_classifications"))
            if (row["template_header_uid"].get<QString>() == lock_out)
                proposed[row["machine_template_uid"].get<QString>()] = row["classification"].get<QString>();
    }

    /// The first turbine whose technology the template proposes a classification for, or the first it proposes none.
    nlohmann::json turbine(bool with_proposal) {
        for (const auto& machine : backend.rows("machines"))
            if (proposed.contains(machine["machine_template_uid"].get<QString>()) == with_proposal)
                return machine;
        return {};
    }

    /// Her lock-out on that turbine, at its steps, reached from the menu as she does, and a new job raised there.
    void open_steps(const nlohmann::json& machine) {
        open_turbine_jobs(machine);
        tap("btn_New_Pending_Job");
    }

    /// The same, as far as the turbine's jobs.
    void open_turbine_jobs(const nlohmann::json& machine) {
        const QString report = Operation_Work::create({.template_header_uid = lock_out,
                                                       .deployment_uid = machine["deployment_uid"].get<QString>(),
                                                       .machine_uid = machine["machine_uid"].get<QString>(),
                                                       .workorder_code = "4200001",
                                                       .explanation = "Cambio del transformador",
                                                       .technician = "Ferrer, Lucía (LFERRER)",
                                                       .supervisor = "Navarro, Elena (ENAVARRO)"});
        Operation_Work::change_work_order(report, "4200001", true); // picked from Maximo's list: valid
        tap("btn_OC");
        wait_for_scene(App_Config::OC_Menu);
        close_pop_ups();
        Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        Navigation::To_Next_Scene(OC_Pasos);
        wait_for_scene(OC_Pasos);
        tap("btn_New_Pending_Jobs");
        wait_for("btn_New_Pending_Job");
    }

    QString lock_out;
    std::map<QString, QString> proposed; ///< the classification of each machine template
};

TEST_F(Operation_Job, the_templates_classification_for_the_turbines_technology_is_offered_and_fills_the_job) {
    const auto machine = turbine(true);
    ASSERT_FALSE(machine.is_null());
    const QString mine = proposed.at(machine["machine_template_uid"].get<QString>());
    open_steps(machine);

    // Only what the template proposes for this technology, as Maximo's tree names it.
    const auto shown = [&](const QString& code) {
        for (const auto& node : backend.rows("classification"))
            if (node["clasificacion"].get<QString>() == code)
                return code + ' ' + node["description_es"].get<QString>();
        return code;
    };
    dialog().wait_for_text(shown(mine));
    for (const auto& [technology, code] : proposed)
        if (code != mine)
            EXPECT_FALSE(dialog().shows_text(shown(code))) << code.toStdString();
    EXPECT_THAT(dialog().read("txt_Operation").toStdString(), testing::HasSubstr("Consignación de media tensión"));
    const auto report = Operation_Reports::get().open_report();
    ASSERT_TRUE(report);
    EXPECT_TRUE(dialog().read("txt_Operation").endsWith(report->name + ' ' + report->description));
    EXPECT_EQ(dialog().read("txt_Description_Group"), "OPERACION CRITICA");
    picture("operation-proposed-classifications");
    dialog().tap_text(shown(mine));
    wait_for_scene(Pending_Job_OT);
    draw();
    // The job is filled from the classification: its route, and its materials to be given a quantity.
    EXPECT_THAT(read("IF_Clasification").toStdString(), testing::HasSubstr(mine.toStdString()));
    EXPECT_FALSE(read("IF_Description").isEmpty());
    EXPECT_FALSE(page().read_all("IF_Qty").isEmpty());
    picture("operation-job-from-classification");
    EXPECT_EQ(read("IF_Otactual").toInt(), 4200001);
    EXPECT_FALSE(read("IF_Location").isEmpty());
}

/// Declined in the pop-up, or on a technology that the template proposes nothing for.
class Operation_Job_Without : public Operation_Job, public testing::WithParamInterface<bool> {};

TEST_P(Operation_Job_Without, a_classification_the_job_starts_empty_on_the_reports_turbine) {
    const bool declined = GetParam();
    const auto machine = turbine(declined);
    ASSERT_FALSE(machine.is_null());
    open_steps(machine);
    if (declined) {
        dialog().wait_for("btn_New_Pending_Job");
        dialog().tap("btn_New_Pending_Job");
    }
    wait_for_scene(Pending_Job_OT);
    draw();
    EXPECT_EQ(read("IF_Clasification"), "");
    EXPECT_EQ(read("IF_Otactual").toInt(), 4200001);
    EXPECT_FALSE(read("IF_Location").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Offered, Operation_Job_Without, testing::Values(true));
INSTANTIATE_TEST_SUITE_P(None_Offered, Operation_Job_Without, testing::Values(false));

/// A checklist of another turbine was left open before the lock-out, and its header stays behind.
TEST_F(Operation_Job, a_job_held_on_a_step_opened_again_shows_the_steps_turbine_not_a_checklists_left_behind) {
    auto left = std::make_shared<DO_CLD_Answer_Header>();
    for (const auto& machine : backend.rows("machines"))
        if (machine["machine_id"].get<int>() == 7) {
            const QString code = machine["machine_code"].get<QString>();
            left->Siteid = code.section('.', 0, 0);
            left->Location = code.section('.', 1);
        }
    ASSERT_FALSE(left->Location.isEmpty());
    left->Location_description = "Alto del Viento A-07";
    left->Tecnologia = "LEFTOVER";
    left->Workorder_code = "4711";
    Shared::CLD_Answer_Header = left;
    const auto machine = turbine(false);
    open_steps(machine);
    wait_for_scene(Pending_Job_OT);
    draw();
    const QString shown_place = read("IF_Location");
    EXPECT_NE(shown_place, left->Location_description) << "new, from the step";
    enter("IF_Description", "Seccionador bloqueado");
    enter("IF_Duration_H", "1");
    page().choose("dd_Reportedpriority", "2-Media");
    page().choose("dd_Reqmat", "2-Sin Material");
    tap("btn_Add_Pending");
    while (scene() == Pending_Job_OT && page().shows("btn_Aceptar"))
        tap("btn_Aceptar");
    wait_for_scene(OC_Pasos);

    tap("btn_Show_Pending_Jobs");
    dialog().wait_for_text("Seccionador bloqueado");
    dialog().with_text("Seccionador bloqueado").tap("btn_Open_Pending");
    wait_for_scene(Pending_Job_OT);
    draw();
    EXPECT_EQ(read("IF_Description"), "Seccionador bloqueado");
    EXPECT_EQ(read("IF_Location"), shown_place) << "held, opened again from the step's jobs";
    EXPECT_FALSE(page().shows_text("Alto del Viento A-07"));
    picture("held-step-job-again");
    // Saved again, it stays on the step's turbine.
    tap("btn_Add_Pending");
    while (scene() == Pending_Job_OT && page().shows("btn_Aceptar"))
        tap("btn_Aceptar");
    wait_for_scene(OC_Pasos);
    ASSERT_EQ(Shared::lst_Request_Pending_Jobs_Create.size(), 1u);
    const DO_Pending& held = Shared::lst_Request_Pending_Jobs_Create[0].job;
    EXPECT_EQ(held.Siteid + '.' + held.Location, machine["machine_code"].get<QString>());

    // Its classifications are searched in the tree of its turbine's technology, not in the checklist's.
    tap("btn_Show_Pending_Jobs");
    dialog().with_text("Seccionador bloqueado").tap("btn_Open_Pending");
    wait_for_scene(Pending_Job_OT);
    draw();
    tap("btn_Search_Clasification");
    draw();
    EXPECT_EQ(shown_place, "Páramo de Lerma P-01");
    wait_for_text("(3) Bóreas 132"); // the tree of P-01's model
    picture("held-step-job-classifications");
}

/// As a tablet opens the application: at its own size from the first frame, in either language.
struct Operation_Job_On_Tablet : Operation_Job, testing::WithParamInterface<QString> {
    Operation_Job_On_Tablet() : Operation_Job(tablet) { LocalizationManager::SetLang(GetParam()); }

    /// Whether a text of the item has been cut short to fit.
    static bool cut_short(const QQuickItem& item) {
        if (item.isVisible() && item.property("truncated").toBool())
            return true;
        return std::ranges::any_of(item.childItems(), [](const QQuickItem* child) { return cut_short(*child); });
    }
};

TEST_P(Operation_Job_On_Tablet, labels_every_field_keeps_it_clear_and_says_a_refusal_where_she_is) {
    const QString language = GetParam() == App_Config::Language_es_ES ? "es" : "en";
    open_turbine_jobs(turbine(false));
    EXPECT_THAT(dialog().overlaps(), IsEmpty());
    for (const char* label : {"txt_Status", "txt_Pending_Num", "txt_Description", "txt_Row_Jobs_Date"})
        EXPECT_TRUE(dialog().shows_text(word(label))) << label;
    for (const char* field :
         {"DD_Pending_State", "IF_TicketID", "IF_Duration_Hour", "IF_Duration_Min", "IF_Description", "IF_Start_Date"})
        EXPECT_FALSE(cut_short(dialog().item(field))) << field;
    picture("turbine-jobs-first-on-tablet-" + language);

    dialog().tap("btn_New_Pending_Job");
    wait_for_scene(Pending_Job_OT);
    EXPECT_THAT(overlaps(), IsEmpty());
    picture("new-first-on-tablet-" + language);

    // Saved from the attachments, what it lacks is said on the fields it names.
    tap("btn_Doc_Adjuntos");
    tap("btn_Add_Pending");
    EXPECT_TRUE(shows("txt_Feedback_User"));
    EXPECT_THAT(cut_off("txt_Feedback_User"), IsEmpty());
    picture("new-refused-from-attachments-" + language);
}

INSTANTIATE_TEST_SUITE_P(, Operation_Job_On_Tablet,
                         testing::Values(App_Config::Language_es_ES, App_Config::Language_en_US));

/// At the size the device opens at: on a phone the form runs far below the fold.
struct Operation_Job_At : Operation_Job, testing::WithParamInterface<QSize> {
    Operation_Job_At() : Operation_Job(GetParam()) {}
};

TEST_P(Operation_Job_At, a_save_refused_on_the_attachments_brings_the_field_it_names_into_view) {
    open_turbine_jobs(turbine(false));
    dialog().tap("btn_New_Pending_Job");
    wait_for_scene(Pending_Job_OT);
    draw();
    tap("btn_Doc_Adjuntos");
    tap("btn_Add_Pending");
    draw();
    // Neither reads nor waits, so nothing here scrolls in her place.
    EXPECT_THAT(page().read_all("txt_Feedback_User"), ElementsAre(word("txt_Need_Materials")));
    ASSERT_TRUE(shows("dd_Reqmat"));
    EXPECT_THAT(cut_off("dd_Reqmat"), IsEmpty()) << "the materials' drop-down, which the refusal names";
    EXPECT_THAT(cut_off("txt_Feedback_User"), IsEmpty()) << "the refusal, above it";
    picture(GetParam() == phone ? "refused-from-attachments-on-phone" : "refused-from-attachments-on-tablet");
}

TEST_P(Operation_Job_At, a_save_refused_for_a_quantity_brings_the_first_line_at_fault_into_view) {
    const auto machine = turbine(true);
    ASSERT_FALSE(machine.is_null());
    const QString mine = proposed.at(machine["machine_template_uid"].get<QString>());
    open_steps(machine);
    dialog().wait_for("txt_Operation");
    for (const auto& node : backend.rows("classification"))
        if (node["clasificacion"].get<QString>() == mine)
            dialog().tap_text(mine + ' ' + node["description_es"].get<QString>());
    wait_for_scene(Pending_Job_OT);
    draw();
    const QStringList items = page().inside("slh_Materials").read_all("txt_Material_Itemnum");
    ASSERT_FALSE(items.isEmpty());
    // The first line has its quantity; the last one, the lowest on the form, has none.
    page().inside("cell " + items.front()).enter("IF_Qty", "2");
    page().inside("cell " + items.back()).enter("IF_Qty", "0");
    // Back at the top of the form, as she is once she has scrolled up to check it.
    const auto top = [this] {
        for (QQuickItem* up = &item("IF_Description"); up; up = up->parentItem())
            if (up->inherits("QQuickFlickable") && up->objectName() != "rows")
                return up;
        return static_cast<QQuickItem*>(nullptr);
    }();
    ASSERT_TRUE(top);
    top->setProperty("contentY", 0);
    draw();

    tap("btn_Add_Pending");
    draw();
    EXPECT_THAT(page().read_all("txt_Feedback_User"), ElementsAre(word("txt_Missing_Qty_Material")));
    const QString at_fault = "cell " + items.back();
    ASSERT_TRUE(shows(at_fault));
    EXPECT_THAT(cut_off(at_fault), IsEmpty()) << "the line whose quantity the refusal names";
    picture(GetParam() == phone ? "quantity-refused-on-phone" : "quantity-refused-on-tablet");
}

INSTANTIATE_TEST_SUITE_P(, Operation_Job_At, testing::Values(Journey::phone, Journey::tablet),
                         [](const auto& size) { return size.param == Journey::phone ? "phone" : "tablet"; });

} // namespace
