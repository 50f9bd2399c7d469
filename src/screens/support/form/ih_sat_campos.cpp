/*
 * Fills, stores and sends one assistance request, with SAT_Form_Request holding the data and this
 * class moving it to and from the controls. Start builds the request, restores the structure
 * levels, registers the filter callbacks and only then fills the other controls and the documents.
 * Edits go through store, which records each failed write by name in unstored_; while a name
 * remains there, sending is held back. The flags leaving_ and discarding_ silence the filter
 * callbacks, so they must be set before the filters are cleared. The handlers test request_
 * because it stays null when its row could not be made.
 */
#include "screens/support/form/ih_sat_campos.h"

#include "core/app_config.h"
#include "core/background.h"
#include "core/data_tools.h"
#include "core/log.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "core/text.h"
#include "core/words.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/rules/sat_documents.h"
#include "modules/support/shared_sat.h"
#include "net/users/dao_user_auth.h"
#include "platform/device.h"
#include "platform/toasts.h"
#include "screens/support/documents/open_document.h"
#include "screens/support/form/slch_sat_document.h"
#include "ui/capture/attachments/ih_new_attach.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

#include <QUuid>

namespace {

using Field = SAT_Form::Field;
using Text = SAT_Form_Request::Text;
using Filter_SAT = Item_Filter_KEL_Manager::Filter_SAT;
using enum Structure_Level;

// The levels the form offers. selection_of, Update_Filters_Data and SAT_Form_Request::Structure
// name the same five one by one, so a level added here has to be added in those places too, or it
// is shown without being restored or stored.
constexpr std::array form_levels{deployment, machine, machine_template, system_template, subsystem_template};

// Gives the 36-character form, hyphens included, in capitals. Document ids are compared further
// down with a plain, case-sensitive ==, so an id has to keep one spelling wherever it is written.
QString new_upper_uid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Starts from the empty filter list and overwrites five entries, so levels that this form does not
// offer keep their empty value.
Structure_Selection selection_of(const SAT_Form_Request::Structure& levels) {
    Structure_Selection selection = Data_Tools::Load_Empty_Filter_List();
    selection[deployment] = levels.deployment;
    selection[machine] = levels.machine;
    selection[machine_template] = levels.machine_template;
    selection[system_template] = levels.system_template;
    selection[subsystem_template] = levels.subsystem_template;
    return selection;
}

/// The name of a chosen level; empty when none is chosen or it is not on the device.
QString name_of(Structure_Level level, int id) {
    // An unchosen level is answered here without a query.
    if (id == not_filtered)
        return {};
    const auto rows = DAO_Listable::Get_Listable_Data_By_Filter_And_Id(level, id);
    return rows.empty() ? QString() : rows.front().Text;
}

/// The part of the name after its last dot; the whole name when it has none.
QString extension_of(const QString& name) {
    const qsizetype dot = name.lastIndexOf('.');
    // For "plan.v2.pdf" the last dot is at 7, so mid(8) gives "pdf". For "plan." the dot is at 4
    // and mid(5) is empty, which open_document takes as no extension.
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace

IH_SAT_Campos::IH_SAT_Campos() {
    lst_Documents.add_cell<SLCH_SAT_Document>("Support/SatDocumentCell.qml", this);
}

IH_SAT_Campos::~IH_SAT_Campos() {
    drop_if_untouched();
    if (!leaving_ && !discarding_)
        Item_Filter_Manager::Filters.clear();
}

void IH_SAT_Campos::Start() {
    Data_Sync_Manager::Instance().Remove_Observer();
    // The rows must be offered before the loop below looks for them, since it sets the prompt on
    // whichever Filter_Row children exist at that moment.
    structure.offer({form_levels.begin(), form_levels.end()});
    for (Filter_Row* level : structure.findChildren<Filter_Row*>())
        level->set_prompt(word("txt_SAT_Choose"));
    request_filter.row(Filter_SAT::type).set_prompt(word("txt_SAT_Choose"));
    request_filter.row(Filter_SAT::priority).set_prompt(word("txt_SAT_Choose"));
    lst_Documents.set_text(word("txt_SAT_No_Documents"));
    if_Date.set_read_only(true);

    try {
        // If the constructor throws, the assignment never happens and request_ stays null. The
        // later handlers read that null as a form without a request.
        request_ = std::make_unique<SAT_Form_Request>(Shared::SAT, DAO_User_Auth::alias());
    } catch (const SQLite_Error&) {
        // Without its row there is nothing to fill in: only the way back is left.
        txt_Error_Guardado.set_text(word("txt_SAT_Not_Stored"));
        txt_Error_Guardado.show();
        // These are hidden or disabled because Start returns before the filter callbacks are
        // registered, so a choice made now would be stored nowhere. The yes and no buttons stay as
        // they are; answer ignores them while request_ is null.
        for (Button* button : {&btn_Borrar_Filtros, &btn_Add_Attachment, &btn_Enviar})
            button->hide();
        structure.Disable_Buttons();
        request_filter.Disable_Buttons();
        Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::SAT_Campos, Shared::modules::ALM);
        return;
    }

    // A stored request shows its own levels; a new one starts with those that the filter holds.
    if (request_->mode() != SAT_Form_Request::Mode::fresh)
        structure.Load_Filters(selection_of(request_->structure()));
    // The date, texts and answers are handled in apply_mode; the two filters are closed here,
    // before their callbacks are registered.
    if (!request_->editable()) {
        structure.Disable_Buttons();
        request_filter.Disable_Buttons();
    }
    // Registered after Load_Filters, so restoring the stored levels cannot come back through this
    // callback as an edit. It also has to follow the creation of request_, which
    // Update_Filters_Data uses without a null test.
    structure.Init([this](const Structure_Selection& filters) { Update_Filters_Data(filters); });
    request_filter.Init(
        [this](const Item_Filter_KEL_Manager::Selection& filters) { Update_Filters_Data_KEL(filters); });
    // Taken after Init, so that levels written through the callback while it runs are part of the
    // starting point. drop_if_untouched compares against this copy; taken earlier, a new request
    // could seem edited when only the filter had filled it.
    levels_at_opening_ = request_->structure();
    apply_mode();
    load_documents();
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::SAT_Campos, Shared::modules::ALM);
}

