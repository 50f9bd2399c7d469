// Every form that refuses to send or save, refused while she is at its end or where it opened: the first field it
// marks, a screen above or below, comes into view.
#include "core/app_config.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "core/words.h"
#include "db/db_access.h"
#include "journeys/operations/lock_out_moves.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/support/download/data_sync_sat.h"
#include "modules/support/queries/dao_sat.h"
#include "net/users/dao_user.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "screens/operations/epis/sh_oc_epi.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/checklists/sample_checklist.h"
#include "support/journey/items.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

enum class Form {
    support_request,
    closure,
    incident,
    operation,
    justification,
    job,
    step,
    not_done,
    answer,
    answer_photo
};

struct Case {
    Form form;
    const char* name;
    /// Where she writes at length last, at the end of the form; none where she sends it from where it opens.
    const char* long_text_field;
    const char* send;
    /// The first field of the form that the refusal marks.
    const char* first_wrong;
    /// What says why, on the form.
    const char* refusal;
    /// The word that a pop-up over it says first.
    const char* told = nullptr;
    /// Where the tablet shows the whole form at once.
    bool phone_only = false;
};

const Case forms[] = {
    {Form::support_request, "support_request", "if_Comentarios", "btn_Enviar", "Btn_Tecnologia",
     "txt_Error_Verificacion"},
    // The rating that the desk asks for as it closes a request, above her comment.
    {Form::closure, "closure", "if_Comentarios_Cierre_Confirmar", "btn_Aceptar_Confirmar_Cierre_SAT", "img_star_1",
     "txt_Error_Form_Confirm_Cierre"},
    {Form::incident, "incident", "Description", "btn_Send", "Telephone", "txt_Error_SN"},
    {Form::operation, "operation", "if_OC_Explanation", "btn_Init", "Btn_Parque", "txt_OC_Error"},
    {Form::justification, "justification", "justificationText", "btn_Continue", "dropdown", nullptr,
     "txt_MissingJustificationType"},
    {Form::job, "job", "IF_Details", "btn_Add_Pending", "IF_Description", "txt_Feedback_User"},
    // Under its picture and its check, the step's photo is behind the footer on a phone; the tablet shows it beside the
    // check.
    {Form::step, "step", nullptr, "btn_OC_Next", "btn_OC_Photo", nullptr, "txt_OC_Photo_Needed", true},
    {Form::not_done, "not_done", "if_Comment", "btn_Accept", "btn_Photo", "txt_Photo_Needed"},
    {Form::answer, "answer", "if_Comentarios", "btn_Aceptar", "first", nullptr, "txt_Color_Obligatorio"},
    // A measurement out of range, which needs a photo below her comment.
    {Form::answer_photo, "answer_photo", "if_Comentarios", "btn_Aceptar", "img_Camera", "txt_Photo_Needed",
     "txt_Message_PhotoMandatory_Popup"},
};

void PrintTo(const Case& form, std::ostream* out) {
    *out << form.name;
}

const QString lock_out = "Consignación de media tensión";
const QString leak = "Fuga de aceite en el latiguillo de retorno";

struct Refused_Form : Checklist_Journey, testing::WithParamInterface<std::tuple<Case, QSize>> {
    Refused_Form() { first_size = std::get<QSize>(GetParam()); }

    static const Case& form() { return std::get<Case>(GetParam()); }

    /// The form, or the pop-up that holds it.
    Screen_Area area() {
        switch (form().form) {
        case Form::justification:
        case Form::not_done:
        case Form::answer:
        case Form::answer_photo: return dialog();
        default: return page();
        }
    }

    /// Opens the form, each with its first fields empty and the rest left as it opens.
    void open_form() {
        switch (form().form) {
        case Form::support_request:
            reach_home();
            tap("btn_SAT");
            wait_for_scene(App_Config::SAT_Menu);
            tap("txt_Nuevo_SAT");
            wait_for_scene(App_Config::SAT_Campos);
            return;
        case Form::closure: return open_closure();
        case Form::incident:
            reach_home();
            tap("btn_Configuration");
            wait_for_scene(App_Config::Configuracion);
            tap("btn_Create_Incidence");
            wait_for_scene(App_Config::Service_Now);
            enter("Telephone", "");
            return;
        case Form::operation:
            reach_home();
            // As the menu leaves it: the template chosen, and no place yet.
            for (const DO_OC_Template_Header& chosen : operations_db().Table<DO_OC_Template_Header>().ToList())
                if (chosen.template_header_name == lock_out)
                    Shared::Template_Header_Selected = chosen;
            Item_Filter_Manager::Filters = Data_Tools::Load_Empty_Filter_List();
            open(App_Config::OC_Information);
            wait_for_scene(App_Config::OC_Information);
            return;
        case Form::justification: return open_justification();
        case Form::step: return open_step_with_photo();
        case Form::answer_photo: {
            open_checklist(Demo::annual);
            DO_CLD_Answer_Row demanding = stored_row(Demo::earthing);
            demanding.Mandatory_photo_data = Sample::mandatory_for("red");
            DAO_CLD_Answer_Row::store(demanding);
            IH_PopUp_Row_Handler::Create_Row(demanding, {.numeric_Value = "14.5"});
            dialog().wait_for("if_Comentarios");
            return;
        }
        case Form::not_done:
            open_steps();
            tap("btn_OC_Not_Done");
            dialog().tap("tgl_Pending_Job_Option"); // no job needed: her reason and its photo
            return;
        case Form::answer:
            open_checklist(Demo::annual);
            IH_PopUp_Row_Handler::Create_Row(stored_row(Demo::pedestal));
            dialog().wait_for("if_Comentarios");
            return;
        case Form::job:
            open_checklist(Demo::annual);
            tap("btn_More");
            tap("btn_Pending_Jobs");
            wait_for_scene(App_Config::Pending_Jobs_List);
            draw();
            page().with_text(leak).tap("txt_description");
            wait_for_scene(App_Config::Pending_Job_OT);
            draw();
            enter("IF_Description", "");
            return;
        }
    }

