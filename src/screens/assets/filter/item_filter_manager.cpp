/*
 * Lets the user narrow assets down by structure level, with a value button and a trash button in
 * the row of a level. The selection lives in the static `Filters`, shared by all managers, while a
 * manager keeps its own rows and action. A change goes into `Filters` first, then
 * Load_Filter_List() brings the rows into line, and notify() hands the selection to the action
 * last. The rows come either from a filter panel, through for_filter_panels(), or from offer().
 */
#include "screens/assets/filter/item_filter_manager.h"

#include "core/app_config.h"
#include "core/data_tools.h"
#include "core/owned.h"
#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/assets/queries/filter_choices.h"
#include "modules/documents/queries/document_reach.h"
#include "sync/download/sync_manager.h"
#include "ui/filters/filter_option_pop_up.h"
#include "ui/filters/filter_panel.h"
#include "ui/scenes/navigation.h"

#include <QCollator>

namespace {

using enum Structure_Level;

const char* button_name(Structure_Level level) {
    // Indexed by the level's number, so the order must follow the enumerators of Structure_Level.
    constexpr const char* names[] = {"Btn_Parque",          "Btn_Maquina",     "Btn_Tecnologia",        "Btn_Conjunto",
                                     "Btn_Modelo_Conjunto", "Btn_Subconjunto", "Btn_Modelo_Subconjunto"};
    return names[int(level)];
}

QString title_of(Structure_Level level) {
    return word(level_name(level));
}

/// A choice stays in force after its row has gone from the server.
QString label_of(Structure_Level level) {
    const int id = selected_id(Item_Filter_Manager::Filters, level);
    if (id == not_filtered)
        return {};
    // With no row for the id, a text made from the level's name keeps the choice visible; an empty
    // label would look like no filter.
    const auto rows = DAO_Listable::Get_Listable_Data_By_Filter_And_Id(level, id);
    return rows.empty() ? Data_Tools::Get_Text_From_Structure_Element(level_name(level)) : rows.front().Text;
}

QStringList chosen_names() {
    QStringList names;
    for (const Structure_Level level : structure_levels) {
        if (const QString label = label_of(level); !label.isEmpty())
            names << label;
    }
    return names;
}

// Sorts by the rules of the current language, not by character codes, and leaves out items whose
// text is null; an empty text stays.
Listables in_alphabetical_order(const std::vector<DO_Listable>& items) {
    const QCollator collator{QLocale(LocalizationManager::GetLang())};
    std::multimap<QString, DO_Listable, QCollator> by_text(collator); // equal texts keep their order
    for (const DO_Listable& item : items) {
        if (!item.Text.isNull())
            by_text.emplace(item.Text, item);
    }
    Listables sorted;
    for (const auto& [text, item] : by_text)
        sorted.push_back(std::make_shared<DO_Listable>(item));
    return sorted;
}

} // namespace

Structure_Filter Item_Filter_Manager::for_filter_panels() {
    const auto selection = [] {
        Structure_Filter::Selection numbered;
        for (const auto& [level, id] : Filters)
            numbered[int(level)] = id;
        return numbered;
    };
    const auto restore = [](const Structure_Filter::Selection& numbered) {
        // Starting from the empty list, levels that the saved selection lacks lose their present
        // choice instead of keeping it.
        Filters = Data_Tools::Load_Empty_Filter_List();
        for (const auto& [level, id] : numbered)
            Filters[Filter(level)] = id;
    };
    const auto attach = [](Filter_Panel& panel, const std::vector<int>& levels) {
        auto* manager = new Item_Filter_Manager; // owned by the panel
        manager->setParent(&panel);
        for (const int number : levels) {
            const Filter level{number};
            manager->drive(level, panel.add_level(button_name(level), title_of(level)));
        }
        manager->Load_Filter_List();
    };
    return {selection, restore, chosen_names, attach};
}

void Item_Filter_Manager::offer(const std::vector<Filter>& levels) {
    for (const Filter level : levels) {
        auto* row = new Filter_Row(Filter_Row::Choice, button_name(level), title_of(level));
        // Rows made here belong to the manager; those of a panel come from add_level() and are
        // only driven.
        row->setParent(this);
        drive(level, *row);
    }
    Load_Filter_List();
    emit rows_changed();
}

void Item_Filter_Manager::drive(Filter filter, Filter_Row& row) {
    Filter_Buttons_[filter] = &row;
    row.btn_Value.on_click([this, filter] { Filter_Button_On_Click(filter); });
    row.btn_Trash.on_click([this, filter] { Filter_Update(filter, {not_filtered, ""}); });
}

QVariantList Item_Filter_Manager::rows() const {
    QVariantList list;
    for (const auto& [level, row] : Filter_Buttons_)
        list << QVariant::fromValue(row);
    return list;
}

