/*
 * Shows a job in the editor's general-data panel and turns what the user leaves there into a save.
 * Each opening clears the panel, derives the turbine's organisation, fills the controls and then
 * applies the rights, an order that matters because the later steps read what the earlier ones
 * set. Pickers, the status panel and the material rows change members such as `lines_` and
 * `status_`, which form() gathers with the controls into one Job_Form. Saving checks that form,
 * runs through the warnings it calls for, and ends in save_final, which builds the job under
 * `keys_` and passes it on.
 */
#include "screens/pending_jobs/editor/ih_general_data_pending.h"

#include "core/app_config.h"
#include "core/extension_tools.h"
#include "core/numbers.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/assets/queries/dao_clasification.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "screens/pending_jobs/editor/editing_rights.h"
#include "screens/pending_jobs/editor/job_views.h"
#include "screens/pending_jobs/editor/material_lines.h"
#include "screens/pending_jobs/editor/status_words.h"
#include "screens/pending_jobs/materials/ih_add_pending_material.h"
#include "ui/calendar/ih_calendar_2.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

QString in_language(const QString& es, const QString& en) {
    return LocalizationManager::is_spanish() ? es : en;
}

QString clasification_text(const DO_Clasification& clasification) {
    QString description = in_language(clasification.Description_es, clasification.Description_en);
    // A blank description in the user's language gives way to the other language's, so the code
    // stands without a text only when both are blank.
    if (description.trimmed().isEmpty())
        description = in_language(clasification.Description_en, clasification.Description_es);
    return "(" + clasification.Clasificacion + ") " + description;
}

/// "(code) description", or the code alone when the master does not have it, so that it is kept.
QString clasification_text(const QString& code) {
    const auto clasification = DAO_Clasification::Get_LocalDB_Clasification_By_Clasification(code);
    return clasification ? clasification_text(*clasification) : code;
}

/// The first two parts of a location that names a system or subsystem too: the turbine's own.
QString turbine_location(const QString& location) {
    // "A.B.C.D" gives "A.B"; a location of one or two parts comes back whole, so it does no harm
    // to cut one that is already short.
    return location.section('.', 0, 1);
}

/// The text of the turbine at that site and location, with its wind farm's.
QString place_text(const QString& siteid, const QString& location) {
    return DAO_KEL::Get_LocDes_By_SiteId_Location(siteid, turbine_location(location));
}

/// The status of a job that Maximo has, before this editing; that of a new job for one it does not have.
QString stored_status(const QString& ticket_id) {
    const auto job = ticket_id.isEmpty() ? std::nullopt : DAO_Pending::Get_Pending_By_Ticketid(ticket_id);
    // A job that is not stored, or is stored without a status, counts as new, so callers compare
    // against a real status and not an empty one.
    return job && !job->Status.isEmpty() ? job->Status : QString(Job_Status::is_new);
}

/// A change or a creation held with the open checklist or operation row, as the write it will become.
std::optional<Pending_Write_Data> held_write(const VDO_Pending& row) {
    // Shared by both kinds of request. The key is set after the copy from the job, because the
    // write has to carry the key of the row that the user opened.
    const auto fill = [&](const DO_Pending& job, const std::vector<Material_Write>& lines) {
        Pending_Write_Data write = Pending_Write_Data::from(job);
        write.PK = row.PK;
        write.set_materials(lines);
        // The held job carries the place that its save found; a checklist's header, which outlives the checklist,
        // only fills what it lacks, and only for a job raised in that checklist.
        if (raised_in_checklist()) {
            if (write.Siteid.isEmpty())
                write.Siteid = Shared::CLD_Answer_Header->Siteid;
            if (write.Location.isEmpty())
                write.Location = Shared::CLD_Answer_Header->Location;
        }
        // Comes last, so that the row's finer location wins over the job's and the checklist's. It
        // may name more than the turbine, which is why Show_Write_Pending cuts it with
        // turbine_location before looking the turbine up.
        if (!row.locations2.trimmed().isEmpty())
            write.Location = row.locations2;
        return write;
    };
    // Either identifier is enough to match. Creations are searched first, so a row found among
    // them is never looked for among the modifications.
    for (const auto& request : Shared::lst_Request_Pending_Jobs_Create)
        if (request.PK == row.PK || request.request_UID == row.pending_uid) {
            Pending_Write_Data write = fill(request.job, request.material_List);
            // A creation carries no status and no change of status, whatever the held job says.
            write.Status.clear();
            write.Status_Changed = "n";
            return write;
        }
    for (const auto& request : Shared::lst_Request_Pending_Jobs_Modify)
        if (request.PK == row.PK || request.request_UID == row.pending_uid) {
            Pending_Write_Data write = fill(request.job, request.material_List);
            // Whether the status changed and the memo typed belong to the request and not to its
            // job, so `fill` cannot supply them.
            write.Status_Changed = request.changed_Status;
            write.Memo = request.memo;
            return write;
        }
    return std::nullopt;
}

} // namespace

IH_General_Data_Pending::IH_General_Data_Pending() {
    // The dropdowns report to the same choose_ methods that the code calls when it proposes a
    // value, so a pick by hand and a proposal have the same side effects, such as the target date
    // or the visible material list.
    slh_Materials.add_cell<SLCH_Pending_Material>("PendingJobs/MaterialLine.qml", this);
    connect(&dd_Reportedpriority, &Dropdown::chosen, this, &IH_General_Data_Pending::choose_priority);
    connect(&dd_Reqmat, &Dropdown::chosen, this, &IH_General_Data_Pending::choose_materials_need);
    // A field marked as one to fill is plain again once it holds something.
    for (Input* needed : {&IF_Description, &IF_Duration_H, &IF_Duration_Min})
        connect(needed, &Control::text_changed, this, [needed] {
            // Spaces alone do not count as content, and leave the mark in place.
            if (!needed->text().trimmed().isEmpty())
                needed->set_invalid(false);
        });
    // Corrected when the entry is committed and not at each change, so that a half-typed number is
    // not rewritten while the user types.
    connect(&IF_Duration_Min, &Input::committed, this,
            [this](const QString& typed) { IF_Duration_Min.set_text(checked_minutes(typed)); });
    clasification_picker.Mediator_Register(
        owned(this, [this](const DO_Clasification& clasification, const QVariantList&) {
            clasification_selected(clasification);
        }));
    // `false` because a plan picked by hand brings no materials from a classification: if the plan
    // has none itself, the job is set to need no material.
    jobplan_picker.Mediator_Register(
        owned(this, [this](const QString& jpnum, const QVariantList&) { jobplan_selected(jpnum, false); }));
}

