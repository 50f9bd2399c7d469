/*
 * Fills the download manager's two kinds of cell, single files and groups, and writes their ticks
 * back. Both draw a status through the same look, so a state has one symbol and colour everywhere.
 * A tick is set directly on the shared row and then reported to Data_Sync_Binary, so the list and
 * the totals work on the same objects.
 */
#include "screens/sync/manager/gh_celda.h"

#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "net/connection_manager.h"
#include "sync/binaries/data_sync_binary.h"
#include "ui/theme/theme.h"

using enum DO_repository::Repository_Status;

namespace {

// How a status is drawn; the key is looked up as a word when it is painted, so the text follows
// the language.
struct Status_Look {
    QString key;
    QString symbol;
    QColor colour;
};

Status_Look look_of(DO_repository::Repository_Status status) {
    switch (status) {
    case IN_PROGRESS: return {"IN_PROGRESS", "downloading", Theme::warning};
    case DOWNLOADED: return {"DOWNLOADED", "check_circle", Theme::success};
    case ERROR: return {"ERROR", "error", Theme::accent};
    // Any status without a case of its own is drawn as not downloaded.
    default: return {"NOT_DOWNLOADED", "cloud_queue", Theme::second_ink};
    }
}

// The symbol carries the status as text too, so the state does not rest on shape and colour alone.
void paint(const Status_Look& look, Picture& mark, Label& text) {
    mark.set_symbol(look.symbol);
    mark.set_text(word(look.key));
    mark.set_colour(look.colour);
    text.set_colour(look.colour);
}

} // namespace

// Connected once per cell and not per row; the handlers write to whichever row repository_ holds
// at the time.
GH_Celda_Fichero::GH_Celda_Fichero() {
    connect(&tgl_Seleccion_Descarga, &Toggle::toggled, this, &GH_Celda_Fichero::Add_Remove_File_From_List);
    connect(&tgl_Seleccion_Borrado, &Toggle::toggled, this, &GH_Celda_Fichero::Add_Remove_File_From_List_Removed);
}

void GH_Celda_Fichero::Set_Data(const std::shared_ptr<DO_repository>& row) {
    // Set before the toggles are touched, since their handlers write through this pointer.
    repository_ = row;
    const auto status = row->Repository_status;
    const Status_Look look = look_of(status);
    txt_Nombre_Fichero.set_text(row->Repository_name);
    txt_Estado_Fichero.set_text(word(look.key));
    paint(look, img_Estado, txt_Estado_Fichero);

    // A failed file can be tried again, so ERROR counts as downloadable along with NOT_DOWNLOADED.
    // The picture and the download toggle exclude each other: a failed file shows the toggle, a
    // file on its way the picture.
    const bool can_download = status != IN_PROGRESS && status != DOWNLOADED;
    img_Estado.set_visible(!can_download);
    tgl_Seleccion_Descarga.set_visible(can_download);
    tgl_Seleccion_Descarga.set_checked(row->Repository_selected);
    // Offered only for a file that is here, and only when its module's source supports removal.
    tgl_Seleccion_Borrado.set_visible(status == DOWNLOADED && Binary_Source::of(row->Repository_module)->remove);
    tgl_Seleccion_Borrado.set_checked(row->Repository_Remove_selected);
}

// A file on its way or already here has its toggle hidden, so a tap on the cell does nothing.
void GH_Celda_Fichero::Cell_OnClick() {
    if (tgl_Seleccion_Descarga.visible())
        tgl_Seleccion_Descarga.toggle();
}

void GH_Celda_Fichero::Add_Remove_File_From_List(bool selected) {
    repository_->Repository_selected = selected;
    Data_Sync_Binary::Instance().Update_Local_Data(repository_);
}

void GH_Celda_Fichero::Add_Remove_File_From_List_Removed(bool selected) {
    repository_->Repository_Remove_selected = selected;
    Data_Sync_Binary::Instance().Update_Local_Data(repository_);
}

GH_Celda_Fichero_Group::GH_Celda_Fichero_Group() {
    connect(&tgl_Seleccion, &Toggle::toggled, this, &GH_Celda_Fichero_Group::Add_Remove_File_From_List);
}

void GH_Celda_Fichero_Group::Set_Data(const std::shared_ptr<DO_Repository_Group>& row) {
    // The exchange stores the new row and returns the old one for the comparison. The name may
    // need several queries, so it is worked out only when the cell gets another row object; a mere
    // change of progress updates just the status below.
    const bool is_new = std::exchange(repository_, row) != row;
    if (is_new)
        show_name();

    // Counted as the module's progress is, so that the groups add up to it.
    const int files = row->Dic_repositorys_status.size();
    // A failure says why, when it can be told, and what to do next.
    const char* count_key = row->Repository_group_status != ERROR ? "txt_Files_Downloaded"
                            : ConnectionManager::Connected()      ? "txt_Files_Failed"
                                                                  : "txt_Files_Failed_Offline";
    // The first number is what is here, the second the whole: 5 files with 2 not downloaded give 3
    // and 5. A group without files gets its own text instead of 0 and 0.
    txt_Estado_Fichero.set_text(files == 0 ? word("txt_Nothing_To_Download")
                                           : word(count_key).arg(files - row->count_not_downloaded()).arg(files));
    paint(look_of(row->Repository_group_status), img_Estado, txt_Estado_Fichero);
    tgl_Seleccion.set_checked(row->Repository_group_selected);
}

/// A checklist is named by its type, turbine and wind farm; any other group, or a checklist that is no longer stored,
/// by its own name, with its turbine and date when it has them. A recycled cell may have shown either.
void GH_Celda_Fichero_Group::show_name() {
    // Only checklists are queried. An empty header then stands for both other cases, a group of
    // another kind and a checklist not found, and every choice below turns on it.
    const auto header = repository_->Repository_group_module == DO_repository::Module::CLD
                            ? DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(repository_->Repository_group_uid)
                            : std::nullopt;
    // The group's own name and the checklist's name take turns: this label is hidden whenever a
    // header was found.
    txt_Nombre_Fichero.set_text(repository_->Repository_group_name);
    txt_Nombre_Fichero.set_visible(!header);
    txt_CheckList_Name.set_text(header ? header->Checklist_type_name + " - " + header->Checklist_type_description +
                                             "\n" + word("txt_Version") + header->Checklist_type_version
                                       : QString());
    txt_CheckList_Machine.set_text(header ? DAO_Listable::name_of(Structure_Level::machine, header->Machine_id)
                                          : repository_->Repository_group_machine);
    // This label serves two purposes: the wind farm of a checklist, or the date of any other
    // group.
    txt_CheckList_Park.set_text(header ? DAO_Listable::name_of(Structure_Level::deployment, header->Deployment_id)
                                       : repository_->Repository_group_date);
    // Run after all three texts are set, so that a blank one takes no room and one hidden for an
    // earlier row comes back.
    for (Label* label : {&txt_CheckList_Name, &txt_CheckList_Machine, &txt_CheckList_Park})
        label->set_visible(!label->text().isEmpty());
}

void GH_Celda_Fichero_Group::Add_Remove_File_From_List(bool selected) {
    repository_->Repository_group_selected = selected;
    Data_Sync_Binary::Instance().Update_Local_Data(repository_);
}