// Fills the controls first and connects the text fields afterwards, so the initial values do not
// reach store as if they had been typed. The part after the editable test turns the form into a
// reading view with whatever actions the request offers.
void IH_SAT_Campos::apply_mode() {
    const DO_SAT& request = request_->request();
    if_Date.set_text(request_->shown_date());
    if (request_->mode() != SAT_Form_Request::Mode::fresh) {
        // The heading prefers the report id, then the title, then a fixed word. A draft with no id
        // and the title "Oil leak" is headed "Oil leak"; with neither, it is headed as untitled.
        const QString subject = request.Report_id.isEmpty() ? request.Title : request.Report_id;
        header.path.Change_SAT_Request_Path(subject.isEmpty() ? word("txt_SAT_Untitled") : subject);
        // The request_filter callback is already registered at this point. Update_Filters_Data_KEL
        // compares each value with the stored one, so loading what the request already has leads
        // to no write.
        request_filter.Load_Filters(
            {{Filter_SAT::type, request.Type_uid}, {Filter_SAT::priority, request_->priority_text()}});
        if_Tecnico.set_text(request.Technician);
        if_Telefono.set_text(request.Phone);
        if_Title.set_text(request.Title);
        if_Comentarios.set_text(request_->shown_notes());
    }
    show_answer(Field::security_issue, request_->answer_to(Field::security_issue));
    show_answer(Field::machine_stopped, request_->answer_to(Field::machine_stopped));

    connect_text(if_Tecnico, Text::technician);
    connect_text(if_Telefono, Text::phone);
    connect_text(if_Title, Text::title);
    connect_text(if_Comentarios, Text::description);
    // The text is set again only when phone_as_typed changed something. Input that is accepted as
    // typed is left alone, and setting it does not start another round for nothing.
    connect(&if_Telefono, &Input::edited, this, [this](const QString& typed) {
        if (const QString kept = SAT_Form::phone_as_typed(typed); kept != typed)
            if_Telefono.set_text(kept);
    });

    if (request_->editable())
        return;
    show_server_fields();
    for (Input* field : {&if_Tecnico, &if_Telefono, &if_Title, &if_Comentarios})
        field->set_read_only(true);
    for (Button* button : {&btn_Si, &btn_No, &btn_Si_Maquina, &btn_No_Maquina})
        button->set_enabled(false);
    btn_Borrar_Filtros.hide();
    btn_Enviar.hide();
    btn_More_Comments.show();
    // The offers decide which actions a request that can no longer be edited still has. Accepting
    // and rejecting a closure share one flag, so they appear or disappear together, as do adding
    // comments and adding documents.
    const SAT_Form_Request::Offers offers = request_->offers();
    btn_Add_Comment.set_visible(offers.additions);
    btn_Add_Attachment.set_visible(offers.additions);
    btn_Aceptar.set_visible(offers.accept);
    btn_Aceptar_Cierre.set_visible(offers.closure);
    btn_Rechazar_Cierre.set_visible(offers.closure);
}