Item_Filter_Manager& Item_Filter_Manager::Init(Update_Filters_Data action) {
    action_ = std::move(action);
    const auto New_Data_Sync = [this](int items) {
        if (items > 0)
            notify();
    };
    Sync_Manager::Module_Master_Data_Ready_Register(BV_Module::KEL, this, New_Data_Sync, false);
    Load_Filter_List();
    // The action runs once before Init returns, so the screen starts with the present selection.
    notify();
    return *this;
}

void Item_Filter_Manager::Load_Filter_List() {
    // merge() adds only the keys that are missing: a level chosen with id 42 keeps it, and levels
    // absent after a clear() get their empty entry back.
    Filters.merge(Data_Tools::Load_Empty_Filter_List());
    for (const auto& [level, row] : Filter_Buttons_) {
        // A machine can be chosen only within a deployment; `read_only_` overrules everything.
        const bool usable = !read_only_ && (level != machine || is_selected(Filters, deployment));
        row->btn_Value.set_text(label_of(level));
        row->btn_Value.set_enabled(usable);
        row->btn_Trash.set_enabled(usable);
    }
}

void Item_Filter_Manager::Load_Filters(const Structure_Selection& filters) {
    Filters = filters;
    Load_Filter_List();
    notify();
}

void Item_Filter_Manager::Filter_Update(Filter filter, const DO_Listable& item) {
    Filters[filter] = item.Id;
    // A machine does not outlast its deployment: with deployment 7 and machine 31 chosen, clearing
    // the deployment sets both to `not_filtered`.
    if (!is_selected(Filters, deployment))
        Filters[machine] = not_filtered;
    Load_Filter_List();
    notify();
}

void Item_Filter_Manager::Clear_Without_Notify() {
    Filters.clear();
    Load_Filter_List();
}

void Item_Filter_Manager::Clear_Filters() {
    Clear_Without_Notify();
    notify();
}

void Item_Filter_Manager::Disable_Buttons() {
    // Kept as a flag, since every reload sets the state of the buttons anew.
    read_only_ = true;
    Load_Filter_List();
}

void Item_Filter_Manager::notify() {
    if (const auto action = action_) // a copy: the screen may call Init again
        action(Filters);
}

Routine Item_Filter_Manager::Filter_Button_On_Click(Filter filter) {
    const QPointer pop_up = &Filter_Option_Pop_Up::open_loading(
        title_of(filter), owned(this, [this, filter](const std::shared_ptr<IListable>& item) {
            Filter_Update(filter, {item->Get_Id(), item->Get_Text()});
        }));
    // A level that is chosen offers only its own item; withdrawing the choice shows the others again.
    pop_up->btn_Clear_Selection.set_visible(is_selected(Filters, filter));
    pop_up->btn_Clear_Selection.on_click(owned(this, [this, filter, pop_up] {
        pop_up->Item_Seleccted(std::make_shared<DO_Listable>(not_filtered, ""));
        Filter_Button_On_Click(filter);
    }));

    auto items = co_await DAO_KEL::Get_Filtered_Filter(Filters, filter).GetResult();
    // The pop-up may have been closed during the wait; the QPointer is null then and there is
    // nothing to fill.
    if (!pop_up)
        co_return;
    keep_applicable(filter, items);
    pop_up->Init(in_alphabetical_order(items));
}

void Item_Filter_Manager::keep_applicable(Filter filter, std::vector<DO_Listable>& items) const {
    // Matters only with a document set. Machines are then always cut down to those it reaches,
    // deployments only while no machine is chosen. If it reaches A and C, the options A, B and C
    // become A and C.
    const bool restricted = filter == machine || (filter == deployment && !is_selected(Filters, machine));
    if (!document_ || !restricted)
        return;
    const auto reach = filter == machine ? DAO_KEL::Get_Machines_By_Repository_Id(*document_)
                                         : DAO_KEL_Deployment::Get_Deployments_By_Repository_Id(*document_);
    const QSet<DO_Listable> allowed(reach.begin(), reach.end());
    std::erase_if(items, [&](const DO_Listable& item) { return !allowed.contains(item); });
}

void Item_Filter_Manager::Volver() {
    // No notify here: the screen is being left, so its action need not run for the cleared
    // selection.
    Clear_Without_Notify();
    // Of two loads the later counts, so home is where it goes when there is nothing to go back to.
    Navigation::To_Next_Scene_Whitout_Tracking(App_Config::BV_Home);
    // On the way back to the steps, the deployment and machine filters shared with them are
    // dropped as well.
    if (Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::OC_Pasos)) {
        Shared::Actual_Deployment_Filter_From_Steps.reset();
        Shared::Actual_Machine_Filter_From_Steps.reset();
    }
    Navigation::To_Previous_Scene();
}