void IH_General_Data_Pending::Start() {
    fill_options();
}

// The options

void IH_General_Data_Pending::fill_options() {
    // The exchange returns the old value, so the first caller fills the lists and later ones leave
    // at once. Start and the openings both call this, so the lists are there whichever runs first,
    // and a selection is not put back to 0 by a second filling.
    if (std::exchange(options_filled_, true))
        return;
    const bool spanish = LocalizationManager::is_spanish();
    // Job_Form stores positions and not texts, so both languages must keep the same order. In the
    // priority list the empty entry shifts the numbers by one: "1-High" stands at position 2. The
    // material list has no empty entry, and its position 0, with material, is the one that shows
    // the lines.
    dd_Unavailability.set_options({"", spanish ? "SI" : "YES", "NO"}, 0);
    dd_Reportedpriority.set_options(
        spanish ? QStringList{"", "0-Seguimiento", "1-Alta", "2-Media", "3-Baja", "4-Pendiente decisión"}
                : QStringList{"", "0-Tracking", "1-High", "2-Medium", "3-Low", "4-Decision pending"},
        0);
    dd_Reqmat.set_options(spanish
                              ? QStringList{"1-Con Material", "2-Sin Material", "3-Pdte Decidir"}
                              : QStringList{"1-With material", "2-Without material", "3-Pending to choose material"},
                          0);
}

// Fills `dropdown` and its parallel `codes` from the master, then selects `code`. Both lists must
// grow together, because chosen_code uses the dropdown's index to read `codes`; position 0 is the
// empty option in both.
void IH_General_Data_Pending::set_options_keeping(Dropdown& dropdown, QStringList& codes,
                                                  const std::optional<QString>& code) {
    QStringList options{""};
    // The empty option stands for the job's own empty code, so that it goes back as it came, or for none.
    codes = {code && code->isEmpty() ? *code : QString()};
    const auto add_all = [&](const auto& rows) {
        for (const auto& row : rows) {
            const QString text = in_language(row.Description_es, row.Description_en);
            // A row without a description in the user's language appears under its value, so that
            // it can still be told apart and chosen.
            options << (text.trimmed().isEmpty() ? row.Value : text);
            codes << row.Value;
        }
    };
    // The control itself tells which master table applies: responsible persons for the supervisor,
    // generic locations for any other dropdown passed in.
    if (&dropdown == &dd_Supervisor)
        add_all(DAO_Master::GetAll<DO_Responsable>());
    else
        add_all(DAO_Master::GetAll<DO_GenericLoc>());
    int index = 0;
    if (code && !code->isEmpty()) {
        // The search skips the empty option at 0. With three master rows `codes` has four entries;
        // a code that is not among them gives -1, is appended as the fifth and ends up selected at
        // index 4.
        index = static_cast<int>(codes.indexOf(*code, 1));
        // A code that the master cannot show is kept, under its own name, unless the user picks another.
        if (index < 0) {
            options << *code;
            codes << *code;
            index = static_cast<int>(codes.size()) - 1;
        }
    }
    dropdown.set_options(options, index);
}

// Keeps two kinds of "nothing" apart: a null code, or no selection, gives no value, while an empty
// but non-null code is returned as the empty string that the job came with. Testing isEmpty here
// would merge them.
std::optional<QString> IH_General_Data_Pending::chosen_code(const Dropdown& dropdown, const QStringList& codes) const {
    const int index = dropdown.index();
    if (index < 0 || index >= codes.size() || codes[index].isNull())
        return std::nullopt;
    return codes[index];
}

// The form

namespace {

/// The code that a picker's field shows: none once its text is erased, and otherwise as it came, so that a job's empty
/// code goes back to Maximo as empty and its missing one as missing.
QString picked(const Input& field, const QString& code) {
    return field.text().isEmpty() && !code.isEmpty() ? QString() : code;
}

} // namespace

// Takes a fresh snapshot of the controls and members on each call, so the checks, the warnings and
// the save each see the panel as it is at that moment. It is the counterpart of show_form, and a
// field added to one normally belongs in the other.
Job_Form IH_General_Data_Pending::form() const {
    Job_Form form;
    // A dropdown with nothing selected reports a negative index, which counts here as position 0.
    form.priority = std::max(0, dd_Reportedpriority.index());
    form.supervisor = chosen_code(dd_Supervisor, supervisor_codes_);
    form.generic_location = chosen_code(dd_Genericloc, generic_location_codes_);
    form.unavailability = std::max(0, dd_Unavailability.index());
    form.original_ot = IF_Origrecordid.text();
    form.current_ot = IF_Otactual.text();
    form.notify = tgl_Notificar.checked();
    form.target_date = IF_Target_Date.text().trimmed();
    form.classification = picked(IF_Clasification, clasification_);
    form.job_plan = picked(IF_Jobplan, jobplan_);
    form.description = IF_Description.text();
    form.details = IF_Details.text();
    form.materials_need = std::max(0, dd_Reqmat.index());
    form.hours = IF_Duration_H.text();
    form.minutes = IF_Duration_Min.text();
    form.hours_editable = !IF_Duration_H.read_only();
    form.safety = safety_;
    form.mandatory = mandatory_;
    form.location = IF_Location.text();
    form.is_wind = is_wind_;
    form.status_before = status_before_;
    form.status = status_;
    form.status_changed = status_changed_;
    form.memo = memo_;
    form.materials = lines_;
    return form;
}

