/*
 * Runs one module's page in the download manager: its rows, filters, ticks and the buttons that
 * act on them. list gathers files and groups into held_, and Filters_Change rebuilds the visible
 * list from it without reading the module again. The ticks live in the shared rows and not in the
 * cells, so bulk selection, single cells and the counters see the same state. Changes of many rows
 * end in redraw, which brings cells, captions and progress up to date together.
 */
#include "screens/sync/manager/gh_item_scroll.h"

#include "core/owned.h"
#include "core/words.h"
#include "screens/sync/manager/gh_celda.h"
#include "sync/binaries/cache_binary.h"
#include "sync/binaries/data_sync_binary.h"
#include "ui/dialogs/pop_up_handler.h"

#include <QCollator>

using enum DO_repository::Repository_Status;
using namespace Cache_Binary;

namespace {

/// The list shows what is on its way, then what is missing, then the rest.
int band_of(Status status) {
    // Downloaded and failed rows both fall in the last band.
    return status == IN_PROGRESS ? 0 : status == NOT_DOWNLOADED ? 1 : 2;
}

// A caption "Remove" with 3 ticked reads "Remove(3)".
QString with_count(const QString& caption, qsizetype count) {
    return caption + '(' + QString::number(count) + ')';
}

} // namespace

GH_Item_Scroll::GH_Item_Scroll() {
    slh.add_cell<GH_Celda_Fichero>("Sync/FileCell.qml");
    slh.add_cell<GH_Celda_Fichero_Group>("Sync/FileGroupCell.qml");
    // Each state stands at its own number, and the first option filters nothing.
    dd_Estado.set_options({word("STATUS"), word("IN_PROGRESS"), word("NOT_DOWNLOADED"), word("DOWNLOADED"), "ERROR"});
    if_Nombre_Archivo.set_placeholder(word("txt_File_Name_Filter"));
    connect(&dd_Estado, &Dropdown::chosen, this, &GH_Item_Scroll::Filters_Change);
    connect(&if_Nombre_Archivo, &Input::edited, this, &GH_Item_Scroll::Filters_Change);
}

// Switches the page to a module and must run before the buttons mean anything. Each entry keeps
// the row with pointers to its status and tick, so files and groups, whose fields have different
// names, can be handled alike. The pointers lead into the row's own object, which the entry keeps
// alive.
void GH_Item_Scroll::list(Module module) {
    progress.set_module(module);
    held_.clear();
    for (const Download_Item& item : Get_Lst_Repositorys_By_Module(module))
        held_.push_back({item, &item->Repository_status, &item->Repository_selected});
    for (const Download_Group& group : Get_Lst_Repository_Group_By_Module(module))
        held_.push_back({group, &group->Repository_group_status, &group->Repository_group_selected});
    // The collator compares names by the rules of the language and not by character code. Sorting
    // once here is enough, as the filter keeps this order.
    std::ranges::sort(held_, QCollator(), [](const Held& held) { return held.row->Get_Text(); });

    // A module without a source, or whose source cannot remove, shows neither removal button.
    const Binary_Source* source = Binary_Source::of(module);
    for (Button* button : {&btn_Borrar, &btn_Borrar_Seleccion})
        button->set_visible(source && source->remove);
    // Select-all starts released for the new module, so that its first press ticks and does not
    // untick.
    btn_Descargar.set_selected(false);
    btn_Borrar.set_selected(false);
    Filters_Change();
    Update_GUI();
}

void GH_Item_Scroll::Filters_Change() {
    const QString& name = if_Nombre_Archivo.text();
    // The option's position is used directly as the status, so the order of the options must match
    // the enum's values.
    const auto wanted = static_cast<Status>(dd_Estado.index());
    // Rows are dealt out in the order of held_, so each band stays sorted by name. For A
    // downloaded, B missing and C on its way, the list reads C, B, A.
    std::array<std::vector<std::shared_ptr<IListable>>, 3> bands;
    for (const Held& held : held_)
        if ((wanted == NONE || *held.status == wanted) && held.row->Get_Text().contains(name, Qt::CaseInsensitive))
            bands[band_of(*held.status)].push_back(held.row);

    // Emptied first, since the bands are then added one after the other.
    slh.Clear();
    for (const auto& band : bands)
        slh.Add(band);
    // Tells a module that has nothing from a filter that lets nothing through.
    slh.set_text(word(held_.empty() ? "txt_No_Files" : "txt_No_Files_Match"));
}