void IH_SAT_Campos::show_server_fields() {
    const DO_SAT& request = request_->request();
    pnl_Campos_Web.show();
    if_State.set_text(request_->status_name());
    if_Supervisor.set_text(request.Supervisor);
    if_Empresa_Externa.set_text(request.Outsource);
    if_Comentarios_Web.set_text(request.Resolution);
    if_Fecha_Cierre.set_text(SAT_Form_Request::shown_server_date(request.Close_date));
    if_Fecha_Compromiso.set_text(SAT_Form_Request::shown_server_date(request.Target_date));
}

// Typing only clears the red mark; the write happens when the field commits. The object name
// serves as the key in unstored_, which lets store find the input again and mark it, so the four
// text fields need distinct object names.
void IH_SAT_Campos::connect_text(Input& field, Text text) {
    connect(&field, &Input::edited, this, [&field] { field.set_invalid(false); });
    connect(&field, &Input::committed, this, [this, &field, text](const QString& value) {
        store(field.objectName(), [&] { request_->set_text(text, value); });
    });
}

void IH_SAT_Campos::show_answer(Field question, std::optional<bool> yes) {
    const bool security = question == Field::security_issue;
    Button& yes_button = security ? btn_Si : btn_Si_Maquina;
    Button& no_button = security ? btn_No : btn_No_Maquina;
    // Comparing an empty optional with true or false gives false in both cases, so an unanswered
    // question leaves both buttons unselected. With the answer no, the first comparison is false
    // and the second true.
    yes_button.set_selected(yes == true);
    no_button.set_selected(yes == false);
    // The missing mark goes away only with a real answer; an unanswered question keeps the mark
    // that mark_missing gave it.
    if (yes) {
        yes_button.set_invalid(false);
        no_button.set_invalid(false);
    }
}

// The buttons change only after the write succeeded, so what they show is what the request holds.
// After a failure the earlier answer stays selected and the notice appears.
void IH_SAT_Campos::answer(Field question, bool yes) {
    if (!request_ || !request_->editable())
        return;
    commit_fields();
    const QString field = question == Field::security_issue ? "security_issue" : "machine_stoped";
    if (store(field, [&] { request_->answer(question, yes); }))
        show_answer(question, yes);
}

void IH_SAT_Campos::Update_Filters_Data(const Structure_Selection& filters) {
    // Clearing the filters while leaving or after a discard may call back here with empty levels.
    // Without this test those would overwrite the levels of a request just sent, or be written to
    // a row that was removed.
    if (discarding_ || leaving_ || !request_->editable())
        return;
    SAT_Form_Request::Structure levels;
    levels.deployment = selected_id(filters, deployment);
    levels.machine = selected_id(filters, machine);
    levels.machine_template = selected_id(filters, machine_template);
    levels.system_template = selected_id(filters, system_template);
    levels.subsystem_template = selected_id(filters, subsystem_template);
    // The five levels are stored as one value under one key, so a later successful choice at any
    // level lifts the hold left by a failed one. Both marks are cleared together, and the next
    // attempt to send marks again whatever is still lacking.
    if (store("structure", [&] { request_->set_structure(levels); })) {
        for (const char* name : {"Btn_Tecnologia", "Btn_Conjunto"}) {
            if (auto* button = structure.findChild<Button*>(name))
                button->set_invalid(false);
        }
    }
}