// Writes a whole Job_Form to the panel, except the location and the organisation: those come from
// the turbine, and the openings set them on their own. The rights are not applied here, so a
// caller has to do that after this call, when `status_before_` and the texts are in place.
void IH_General_Data_Pending::show_form(const Job_Form& form) {
    // Set directly and not through choose_priority, which would propose a target date, because the
    // form brings its own.
    dd_Reportedpriority.set_index(form.priority);
    set_options_keeping(dd_Supervisor, supervisor_codes_, form.supervisor);
    set_options_keeping(dd_Genericloc, generic_location_codes_, form.generic_location);
    dd_Unavailability.set_index(form.unavailability);
    IF_Origrecordid.set_text(form.original_ot);
    IF_Otactual.set_text(form.current_ot);
    tgl_Notificar.set_checked(form.notify);
    IF_Target_Date.set_text(form.target_date);
    clasification_ = form.classification;
    IF_Clasification.set_text(form.classification.isEmpty() ? QString() : clasification_text(form.classification));
    show_jobplan(form.job_plan);
    IF_Description.set_text(form.description);
    IF_Details.set_text(form.details);
    // Goes through the method, so that the material list is shown or hidden to match the value.
    choose_materials_need(form.materials_need);
    IF_Duration_H.set_text(form.hours);
    IF_Duration_Min.set_text(form.minutes);
    safety_ = form.safety;
    mandatory_ = form.mandatory;
    status_before_ = form.status_before;
    status_ = form.status;
    IF_Status.set_text(status_text(form.status.isEmpty() ? QString(Job_Status::is_new) : form.status));
    status_changed_ = form.status_changed;
    // `status_changed_` may already be true in a write being reopened, whereas `status_chosen_`
    // records only a choice made since this form was shown. The warnings before a save depend on
    // the latter, so they do not ask again about an earlier choice.
    status_chosen_ = false;
    memo_ = form.memo;
    lines_ = form.materials;
    repaint_materials();
}

// Brings the panel to an empty, unlocked state. Openings call it before they look their job up, so
// that a failed lookup cannot leave the previous job's data on screen; the restrictions of the new
// job are applied afterwards.
void IH_General_Data_Pending::clear_fields() {
    txt_Feedback_User.hide();
    IF_Clasification.set_placeholder({});
    IF_Jobplan.set_placeholder({});
    Job_Form empty;
    empty.status_before = QString();
    show_form(empty);
    // These three are outside what show_form writes, so they have to be emptied here.
    IF_Location.set_text({});
    IF_Locations2.set_text({});
    IF_Conflict.set_text({});
    clasification_.clear();
    jobplan_.clear();
    set_interaction(true);
    btn_Clean_Clasification.hide();
    btn_Clean_Jobplan.hide();
    lines_editable_ = true;
    locked_lines_.clear();
    repaint_materials();
}

// Opens or locks the whole panel at once. It depends on the texts, for the two clean buttons, and
// on `is_wind_`, for the generic location, so it has to run after both are up to date. It also
// sets `lines_editable_` to the same value, which openings then replace with the answer for the
// material lines.
void IH_General_Data_Pending::set_interaction(bool unlocked) {
    // Read-only in either state, since these fields are filled by the code and not typed by the
    // user.
    for (Input* fixed : {&IF_Origrecordid, &IF_Otactual, &IF_Location, &IF_Locations2, &IF_Status, &IF_Conflict})
        fixed->set_read_only(true);
    btn_Search_Jobplan.set_visible(unlocked);
    btn_Date_Start.set_visible(unlocked);
    btn_Search_Clasification.set_visible(unlocked);
    btn_Clean_Clasification.set_visible(unlocked && !IF_Clasification.text().isEmpty());
    btn_Clean_Jobplan.set_visible(unlocked && !IF_Jobplan.text().isEmpty());
    for (Input* field : {&IF_Duration_H, &IF_Duration_Min, &IF_Description, &IF_Details, &IF_Target_Date})
        field->set_read_only(!unlocked);
    tgl_Notificar.set_enabled(unlocked);
    for (Dropdown* dropdown : {&dd_Reportedpriority, &dd_Unavailability, &dd_Supervisor, &dd_Reqmat})
        dropdown->set_enabled(unlocked);
    dd_Genericloc.set_enabled(unlocked && is_wind_);
    btn_Add_Material.set_visible(unlocked);
    // Repainting reads the material master, so it is done only when the rows' state really
    // changes.
    if (lines_editable_ != unlocked) {
        lines_editable_ = unlocked;
        repaint_materials();
    }
}

// Starts from everything locked and opens what Editing_Rights allows for `status_before_`, not for
// a status chosen in the meantime. With `refused` the save button is left as the caller set it, so
// a refused write can be sent again even where no field opens.
void IH_General_Data_Pending::set_edit_permissions(bool refused) {
    set_interaction(false);
    if (!refused)
        btn_Add_Pending.hide();
    switch (Editing_Rights::fields(status_before_, Shared::User_CodigoRol)) {
    case Editing_Rights::Fields::all: set_interaction(true); break;
    // Falls through on purpose: this right is the notification plus everything that `details`
    // opens.
    case Editing_Rights::Fields::details_and_notify: tgl_Notificar.set_enabled(true); [[fallthrough]];
    case Editing_Rights::Fields::details: IF_Details.set_read_only(false); break;
    // Leaves before the button is shown, so a job that is not a refused write cannot be saved from
    // here.
    case Editing_Rights::Fields::none: return;
    }
    btn_Add_Pending.show();
}

// Finds the turbine, then its wind farm, and sets up the fields that depend on the farm's
// organisation. Wind jobs have a generic location and no unavailability; the others show
// unavailability and keep the generic location disabled.
void IH_General_Data_Pending::apply_organisation(const QString& machine_code, bool unknown_counts_as_wind) {
    const auto turbine = DAO_KEL_Machine::Select_Machine_By_Code(machine_code);
    const auto farm = turbine ? DAO_KEL_Deployment::Select_Deployment_By_Uid(turbine->Deployment_uid) : std::nullopt;
    // The farm decides only when it is found and names an organisation; then "WIND" and "MET"
    // count as wind and anything else does not. With no turbine, no farm or an empty Orgid the
    // caller's default applies.
    is_wind_ = farm && !farm->Orgid.isEmpty() ? farm->Orgid == "WIND" || farm->Orgid == "MET" : unknown_counts_as_wind;
    dd_Unavailability.set_visible(!is_wind_);
    txt_unavailability.set_visible(!is_wind_);
    // The priority dropdown follows the panel's lock, so its state tells here whether the fields
    // are open at all.
    dd_Genericloc.set_enabled(is_wind_ && dd_Reportedpriority.enabled());
}

void IH_General_Data_Pending::plain_frames() {
    for (Input* field : {&IF_Description, &IF_Duration_H, &IF_Duration_Min, &IF_Location, &IF_Target_Date})
        field->set_invalid(false);
    for (Dropdown* dropdown : {&dd_Reqmat, &dd_Reportedpriority, &dd_Unavailability})
        dropdown->set_invalid(false);
}

// The openings