    /// Lucía, a pilot of the detector, photographs her equipment for a lock-out, and the device's own detector misses
    /// her harness.
    void open_justification() {
        reach_home();
        DO_User person = *DAO_User::Instance().User_Qod();
        person.piloto = "2";
        DAO_User::Instance().set_User_Qod(person);
        Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(create_lock_out());
        open(App_Config::OC_Epis);
        wait_for_scene(App_Config::OC_Epis);
        wait_until([] { return !SH_OC_Epi::Instance()->is_loading(); }, "the equipment listed");
        for (const QString& item : Lock_Out_Moves::listed_items())
            tap_text(item);
        Lock_Out_Moves::photograph_ticked_equipment(*this);
    }

    /// The desk has closed one of her requests, and asks her to confirm it.
    void open_closure() {
        reach_home();
        const QString uid = database(App_Config::DB_KEL)
                                .Scalar<QString>("SELECT Report_uid FROM DO_SAT WHERE Delivery_status = 'Close' AND "
                                                 "Status_uid = ? ORDER BY rowid LIMIT 1",
                                                 Shared::En_Proceso_Uid);
        backend.change("sat_requests", uid.toStdString(),
                       {{"status_uid", Shared::Solicitud_de_Cierre_Uid}, {"resolution", "Cambiado el encoder"}});
        Data_Sync_SAT::Instance().Sync_Data({}, false);
        wait_until([] { return !Data_Sync_SAT::Instance().Sync_Block_In_Progress(); }, "the requests' download");
        open(App_Config::SAT_Menu);
        tap("txt_Solicitud_Enviada");
        tap_text(DAO_SAT::Select_SAT_By_Report_Uid(uid)->Report_id);
        wait_for_scene(App_Config::SAT_Campos);
        tap("btn_Aceptar_Cierre");
    }

    /// The lock-out's second step asks for a photo: she has done the first, and ticks the check of this one.
    void open_step_with_photo() {
        open_steps();
        tap("tgl_OC_Verify");
        tap("btn_OC_Next");
        advance(200ms);
        ASSERT_EQ(page().read("txt_Step_Number"), "2 / 7");
        tap("tgl_OC_Verify");
    }

    void open_steps() {
        reach_home();
        const QString report = create_lock_out();
        drain(); // Maximo has checked its work order
        Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        open(App_Config::OC_Pasos);
        wait_for_scene(App_Config::OC_Pasos);
    }

    QString create_lock_out() {
        const auto machine = backend.rows("machines")[0];
        QString template_uid;
        for (const auto& row : backend.rows("oc_templates"))
            if (row["template_header_name"].get<QString>() == lock_out)
                template_uid = row["template_header_uid"].get<QString>();
        return Operation_Work::create({.template_header_uid = template_uid,
                                       .deployment_uid = machine["deployment_uid"].get<QString>(),
                                       .machine_uid = machine["machine_uid"].get<QString>(),
                                       .workorder_code = "4200001",
                                       .explanation = "Cambio del transformador",
                                       .technician = "Ferrer, Lucía (LFERRER)",
                                       .supervisor = "Navarro, Elena (ENAVARRO)"});
    }

    /// Long enough to run past a screen at either size.
    static QString long_text() {
        QStringList lines;
        for (int line = 1; line <= 36; ++line)
            lines << QString("Revisado el punto %1.").arg(line);
        return lines.join('\n');
    }
};

TEST_P(Refused_Form, brings_the_first_field_it_marks_into_view) {
    open_form();
    // Read back from the middle of what she wrote, the form's first fields are a screen above.
    if (form().long_text_field) {
        area().type(form().long_text_field, long_text());
        Items::bring_into_view(area().item(form().long_text_field));
    }
    ASSERT_THAT(area().cut_off(form().first_wrong), Not(IsEmpty())) << "in view before the refusal";

    area().tap(form().send);
    advance(200ms); // the step goes on after a short pause
    draw();
    if (form().told) {
        EXPECT_THAT(dialog().read("message").toStdString(), HasSubstr(word(form().told).toStdString()));
        dialog().tap("accept_Button");
        draw();
    }
    if (form().refusal) {
        EXPECT_TRUE(area().shows(form().refusal));
        EXPECT_THAT(area().cut_off(form().refusal), IsEmpty()) << "the refusal, with the field";
    }
    ASSERT_TRUE(area().shows(form().first_wrong));
    EXPECT_THAT(area().cut_off(form().first_wrong), IsEmpty());
    picture(QString("refused-") + form().name);
}

std::vector<std::tuple<Case, QSize>> forms_by_size() {
    std::vector<std::tuple<Case, QSize>> cases;
    for (const Case& form : forms) {
        cases.emplace_back(form, Journey::phone);
        if (!form.phone_only)
            cases.emplace_back(form, Journey::tablet);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, Refused_Form, testing::ValuesIn(forms_by_size()), [](const auto& info) {
    return std::string(std::get<Case>(info.param).name) +
           (std::get<QSize>(info.param) == Journey::phone ? "_on_phone" : "_on_tablet");
});

} // namespace