void IH_SAT_Campos::Update_Filters_Data_KEL(const Item_Filter_KEL_Manager::Selection& filters) {
    if (discarding_ || leaving_ || !request_->editable())
        return;
    const QString type = filters.at(Filter_SAT::type);
    const QString priority = filters.at(Filter_SAT::priority);
    // Type and priority arrive together in each call, so each is compared with the request and
    // only the changed one is written. The mark is cleared only when the write succeeded; a
    // failure leaves it and is reported by store.
    if (type != request_->request().Type_uid && store("type", [&] { request_->set_type(type); }))
        request_filter.row(Filter_SAT::type).btn_Value.set_invalid(false);
    if (priority != request_->priority_text() && store("priority", [&] { request_->set_priority(priority); }))
        request_filter.row(Filter_SAT::priority).btn_Value.set_invalid(false);
}

// Only SQLite_Error is caught; anything else passes through to the caller. Success removes this
// field's name alone, so if the title and the phone both failed and the phone is then stored, the
// title still holds back sending and the notice stays up.
bool IH_SAT_Campos::store(const QString& field, const std::function<void()>& write) {
    try {
        write();
        unstored_.remove(field);
        show_unstored();
        return true;
    } catch (const SQLite_Error&) {
        unstored_.insert(field);
        show_unstored();
        // Only the four text inputs are marked here. Keys such as "structure", "type" or
        // "security_issue" match no object name and are told by the notice alone.
        for (Input* input : {&if_Tecnico, &if_Telefono, &if_Title, &if_Comentarios}) {
            if (input->objectName() == field)
                input->set_invalid(true);
        }
        return false;
    }
}

void IH_SAT_Campos::show_unstored() {
    txt_Error_Guardado.set_text(word("txt_SAT_Not_Stored"));
    txt_Error_Guardado.set_visible(!unstored_.isEmpty());
}

void IH_SAT_Campos::commit_fields() {
    for (Input* field : {&if_Tecnico, &if_Telefono, &if_Title, &if_Comentarios})
        field->commit();
}

bool IH_SAT_Campos::check_Errors() const {
    return !request_ || !unstored_.isEmpty() || !request_->missing().empty();
}

void IH_SAT_Campos::mark_missing(const std::vector<Field>& missing) {
    // Each control is set either way, not just turned on, so a second attempt clears the marks of
    // what has been filled in since. An empty list clears them all.
    const auto lacks = [&](Field field) { return std::ranges::find(missing, field) != missing.end(); };
    if_Title.set_invalid(lacks(Field::title));
    if_Comentarios.set_invalid(lacks(Field::description));
    if_Telefono.set_invalid(lacks(Field::phone));
    if_Tecnico.set_invalid(lacks(Field::technician));
    if (auto* button = structure.findChild<Button*>("Btn_Tecnologia"))
        button->set_invalid(lacks(Field::technology));
    if (auto* button = structure.findChild<Button*>("Btn_Conjunto"))
        button->set_invalid(lacks(Field::system));
    request_filter.row(Filter_SAT::type).btn_Value.set_invalid(lacks(Field::type));
    request_filter.row(Filter_SAT::priority).btn_Value.set_invalid(lacks(Field::urgency));
    for (Button* button : {&btn_Si, &btn_No})
        button->set_invalid(lacks(Field::security_issue));
    for (Button* button : {&btn_Si_Maquina, &btn_No_Maquina})
        button->set_invalid(lacks(Field::machine_stopped));
}

void IH_SAT_Campos::reveal_first_marked() {
    // Its choices stand above its texts, at either size.
    std::vector<Button*> choices;
    // findChild gives null when no button has that name. The null is kept in the list and passed
    // over by the search below.
    for (const char* level : {"Btn_Tecnologia", "Btn_Conjunto"})
        choices.push_back(structure.findChild<Button*>(level));
    for (const Filter_SAT filter : {Filter_SAT::type, Filter_SAT::priority})
        choices.push_back(&request_filter.row(filter).btn_Value);
    choices.insert(choices.end(), {&btn_Si, &btn_No, &btn_Si_Maquina, &btn_No_Maquina});
    // The first match in list order wins: structure, type, priority, then the answers. With
    // priority and the title both marked, priority is revealed and the texts are not looked at.
    const auto first_choice =
        std::ranges::find_if(choices, [](const Button* choice) { return choice && choice->invalid(); });
    if (first_choice != choices.end()) {
        first_wrong.reveal(*first_choice);
        return;
    }
    for (const Input* text : {&if_Tecnico, &if_Telefono, &if_Title, &if_Comentarios}) {
        if (text->invalid()) {
            first_wrong.reveal(text);
            return;
        }
    }
}