void GH_Item_Scroll::row_changed(const std::shared_ptr<DO>& row) {
    // The cast gives null for a row that cannot be listed. The search compares pointers, so only
    // the very object shown here is notified; a row hidden by the filter is passed over.
    const auto listable = std::dynamic_pointer_cast<IListable>(row);
    // The list knows a row by a number, which one of another module may share.
    if (std::ranges::count(slh.Cells(), listable) > 0)
        slh.Notify_Change(listable);
}

/// Each button acts on what is ticked for it, and only while nothing is on its way.
void GH_Item_Scroll::Update_GUI() {
    // The count covers the whole module, so one file on its way disables both buttons, whatever is
    // ticked.
    const bool idle = Get_Lst_Repositorys_By_Module_And_Status(module(), IN_PROGRESS) == 0;
    const int to_download = Get_Counter_Lst_Repositorys_Selecteds_By_Module(module());
    const auto to_remove = std::ssize(marked_for_removal());
    btn_Descargar_Seleccion.set_enabled(idle && to_download > 0);
    btn_Descargar_Seleccion.set_text(with_count(word("txt_Descargar_Seleccion"), to_download));
    btn_Borrar_Seleccion.set_enabled(idle && to_remove > 0);
    btn_Borrar_Seleccion.set_text(with_count(word("txt_Borrar_Seleccion"), to_remove));
    progress.Set_Progress();
}

void GH_Item_Scroll::Add_Remove_All_Files_To_List() {
    // The button's new state is what all the rows are set to. It works on held_, so rows hidden by
    // the filter are ticked as well; those on their way or already here are left alone.
    btn_Descargar.set_selected(!btn_Descargar.selected());
    for (const Held& held : held_)
        if (*held.status == NOT_DOWNLOADED || *held.status == ERROR)
            *held.selected = btn_Descargar.selected();
    redraw();
}

void GH_Item_Scroll::Add_Remove_All_Files_To_List_Removed() {
    btn_Borrar.set_selected(!btn_Borrar.selected());
    // Goes through the files and not held_, because the removal tick used here belongs to single
    // files.
    for (const Download_Item& item : Get_Lst_Repositorys_By_Module(module()))
        if (item->Repository_status == DOWNLOADED)
            item->Repository_Remove_selected = btn_Borrar.selected();
    redraw();
}

void GH_Item_Scroll::onClick_Download() {
    btn_Descargar.set_selected(false);
    // Groups count here as well as files. With nothing ticked no download is started, though
    // select-all has been released.
    if (std::ranges::none_of(held_, [](const Held& held) { return *held.selected; }))
        return;
    Data_Sync_Binary::Instance().download_selected(module());
    redraw();
}

// Asks first, and only when something is ticked. The marks are read again in remove_marked, so
// what goes is what is ticked when the user answers.
void GH_Item_Scroll::onClick_Remove() {
    if (!marked_for_removal().empty())
        Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Borrar_Documentos"),
                                      owned(this, &GH_Item_Scroll::remove_marked));
}

Download_Items GH_Item_Scroll::marked_for_removal() const {
    // Filters a local copy, so the module's own list keeps its rows.
    Download_Items items = Get_Lst_Repositorys_By_Module(module());
    std::erase_if(items, [](const Download_Item& item) { return !item->Repository_Remove_selected; });
    return items;
}

void GH_Item_Scroll::remove_marked() {
    // The marks must be read before the redraw, whose counters look at the state after the removal
    // call.
    Data_Sync_Binary::Instance().remove(module(), marked_for_removal());
    btn_Borrar.set_selected(false);
    redraw();
}

/// Once for a change of many rows: the captions count through the whole module.
void GH_Item_Scroll::redraw() {
    slh.Refresh();
    Update_GUI();
}