void IH_General_Data_Pending::prepare_new() {
    pnl_Advice.hide();
    pnl_Conflict_Advice.hide();
    btn_Add_Pending.set_enabled(true);
    btn_Avanzar_Status.hide();
    change_state.Reset_Panel();
    // Without a key left over, the first save of this job makes its own and cannot take the place
    // of the job shown before.
    keys_ = {};
    txt_Add_Pending_Title.set_text(word("txt_Add_Pending_Title"));
    fill_options();
    clear_fields();
    status_before_ = QString();
    pnl_Materials.show();
    btn_Add_Material.show();
    // Marked from the start as fields to fill; each mark goes when its field receives text, also
    // when a classification fills it in.
    for (Input* needed : {&IF_Description, &IF_Duration_H, &IF_Duration_Min})
        needed->set_invalid(true);
    // clear_fields has just refilled the supervisor list, and the search goes by the text shown.
    // Where no option reads exactly "INTERNA", the -1 becomes 0, the empty option.
    const int internal = static_cast<int>(dd_Supervisor.options().indexOf("INTERNA"));
    dd_Supervisor.set_index(std::max(0, internal));
}

void IH_General_Data_Pending::Show_Add_Pending(const QString& workorder_code, const QString& location_description,
                                               const QString& technology, const QString& location) {
    prepare_new();
    // job_to_save passes this text through AddTrailingZeros before it looks for the job's place,
    // so the field can hold the shorter form.
    IF_Origrecordid.set_text(Extension_Tools::RemoveTrailingZeros(workorder_code));
    IF_Otactual.set_text(IF_Origrecordid.text());
    IF_Location.set_text(location_description);
    IF_Status.set_text(status_text(Job_Status::is_new));
    technology_ = technology;
    apply_organisation(location, true);
    btn_Add_Pending.show();
}

// Opens a new job with a classification proposed by a checklist or by an operation report. The two
// branches only collect the work order, the place and the proposed code from different sources;
// what follows is the same for both.
void IH_General_Data_Pending::Show_Data_Pending_Master(const QString& technology) {
    const Shared::PJ_Types origin = Navigation::Get_PJ_Type_By_Scene_Tracker();
    QString workorder;
    QString location;
    QString machine_code;
    QString proposed;
    if (origin == Shared::PJ_Types::CLD) {
        // Returns before anything on the panel is touched, so with no checklist or no proposal the
        // panel stays as it was.
        if (!Shared::CLD_Answer_Header || !Shared::Pending_Jobs_Master_CLD)
            return;
        workorder = Shared::CLD_Answer_Header->Workorder_code;
        location = Shared::CLD_Answer_Header->Location_description;
        machine_code = Shared::CLD_Answer_Header->Siteid + '.' + Shared::CLD_Answer_Header->Location;
        proposed = Shared::Pending_Jobs_Master_CLD->Classification;
    } else {
        const auto report = Operation_Reports::get().open_report();
        if (!report || !Shared::Pending_Jobs_Master_OC)
            return;
        workorder = report->workorder_code;
        const auto farm = DAO_KEL::Select_Class_Object_By_Uid<DO_KEL_deployment>(report->deployment_uid);
        const auto turbine = DAO_KEL::Select_Machine_By_Uid(report->machine_uid);
        location = (farm ? farm->Deployment_txt : QString()) + ' ' + (turbine ? turbine->Machine_txt : QString());
        machine_code = turbine ? turbine->Machine_Code : QString();
        proposed = Shared::Pending_Jobs_Master_OC->classification;
    }
    // Has to come before the proposals, because it clears the form and the keys.
    Show_Add_Pending(workorder, location, technology, machine_code);
    btn_Clean_Clasification.show();

    // What the master proposes is added to the form; nothing is taken out of it.
    const auto clasification = DAO_Clasification::Get_LocalDB_Clasification_By_Clasification(proposed);
    // The code is kept even when the master does not know it. It is then shown bare, and the user
    // fills in the rest, since there is no row to take a duration or a priority from.
    clasification_ = proposed;
    IF_Clasification.set_text(clasification ? clasification_text(*clasification) : proposed);
    if (!clasification)
        return;
    const auto duration = Data_Tools::DecimalHour_To_HourMin(clasification->Duration, '.');
    IF_Duration_H.set_text(duration ? duration->hours : "0");
    IF_Duration_Min.set_text(duration ? duration->minutes : "0");
    bool ok = false;
    const int priority = clasification->Priority.toInt(&ok);
    // The list's empty first entry makes the position one higher than the number: "2" becomes 3,
    // shown as "2-Medium". A text that is no number, or one outside 0 to 4, gives 0, the empty
    // entry. As the job is new, this also proposes the target date.
    choose_priority(ok && priority >= 0 && priority <= 4 ? priority + 1 : 0);
    safety_ = clasification->Seguridad == "1";
    mandatory_ = clasification->Obligatorio == "1";
    IF_Description.set_text(DAO_Clasification::Get_Route_Absolute_With_Node(*clasification));
    QStringList items;
    for (const auto& link : DAO_Classification_Material::Select_Classification_Materials_By_Classification(proposed))
        items << link.Itemnum;
    // Items are filtered through the material master, so that a link to an item it does not have
    // brings no line.
    QStringList known;
    for (const DO_Material& material : DAO_Materials::Select_Materials_By_ItemNums(items))
        known << material.Itemnum;
    // Proposed lines start with quantity "0", whereas those that the user picks in
    // Btn_Add_Material start with "1".
    add_materials(known, "0");
}