QString IH_SAT_Campos::confirmation_text() const {
    const SAT_Form_Request::Structure levels = request_->structure();
    return SAT_Form_Request::send_question(name_of(deployment, levels.deployment), name_of(machine, levels.machine));
}

// Checks and asks, but sends nothing: the request leaves only from btn_Aceptar_Envio_Click.
// Unstored edits are tested before missing fields, since a failed write means that the request
// does not hold what the form shows.
void IH_SAT_Campos::btn_Enviar_Click() {
    if (!request_)
        return;
    commit_fields();
    if (!unstored_.isEmpty()) {
        show_unstored();
        reveal_first_marked();
        return;
    }
    if (request_->editable()) {
        const std::vector<Field> missing = request_->missing();
        mark_missing(missing);
        if (!missing.empty()) {
            txt_Error_Verificacion.set_text(word("txt_SAT_Missing"));
            txt_Error_Verificacion.show();
            reveal_first_marked();
            return;
        }
        txt_Error_Verificacion.hide();
        txt_Aviso.set_text(confirmation_text());
    } else {
        // A request that is only read here has no required fields to check; the question just
        // tells whether there are additions to send.
        txt_Aviso.set_text(request_->has_additions() ? word("txt_SAT_Send_Additions") : word("txt_SAT_No_Additions"));
    }
    // Hides the sending text that an earlier failed attempt may have left visible in this panel.
    txt_Estado.hide();
    pnl_PopUp_Envio.show();
}

void IH_SAT_Campos::btn_Cancelar_Envio_Click() {
    pnl_PopUp_Envio.hide();
}

void IH_SAT_Campos::btn_Aceptar_Envio_Click() {
    // The test of leaving_ makes a second tap harmless once the request has been sent.
    if (!request_ || leaving_)
        return;
    commit_fields();
    // Checked again because the commit just above can itself fail to store, or can empty a
    // required field after the question was put.
    if (!unstored_.isEmpty() || (request_->editable() && !request_->missing().empty())) {
        pnl_PopUp_Envio.hide();
        show_unstored();
        return;
    }
    // False only for a request that cannot be edited and has no additions. Accepting then writes
    // nothing and simply leaves the form.
    const bool sends = request_->editable() || request_->has_additions();
    if (sends) {
        txt_Estado.set_text(word("txt_Enviando_SAT"));
        txt_Estado.show();
    }
    try {
        if (request_->editable())
            request_->send(DAO_User_Auth::alias());
        else if (sends)
            request_->accept(DAO_User_Auth::alias());
    } catch (const SQLite_Error&) {
        // Nothing has left: the request stays on the form as it was, and says why.
        pnl_PopUp_Envio.hide();
        // The name is there only long enough for show_unstored to show the notice. Left in the set
        // it would block every later attempt, because no field edit would ever remove "send".
        unstored_.insert("send");
        show_unstored();
        unstored_.remove("send");
        return;
    }
    // Set before the filters are cleared, so that a callback cannot write empty levels over the
    // request.
    leaving_ = true;
    structure.Clear_Without_Notify();
    request_filter.Clear_Without_Notify();
    Navigation::To_Previous_Scene();
}

void IH_SAT_Campos::Btn_Borrar_Filtros_OnClick() {
    if (!request_ || !request_->editable())
        return;
    Pop_Up_Handler::Create_Yes_No(word("txt_Titulo_PopUp_Delete_SAT"), word("txt_Mensaje_PopUp_Delete_SAT"),
                                  owned(this,
                                        [this] {
                                            try {
                                                request_->discard();
                                            } catch (const SQLite_Error&) {
                                                // As with a failed send, the name is put in to show
                                                // the notice and taken out at once, so the draft can
                                                // still be edited, sent or discarded again.
                                                unstored_.insert("discard");
                                                show_unstored();
                                                unstored_.remove("discard");
                                                return;
                                            }
                                            // Reported to nobody: the row they would be written to is gone.
                                            discarding_ = true;
                                            structure.Clear_Filters();
                                            request_filter.Clear_Filters();
                                            // Start builds its request from Shared::SAT, so the
                                            // reloaded scene must not find the discarded one
                                            // there.
                                            Shared::SAT = nullptr;
                                            Navigation::Reload_Scene();
                                        }),
                                  {}, word("txt_Aceptar_Configuracion"), word("txt_Cancelar_Configuracion"));
}

void IH_SAT_Campos::btn_Cancelar_Click() {
    if (request_)
        commit_fields();
    leave();
}

void IH_SAT_Campos::leave() {
    // Must come before the filters are cleared, as it compares the request with the levels it had
    // at opening. The destructor calls it again, and the discarding_ flag then stops a second
    // discard of the same row.
    drop_if_untouched();
    leaving_ = true;
    structure.Clear_Without_Notify();
    request_filter.Clear_Without_Notify();
    // What was added to a sent request and not accepted is dropped with the form; it was never stored.
    Shared::from_Cancel = true;
    Navigation::To_Previous_Scene();
}

void IH_SAT_Campos::drop_if_untouched() {
    if (!request_ || discarding_ || !request_->holds_nothing_beyond(levels_at_opening_))
        return;
    try {
        request_->discard();
        // Set only after discard returned, so a failed attempt does not count as a discarded
        // request.
        discarding_ = true;
    } catch (const SQLite_Error&) {
        // It stays as an empty draft, which she may throw away from the list.
    }
}

void IH_SAT_Campos::btn_Add_Comments() {
    Pop_Up_Handler::Create_Comentarios_Callback(word("txt_Description_Title2"), {},
                                                owned(this, [this](const QString& comment) {
                                                    if (comment.isEmpty())
                                                        return;
                                                    // The comment goes into the request first and the
                                                    // whole text is then read back from it, so the field
                                                    // shows the notes as shown_notes composes them.
                                                    request_->add_comment(comment, DAO_User_Auth::alias());
                                                    if_Comentarios.set_text(request_->shown_notes());
                                                }));
}

void IH_SAT_Campos::btn_More_Comment() {
    Pop_Up_Handler::Create_Extended_Comment(word("txt_Descripcion"), if_Comentarios.text());
}

std::array<Button*, 5> IH_SAT_Campos::stars() {
    return {&img_star_1, &img_star_2, &img_star_3, &img_star_4, &img_star_5};
}

void IH_SAT_Campos::btn_Aceptar_Cierre_OnClick() {
    star_Rating(-1);
    if_Comentarios_Cierre_Confirmar.set_text({});
    txt_Error_Form_Confirm_Cierre.hide();
    pnl_PopUp_Confirmar_Cierre_SAT.show();
}

void IH_SAT_Campos::btn_Rechazar_Cierre_OnClick() {
    if_Comentarios_Cierre_Rechazar.set_text({});
    if_Comentarios_Cierre_Rechazar.set_invalid(false);
    txt_Error_Form_Rechaz_Cierre.hide();
    pnl_PopUp_Rechazar_Cierre_SAT.show();
}

void IH_SAT_Campos::star_Rating(int index) {
    int at = 0;
    // Compares each position, counted from 0, with the index. Index 2 selects positions 0, 1 and
    // 2, which check_Stars counts as a rating of 3; index -1 selects none and gives 0.
    for (Button* star : stars())
        star->set_selected(at++ <= index);
    if (index >= 0)
        txt_Error_Form_Confirm_Cierre.hide();
}

int IH_SAT_Campos::check_Stars() const {
    int rating = 0;
    for (const Button* star : {&img_star_1, &img_star_2, &img_star_3, &img_star_4, &img_star_5})
        rating += star->selected() ? 1 : 0;
    return rating;
}

void IH_SAT_Campos::btn_Aceptar_Confirmar_Cierre_SAT_Click() {
    if (!request_ || leaving_)
        return;
    // Commits what is still being typed, so that text() below includes it.
    if_Comentarios_Cierre_Confirmar.commit();
    try {
        // A false result is a refusal for want of stars, while an exception is a failed write. In
        // both cases the panel stays open with its comment and rating, so it can be accepted
        // again.
        if (!request_->confirm_closure(check_Stars(), if_Comentarios_Cierre_Confirmar.text(), DAO_User_Auth::alias())) {
            txt_Error_Form_Confirm_Cierre.set_text(word("txt_SAT_Stars_Required"));
            txt_Error_Form_Confirm_Cierre.show();
            first_wrong_in_closure.reveal_item("pnl_Rating");
            return;
        }
    } catch (const SQLite_Error&) {
        txt_Error_Form_Confirm_Cierre.set_text(word("txt_SAT_Not_Stored"));
        txt_Error_Form_Confirm_Cierre.show();
        first_wrong_in_closure.reveal_item("pnl_Rating");
        return;
    }
    pnl_PopUp_Confirmar_Cierre_SAT.hide();
    leaving_ = true;
    structure.Clear_Without_Notify();
    request_filter.Clear_Without_Notify();
    Navigation::To_Previous_Scene();
}