// Opens a job that Maximo has, as stored locally. The row supplies the ticket and the status, the
// stored job the rest, and the rights are worked out from the row's status.
void IH_General_Data_Pending::Show_Data_Pending(const VDO_Pending& row) {
    pnl_Advice.hide();
    pnl_Conflict_Advice.hide();
    change_state.Reset_Panel();
    fill_options();
    clear_fields();
    const auto job = DAO_Pending::Get_Pending_By_Ticketid(row.job_id);
    if (!job) {
        // The panel is locked and the button hidden as well, because refuse_save enables the
        // button again after its message.
        set_interaction(false);
        btn_Add_Pending.hide();
        txt_Add_Pending_Title.set_text(word("txt_Show_Data_Pending_Title") + ": " + row.job_id);
        refuse_save("txt_Pending_Job_Missing");
        return;
    }
    txt_Add_Pending_Title.set_text(word("txt_Show_Data_Pending_Title") + ": " + row.job_id + " - " + job->Description);
    btn_Add_Pending.set_enabled(true);
    // No write key yet: job_to_save makes one at the first save, and `existing` makes that save a
    // modification.
    keys_ = {.existing = true, .ticket_id = row.job_id};
    technology_ = job->Tecnologia;
    apply_organisation(job->Siteid + '.' + job->Location, true);

    Job_Form form = form_of_job(*job, row.status);
    const auto turbine = DAO_KEL_Machine::Select_Machine_By_Code(job->Siteid + '.' + job->Location);
    form.location = turbine ? turbine->Machine_txt : QString();
    for (const DO_Pending_Materials& line :
         Data_Tools::Check_Materials_Duplicated(DAO_Pending_Materials::Get_Local_Pending_Materials(job->Ticketid))) {
        Material_Write shown = Material_Write::from(line);
        shown.itemqty = Data_Tools::String_To_StringFloat(line.Itemqty);
        form.materials.push_back(shown);
    }
    show_form(form);
    // Repeated after show_form, which does not write the location to its field.
    IF_Location.set_text(form.location);
    IF_Locations2.set_text(job->Locations2.isEmpty() ? QString() : job->Locdes);
    btn_Avanzar_Status.set_visible(Shared::User_12() && row.status != Job_Status::is_new &&
                                   row.status != Job_Status::cancelled);
    set_edit_permissions(false);
    // Has to follow set_edit_permissions, which gave the lines the same state as the fields. The
    // two can differ: role "1" may edit all fields of a stored `checked` job, but not the material
    // lines already on it.
    lines_editable_ = Editing_Rights::materials(Editing_Rights::Source::stored, row.status, Shared::User_CodigoRol);
    // Reads `lines_editable_`, so it comes after the line above; the repaint comes last, because
    // each row works out its own state from both.
    lock_shown_lines();
    repaint_materials();
}

// Opens a refused write for correction. It may be the change of a job that Maximo has or a
// creation that never got through, and the ticket tells which.
void IH_General_Data_Pending::Show_Conflict_Pending(const Pending_Write_Data& write) {
    pnl_Advice.hide();
    change_state.Reset_Panel();
    fill_options();
    clear_fields();
    // A ticket id with an underscore does not count as one from Maximo: the write is then handled
    // as a creation, with an empty ticket.
    const QString ticket_id = write.Ticketid.contains('_') ? QString() : write.Ticketid;
    // The write's own key is taken over, and with `conflict` set job_to_save makes no new one, so
    // the corrected job is saved under the key of the one refused.
    keys_ = {.existing = !ticket_id.isEmpty(), .ticket_id = ticket_id, .conflict = true, .pk = write.PK};
    txt_Add_Pending_Title.set_text(ticket_id.isEmpty() ? word("txt_Add_Pending_Title")
                                                       : word("txt_Show_Data_Pending_Title") + ": " + ticket_id +
                                                             " - " + write.Description);
    apply_organisation(write.Siteid + '.' + turbine_location(write.Location), true);
    // The rights go by the status that the job has in the local store, not by the one the refused
    // write asked for. A write without a status is a creation.
    const QString before = write.Status.isEmpty() ? QString(Job_Status::is_new) : stored_status(ticket_id);
    const auto form = form_of_write(write, before);
    if (!form) {
        set_interaction(false);
        refuse_save("txt_Pending_Job_Missing");
        return;
    }
    show_form(*form);
    IF_Location.set_text(place_text(write.Siteid, write.Location));
    IF_Conflict.set_text(write.conflict);
    pnl_Conflict_Advice.show();
    btn_Avanzar_Status.set_visible(before != Job_Status::is_new && before != Job_Status::cancelled);
    btn_Add_Pending.set_enabled(true);
    btn_Add_Pending.show();
    // `true` keeps the save button, shown just above, even when the rights open no field.
    set_edit_permissions(true);
    lines_editable_ = Editing_Rights::materials(Editing_Rights::Source::refused, before, Shared::User_CodigoRol);
    lock_shown_lines();
    repaint_materials();
}

// Opens a write that is still queued or, with `refused`, one that Maximo has refused in the
// meantime. In the second case it is shown locked, with a disabled button, until it is opened for
// correction.
void IH_General_Data_Pending::Show_Write_Pending(const VDO_Pending& row, bool refused) {
    pnl_Advice.set_visible(!refused);
    pnl_Conflict_Advice.set_visible(refused);
    change_state.Reset_Panel();
    btn_Avanzar_Status.hide();
    fill_options();
    clear_fields();
    // `is_write` with the row's key makes a save of this form carry the key of the queued write
    // instead of a new one.
    keys_ = {.existing = !row.job_id.isEmpty(), .ticket_id = row.job_id, .is_write = true, .pk = row.PK};
    // Dropped before the lookups, so that a failed opening does not keep the snapshot of the write
    // shown earlier.
    shown_write_.reset();
    txt_Add_Pending_Title.set_text(row.job_id.isEmpty() ? word("txt_Add_Pending_Title")
                                                        : word("txt_Show_Data_Pending_Title") + ": " + row.job_id +
                                                              " - " + row.long_description);
    // The write is looked for in three places, in this order: the queue, the refused writes and
    // the requests still held in memory. A write that has moved to the refused ones since the row
    // was listed is therefore still found.
    auto write = DAO_Write_Saved_Data::Get_Pending_Write_By_PK(row.PK);
    if (!write)
        write = DAO_Write_Saved_Data::Get_Pending_Conflict_By_PK(row.PK);
    if (!write)
        write = held_write(row);
    const QString before = row.status.isEmpty() || row.status == Job_Status::is_new ? QString(Job_Status::is_new)
                                                                                    : stored_status(row.job_id);
    const auto form = write ? form_of_write(*write, before) : std::nullopt;
    if (!form) {
        set_interaction(false);
        btn_Add_Pending.hide();
        refuse_save("txt_Pending_Job_Missing");
        return;
    }
    const auto stored = row.job_id.isEmpty() ? std::nullopt : DAO_Pending::Get_Pending_By_Ticketid(row.job_id);
    // Of the job's own turbine, which is the place of the write, as its organisation and its place shown are.
    technology_ = stored ? stored->Tecnologia
                  : raised_in_checklist()
                      ? Shared::CLD_Answer_Header->Tecnologia
                      : technology_of_turbine(write->Siteid + '.' + turbine_location(write->Location));
    apply_organisation(write->Siteid + '.' + turbine_location(write->Location), true);
    show_form(*form);
    const QString place = place_text(write->Siteid, write->Location);
    // A place that gives no readable text is replaced by the turbine's description from the row.
    IF_Location.set_text(!place.trimmed().isEmpty() ? place : row.machine_desc);
    IF_Conflict.set_text(write->conflict);
    btn_Add_Pending.set_enabled(!refused);
    btn_Add_Pending.show();
    set_edit_permissions(false);
    // Takes back what the rights have just opened. The button stays disabled too, because
    // set_edit_permissions may have shown it but does not change whether it can be pressed.
    if (refused) {
        set_interaction(false);
        btn_Add_Pending.set_enabled(false);
    }
    // `refused` makes the answer false for any status and role, so the lines stay locked along
    // with the fields.
    lines_editable_ =
        Editing_Rights::materials(Editing_Rights::Source::queued, before, Shared::User_CodigoRol, refused);
    lock_shown_lines();
    repaint_materials();
    // Taken last and through form(), so it holds what the filled controls give back and not the
    // write as stored. `this->` is needed because the local variable of the same name hides the
    // method.
    shown_write_ = this->form();
}