void IH_SAT_Campos::btn_Cancelar_Confirmar_Cierre_SAT_Click() {
    if_Comentarios_Cierre_Confirmar.set_text({});
    star_Rating(-1);
    txt_Error_Form_Confirm_Cierre.hide();
    pnl_PopUp_Confirmar_Cierre_SAT.hide();
}

void IH_SAT_Campos::btn_Aceptar_Rechazar_Cierre_SAT_Click() {
    if (!request_ || leaving_)
        return;
    if_Comentarios_Cierre_Rechazar.commit();
    try {
        // False means that the reason was not accepted, so the input is marked as well. A failed
        // write shows only the message, since the text itself is not at fault.
        if (!request_->reject_closure(if_Comentarios_Cierre_Rechazar.text(), DAO_User_Auth::alias())) {
            if_Comentarios_Cierre_Rechazar.set_invalid(true);
            txt_Error_Form_Rechaz_Cierre.set_text(word("txt_SAT_Reason_Required"));
            txt_Error_Form_Rechaz_Cierre.show();
            return;
        }
    } catch (const SQLite_Error&) {
        txt_Error_Form_Rechaz_Cierre.set_text(word("txt_SAT_Not_Stored"));
        txt_Error_Form_Rechaz_Cierre.show();
        return;
    }
    pnl_PopUp_Rechazar_Cierre_SAT.hide();
    leaving_ = true;
    structure.Clear_Without_Notify();
    request_filter.Clear_Without_Notify();
    Navigation::To_Previous_Scene();
}

void IH_SAT_Campos::btn_Cancelar_Rechazar_Cierre_SAT_Click() {
    if_Comentarios_Cierre_Rechazar.set_text({});
    if_Comentarios_Cierre_Rechazar.set_invalid(false);
    txt_Error_Form_Rechaz_Cierre.hide();
    pnl_PopUp_Rechazar_Cierre_SAT.hide();
}

void IH_SAT_Campos::btn_Attachment_OnClick() {
    if (!request_)
        return;
    commit_fields();
    // The dialog is held in a QPointer, which becomes null if it is destroyed while the content is
    // being checked; add_document tests it before hiding it.
    dialog_ = IH_New_Attach::Show_New_Attach();
    if (!dialog_)
        return;
    dialog_->Mediator_Register(owned(this, [this](const QString& name, const QVariantList& more) {
        // A content of tens of MB is checked on a worker; it is stored once its check is known, and once only
        // however often Save is tapped meanwhile.
        if (std::exchange(adding_document_, true))
            return;
        const QByteArray base64 = more.value(IH_New_Attach::content).toByteArray();
        Background::compute(
            this, [base64] { return SAT_Documents::md5_of(base64); },
            [this, name, origin = more.value(IH_New_Attach::origin).toString(), base64](const QString& md5) {
                // Released before the document is stored, so that after a failed write, with the
                // dialog still open, saving can be tried again.
                adding_document_ = false;
                add_document(name, origin, base64, md5);
            });
    }));
}

void IH_SAT_Campos::add_document(const QString& name, const QString& origin, const QByteArray& base64,
                                 const QString& md5) {
    auto document = std::make_shared<DO_SAT_Document>();
    document->Document_Uid = new_upper_uid();
    document->Report_Uid = request_->report_uid();
    document->Name = name;
    document->Ext = extension_of(name);
    document->Mime = Data_Tools::GetMimeType(document->Ext);
    document->Path = origin;
    document->Downloaded = true;
    document->Pending = true;
    document->MD5 = md5;
    try {
        // The row joins the list only after this succeeds, so the list shows no document that the
        // request failed to take.
        request_->add_document(*document, QString::fromLatin1(base64));
    } catch (const SQLite_Error&) {
        // The dialog stays open with the file, so that nothing is lost.
        device().toasts().show(word("txt_Document_Not_Stored_SAT"));
        return;
    }
    document->Binary.clear(); // the list holds no contents
    lst_Documents.Add(std::static_pointer_cast<IListable2>(document));
    if (dialog_)
        dialog_->Hide();
}