// Leaves nothing of this job behind. The keys matter most, since a later save with them still set
// would go out under this job's ticket or write key.
void IH_General_Data_Pending::Hide_General_Data() {
    clasification_picker.Hide_Search_Clasification();
    jobplan_picker.Hide_Search_Jobplan();
    change_state.Reset_Panel();
    clear_fields();
    btn_Search_Clasification.show();
    btn_Search_Jobplan.show();
    status_before_ = QString();
    keys_ = {};
    shown_write_.reset();
}

// Turns the open panel into the locked view of a queued write without loading it again: the texts
// and `keys_` stay as they are, and only the locks, the advice and the error frames change.
void IH_General_Data_Pending::Update_Data_To_Write() {
    pnl_Advice.show();
    pnl_Conflict_Advice.hide();
    btn_Avanzar_Status.hide();
    set_interaction(false);
    plain_frames();
}

// Called once Maximo has given the job a ticket. The key of the write stays; only `existing` and
// the ticket change, so the next save modifies the job and does not create a second one.
void IH_General_Data_Pending::Confirmed(const QString& ticket_id) {
    keys_.confirmed(ticket_id);
    txt_Add_Pending_Title.set_text(word("txt_Show_Data_Pending_Title") + ": " + ticket_id + " - " +
                                   IF_Description.text());
}

// What the user changes

void IH_General_Data_Pending::choose_priority(int index) {
    // The index is set here because callers that propose a priority have not touched the dropdown.
    // A job that Maximo has keeps its target date; for a new one the date is replaced by the
    // proposal, or emptied if there is none.
    dd_Reportedpriority.set_index(index);
    if (keys_.existing)
        return;
    const auto proposed = proposed_target_date(index, Date_Time::now_local());
    IF_Target_Date.set_text(proposed ? proposed->to_string(Shared::Hour_Format()) : QString());
}

// Only hides the list when material is not needed: the lines stay in `lines_`, so they come back
// if the user changes the choice again.
void IH_General_Data_Pending::choose_materials_need(int index) {
    dd_Reqmat.set_index(index);
    pnl_Materials.set_visible(index == 0);
}

// Applies everything a classification brings: duration, priority, safety flags, materials, job
// plan and description. Values already entered for these are overwritten. Unlike the opening from
// a checklist or report, it replaces the material lines instead of adding to them.
void IH_General_Data_Pending::clasification_selected(const DO_Clasification& clasification) {
    btn_Clean_Clasification.show();
    clasification_ = clasification.Clasificacion;
    IF_Clasification.set_text(clasification_text(clasification));
    clasification_picker.Hide_Search_Clasification();
    const auto duration = Data_Tools::DecimalHour_To_HourMin(clasification.Duration, '.');
    IF_Duration_H.set_text(duration ? duration->hours : "0");
    IF_Duration_Min.set_text(duration ? duration->minutes : "0");
    bool ok = false;
    const int priority = clasification.Priority.toInt(&ok);
    choose_priority(ok && priority >= 0 && priority <= 4 ? priority + 1 : 0);
    safety_ = clasification.Seguridad == "1";
    mandatory_ = clasification.Obligatorio == "1";

    QStringList proposed;
    for (const auto& link :
         DAO_Classification_Material::Select_Classification_Materials_By_Classification(clasification.Clasificacion))
        if (DAO_Materials::Get_Material_By_Itemnum(link.Itemnum))
            proposed << link.Itemnum;
    // Emptied even when nothing is proposed, so that lines from an earlier classification do not
    // remain on the job.
    lines_.clear();
    if (!proposed.isEmpty()) {
        choose_materials_need(0);
        Material_Lines::add(lines_, proposed, "0", 0);
    }
    repaint_materials();
    // Comes after the classification's lines, because the plan's materials take precedence. If the
    // classification proposed two items and its plan has none, the two stay; if neither has any,
    // the need becomes "without material".
    if (!clasification.Jpnum.isEmpty())
        jobplan_selected(clasification.Jpnum, !proposed.isEmpty());
    IF_Description.set_text(DAO_Clasification::Get_Route_Absolute_With_Node(clasification));
}

// Keeps the code and its field in step. Both matter, because form() drops a code whose field is
// empty.
void IH_General_Data_Pending::show_jobplan(const QString& jpnum) {
    jobplan_ = jpnum;
    if (jpnum.isEmpty()) {
        IF_Jobplan.set_text({});
        return;
    }
    // A job plan that the master does not have shows as its number, and is kept.
    const auto plan = DAO_Master::Get_Jobplan_By_Jpnum(jpnum);
    IF_Jobplan.set_text(plan ? jpnum + " - " + in_language(plan->Desjobplan_es, plan->Desjobplan_en) : jpnum);
}

// Applies a job plan. Its materials, if it has some, replace all lines on the form, including
// those added by hand. If it has none, `keep_materials` decides whether the need for material
// stays or is set to none.
void IH_General_Data_Pending::jobplan_selected(const QString& jpnum, bool keep_materials) {
    btn_Clean_Jobplan.show();
    jobplan_picker.Hide_Search_Jobplan();
    show_jobplan(jpnum);
    const std::vector<DO_Jobmaterial> materials = DAO_Master::Get_Jobmaterial_By_Jpnum(jpnum);
    if (!materials.empty()) {
        choose_materials_need(0);
        lines_.clear();
        // Added one at a time because each item has its own quantity, while add takes a single
        // quantity for all the items passed.
        for (const DO_Jobmaterial& material : materials)
            Material_Lines::add(lines_, {material.Itemnum}, material.Itemqty, 0);
        repaint_materials();
        return;
    }
    if (!keep_materials)
        choose_materials_need(1);
}