// Joins two sources: documents linked to the report in the database, and those that request_
// itself still holds. A link whose document is not found is skipped. Contents are cleared from
// every row, and open_document fetches them again by id.
void IH_SAT_Campos::load_documents() {
    std::vector<std::shared_ptr<IListable2>> rows;
    for (const DO_SAT_Document_Relation& link :
         DAO_SAT_Document_Relation::Select_SAT_Document_Relations_By_Report_uid(request_->report_uid())) {
        auto document = DAO_SAT_Document::Select_SAT_Document_By_Document_Uid(link.Document_Uid);
        if (!document)
            continue;
        document->Binary.clear();
        rows.push_back(std::make_shared<DO_SAT_Document>(std::move(*document)));
    }
    for (const auto& [held, content] : request_->held_documents()) {
        auto document = std::make_shared<DO_SAT_Document>(held);
        document->Binary.clear();
        rows.push_back(std::move(document));
    }
    lst_Documents.Add(rows);
}

bool IH_SAT_Campos::can_view(const DO_SAT_Document& document) const {
    return request_ && (request_->editable() || request_->has_content(document.Document_Uid));
}

bool IH_SAT_Campos::can_remove_documents() const {
    return request_ && (request_->editable() || request_->offers().additions);
}

void IH_SAT_Campos::open_document(const DO_SAT_Document& document) {
    QByteArray content;
    for (const auto& [held, base64] : request_->held_documents()) {
        if (held.Document_Uid == document.Document_Uid)
            content = base64.toLatin1();
    }
    // Still null unless a held document supplied the content; only then is the database asked.
    // Both sources give base64 text, which is passed on as it is.
    if (content.isNull()) {
        const auto stored = DAO_SAT_Binary::Select_Binary_By_Binary_Uid(document.Document_Uid);
        if (!stored || stored->Binary.isEmpty()) {
            device().toasts().show(word("txt_Document_Without_Content_SAT"));
            return;
        }
        content = stored->Binary.toLatin1();
    }
    // Handed to the system under its name followed once more by its extension, as the desk's files are named.
    const QString file_name = document.Ext.isEmpty() ? document.Name : document.Name + '.' + document.Ext;
    // For the name "plan.pdf" with extension "pdf" the file name becomes "plan.pdf.pdf", while the
    // document name passed beside it stays "plan.pdf".
    Open_Document::open(this, document.Document_Uid, document.Name, content, file_name);
}

void IH_SAT_Campos::download_document(const QString& document_uid) {
    // One download at a time: a tap during a running one is ignored.
    if (!request_ || request_->downloading())
        return;
    pnl_Downloading.show();
    pnl_Downloading_Doc.show();
    pnl_Downloading_Error.hide();
    request_->download(this, document_uid, [this](bool stored) {
        // On failure the outer panel stays up with the error and its close button, and
        // btn_Error_Downloading_Close_Click takes it down. Success closes it at once and reads the
        // documents again.
        if (!stored) {
            pnl_Downloading_Doc.hide();
            pnl_Downloading_Error.show();
            btn_Error_Downloading_Close.show();
            return;
        }
        pnl_Downloading.hide();
        load_documents();
    });
}

void IH_SAT_Campos::btn_Error_Downloading_Close_Click() {
    pnl_Downloading_Error.hide();
    btn_Error_Downloading_Close.hide();
    pnl_Downloading.hide();
}

void IH_SAT_Campos::remove_document(const QString& document_uid) {
    // A document still held by the request is dropped there; any other is removed from the
    // database under this report. The cell is deleted only after that worked, so a failure leaves
    // it in the list.
    const bool held = std::ranges::any_of(
        request_->held_documents(), [&](const auto& document) { return document.first.Document_Uid == document_uid; });
    try {
        if (held)
            request_->drop_document(document_uid);
        else
            DAO_SAT_Document::remove_document(document_uid, request_->report_uid());
    } catch (const SQLite_Error&) {
        device().toasts().show(word("txt_SAT_Not_Stored"));
        return;
    }
    lst_Documents.Delete(document_uid);
}