// Clears the job plan too, which a classification may have brought, together with the description
// and the safety flags. Duration, priority and material lines stay as they are.
void IH_General_Data_Pending::Btn_Clean_Clasification() {
    btn_Clean_Clasification.hide();
    btn_Clean_Jobplan.hide();
    IF_Clasification.set_text({});
    IF_Jobplan.set_text({});
    IF_Description.set_text({});
    clasification_.clear();
    jobplan_.clear();
    safety_ = mandatory_ = false;
}

// The material lines that the plan brought are not removed; the user deletes those not wanted.
void IH_General_Data_Pending::Btn_Clean_Jobplan() {
    btn_Clean_Jobplan.hide();
    IF_Jobplan.set_text({});
    jobplan_.clear();
}

// The picker needs the root of the tree to search in, and that is the classification whose
// description equals the technology's.
void IH_General_Data_Pending::Btn_Search_Clasification() {
    const QString description = DAO_Master::FindValue<DO_Technology>(technology_);
    const auto root =
        description.isEmpty() ? std::nullopt : DAO_Clasification::Get_LocalDB_Clasification_By_Description(description);
    if (!root) {
        // With no root there is nothing to search, so the field says so and the button goes. The
        // next clear_fields empties the placeholder and shows the button again.
        IF_Clasification.set_placeholder(word("txt_No_Clasification"));
        btn_Search_Clasification.hide();
        return;
    }
    clasification_picker.Show_Search_Clasification(root->Clasificacion);
}

void IH_General_Data_Pending::Btn_Search_Jobplan() {
    jobplan_picker.Show_Search_Jobplan(technology_);
}

void IH_General_Data_Pending::Btn_Open_Calendar() {
    IH_Calendar_2& calendar = IH_Calendar_2::open();
    calendar.Set_Reset_Input_Date_Text(IF_Target_Date.text());
    calendar.Set_Filter_To_Fill_Hour(IF_Target_Date);
}

// A click empties the field so that the new number need not be typed over the old one. The check
// keeps a click on a locked panel from erasing the job's duration.
void IH_General_Data_Pending::on_Duration_H_Click() {
    if (!IF_Duration_H.read_only())
        IF_Duration_H.set_text({});
}

void IH_General_Data_Pending::on_Duration_Min_Click() {
    if (!IF_Duration_Min.read_only())
        IF_Duration_Min.set_text({});
}

void IH_General_Data_Pending::Btn_Avanzar_Status() {
    // The choice is only noted on the form and reaches the job with the next save.
    // `status_before_` stays untouched, so opening the small panel again offers the same moves as
    // before and the rights do not shift.
    change_state.Set_Panel(status_before_, keys_.existing, owned(this, [this](const QString& status) {
                               status_ = status;
                               IF_Status.set_text(status_text(status));
                               status_changed_ = true;
                               status_chosen_ = true;
                           }));
}

// Material lines

void IH_General_Data_Pending::Btn_Add_Material() {
    // The items already on the form go to the selection, and only what it returns as added comes
    // back, each with quantity "1".
    QStringList chosen;
    for (const Material_Write& line : lines_)
        chosen << line.itemnum;
    IH_Add_Pending_Material::Show_Select_Materials(chosen, owned(this, [this](const std::vector<DO_Material>& added) {
                                                       QStringList items;
                                                       for (const DO_Material& material : added)
                                                           items << material.Itemnum;
                                                       add_materials(items, "1");
                                                   }));
}

void IH_General_Data_Pending::add_materials(const QStringList& itemnums, const QString& quantity) {
    // The rows are rebuilt only when add reports a change.
    if (Material_Lines::add(lines_, itemnums, quantity, 0))
        repaint_materials();
}

void IH_General_Data_Pending::Set_Quantity(const QString& itemnum, const QString& typed) {
    const auto line = std::ranges::find(lines_, itemnum, &Material_Write::itemnum);
    if (line == lines_.end())
        return;
    // "1,5" becomes "1.5". Text that is no valid quantity is kept as typed, and the repaint marks
    // the row, so the user sees what has to be corrected.
    line->itemqty = typed.trimmed().replace(',', '.');
    repaint_materials();
}

void IH_General_Data_Pending::Step_Quantity(const QString& itemnum, bool plus) {
    Material_Lines::step(lines_, itemnum, plus);
    repaint_materials();
}

void IH_General_Data_Pending::Delete_Material(const QString& itemnum) {
    Material_Lines::remove(lines_, itemnum);
    repaint_materials();
}

void IH_General_Data_Pending::lock_shown_lines() {
    // Lines may be added wherever the fields are open; those already on the job stay as they are unless its lines
    // may be changed.
    btn_Add_Material.set_visible(!IF_Description.read_only());
    // Remembers the items on the job at its opening. With A and B locked, a C added later is not
    // in this list, so repaint_materials leaves C editable while A and B stay fixed.
    locked_lines_.clear();
    if (!lines_editable_)
        for (const Material_Write& line : lines_)
            locked_lines_ << line.itemnum;
}

// Rebuilds the visible rows from `lines_`, which remains the only source. Any change to the lines,
// to `lines_editable_` or to `locked_lines_` needs this call before it shows.
void IH_General_Data_Pending::repaint_materials() {
    QStringList itemnums;
    for (const Material_Write& line : lines_)
        itemnums << line.itemnum;
    // One query fetches the texts of all items, and the hash then finds each line's; with no lines
    // the query is skipped.
    QHash<QString, DO_Material> known;
    if (!itemnums.isEmpty())
        for (DO_Material& material : DAO_Materials::Select_Materials_By_ItemNums(itemnums))
            known.insert(material.Itemnum, std::move(material));
    std::vector<std::shared_ptr<VDO_Material_Line>> rows;
    for (const Material_Write& line : lines_) {
        auto row = std::make_shared<VDO_Material_Line>();
        row->itemnum = line.itemnum;
        const auto material = known.constFind(line.itemnum);
        row->description = material != known.constEnd() ? in_language(material->Desitem_es, material->Desitem_en)
                                                        : word("txt_NoMaterial_Master");
        row->unit = material != known.constEnd() ? material->Issueunit : QString("??");
        row->quantity = line.itemqty;
        row->editable = lines_editable_ || !locked_lines_.contains(line.itemnum);
        // Uses the same conversion to a writable quantity, so a row is marked whenever its text
        // gives none.
        row->refused = !quantity_for_write(line.itemqty);
        rows.push_back(std::move(row));
    }
    slh_Materials.Add_NoRepaint(rows);
}

// Saving

void IH_General_Data_Pending::Btn_Save_OnClick() {
    txt_Feedback_User.hide();
    // Removes the marks of the previous attempt, so that only the failure found now stays marked.
    plain_frames();
    const auto failure = first_failure(form(), Date_Time::now_local());
    if (!failure)
        return confirm_duration();
    txt_Feedback_User.set_text(word(failure->key));
    txt_Feedback_User.show();
    // The failure names its controls as text, and they are found by object name among the direct
    // children, first as inputs and then as dropdowns. A renamed control would simply no longer be
    // marked.
    for (const QString& name : failure->controls) {
        if (auto* field = findChild<Input*>(name, Qt::FindDirectChildrenOnly))
            field->set_invalid(true);
        else if (auto* dropdown = findChild<Dropdown*>(name, Qt::FindDirectChildrenOnly))
            dropdown->set_invalid(true);
    }
    // Sends the first control's name, or an empty string if the failure names none.
    emit save_refused(failure->controls.value(0));
}

// First step of the chain. A long job moved to cancelled passes through all three warnings, and
// only the last of them asks for the memo.
void IH_General_Data_Pending::confirm_duration() {
    if (!form().long_duration())
        return confirm_status();
    warning.Set_Panel("txt_Warning_Hours_Pending", false, owned(this, [this](const QString&) { confirm_status(); }));
}

void IH_General_Data_Pending::confirm_status() {
    if (!status_chosen_)
        return confirm_cancel();
    warning.Set_Panel("txt_Warning_Status_Changed", false, owned(this, [this](const QString&) { confirm_cancel(); }));
}

// Asks only about a cancellation chosen in this editing. Any other save goes on with an empty
// memo.
void IH_General_Data_Pending::confirm_cancel() {
    if (!status_chosen_ || !form().cancels())
        return save_final({});
    warning.Set_Panel("txt_Warning_Remove_Pending", true,
                      owned(this, [this](const QString& memo) { save_final(memo); }));
}

void IH_General_Data_Pending::save_final(const QString& memo) {
    // Disabled first, so that a second press cannot start another save while this one runs. The
    // ways out that leave the form to be saved again enable it.
    btn_Add_Pending.set_enabled(false);
    std::optional<Job_Save> save;
    try {
        // May store a new key in `keys_`, which outlives a failure below and is used again by the
        // next attempt.
        save = job_to_save(form(), keys_, memo);
        if (!save)
            return refuse_save("txt_Pending_Job_Missing");
        // Inside the try, because routing the save may also write to the local database.
        Notify_Mediator(*save);
    } catch (const SQLite_Error&) {
        // The form stays as it was, to be saved again under the same key: what was stored of it is replaced, and
        // the files held for it wait for the job that takes them.
        txt_Feedback_User.set_text(word("txt_Pending_Job_Not_Stored"));
        txt_Feedback_User.show();
        btn_Add_Pending.set_enabled(true);
        return;
    }
    // Reached only when the save went through, so after a failure the list of cancellations shown
    // is unchanged.
    forget_cancellation_shown(save->job);
    // When `leave_` is set it replaces all the navigation below.
    if (leave_)
        return leave_();
    if (stays_open_after(*save))
        return;
    // A new job corrected away from the list of refused writes goes back to that list.
    if (save->conflict && !Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::Pending_Conflict_List)) {
        // A list already on the way here is returned to; otherwise it is opened without being
        // tracked, so that going back does not pass through it a second time.
        if (Navigation::Check_If_Scene_Is_In_Tracker(App_Config::Pending_Conflict_List))
            return Navigation::To_Specific_Scene(App_Config::Pending_Conflict_List);
        return Navigation::To_Next_Scene_Whitout_Tracking(App_Config::Pending_Conflict_List);
    }
    Navigation::To_Previous_Scene();
}

// Shows the reason and makes the button usable again. Callers that must not allow a save therefore
// hide the button as well.
void IH_General_Data_Pending::refuse_save(const QString& key) {
    Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word(key));
    btn_Add_Pending.set_enabled(true);
}

void IH_General_Data_Pending::Btn_Go_To_Conflictos() {
    // Set before the change of scene, so that the page is already chosen when the list opens.
    Shared::conflict_Page = Shared::Conflict_Page::Pending;
    Navigation::To_Next_Scene(App_Config::Pending_Conflict_List);
}

// A material row

SLCH_Pending_Material::SLCH_Pending_Material(IH_General_Data_Pending* panel) : panel_(panel) {
    // The handlers read `itemnum_` when they run and not when they are connected, so a cell given
    // another line by Set_Data acts on the line it shows then.
    connect(&IF_Qty, &Input::committed, this, [this](const QString& typed) {
        if (panel_)
            panel_->Set_Quantity(itemnum_, typed);
    });
    btn_Delete.on_click([this] {
        if (panel_)
            panel_->Delete_Material(itemnum_);
    });
    btn_Minus.on_click([this] {
        if (panel_)
            panel_->Step_Quantity(itemnum_, false);
    });
    btn_Plus.on_click([this] {
        if (panel_)
            panel_->Step_Quantity(itemnum_, true);
    });
}

// Sets the state of every control each time, including the lock and the mark, so that a reused
// cell keeps nothing of its previous line.
void SLCH_Pending_Material::Set_Data(const std::shared_ptr<VDO_Material_Line>& line) {
    itemnum_ = line->itemnum;
    txt_Material_Itemnum.set_text(line->itemnum);
    txt_Material_Desc.set_text(line->description);
    txt_Unit.set_text(line->unit);
    IF_Qty.set_text(line->quantity);
    IF_Qty.set_read_only(!line->editable);
    IF_Qty.set_invalid(line->refused);
    for (Button* button : {&btn_Delete, &btn_Minus, &btn_Plus})
        button->set_visible(line->editable);
}
