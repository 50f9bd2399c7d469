/*
 * Runs the choice of machines on top of a Site_Tree, which holds the lines, the filter and what is
 * chosen. Each action changes the tree first and redraws afterwards. Folding and filtering alter
 * which lines there are, so they end in Show_Locations; choosing alters only marks and counts, so
 * it ends in show_choice. Accepting or closing calls the matching callback and then destroys the
 * pop-up.
 */
#include "screens/login/sites/ih_location_selection.h"

#include "core/words.h"
#include "screens/login/sites/slch_location_element.h"
#include "ui/dialogs/pop_up_handler.h"

using namespace std::chrono_literals;

namespace {

/// Long enough for the user to see that the list is being made anew.
constexpr auto working_notice = 1s;

} // namespace

IH_Location_Selection::IH_Location_Selection() {
    slh2.add_cell<SLCH_Location_Element>("Login/LocationCell.qml", this);
    connect(&IF_Description, &Input::committed, this, [this](const QString& text) { Description_Filter_Ended(text); });
}

void IH_Location_Selection::Load_Locations_List(const Locations& locations, On_Selected select_func, On_Exit exit_func,
                                                bool previous_downloaded) {
    auto* pop_up = Pop_Up_Handler::open<IH_Location_Selection>(path);
    // The callbacks are in place before the routine starts, so they are there whenever a button is
    // pressed.
    pop_up->select_func_ = std::move(select_func);
    pop_up->exit_func_ = std::move(exit_func);
    pop_up->Set_Locations_List(locations, previous_downloaded);
}

Routine IH_Location_Selection::Set_Locations_List(Locations locations, bool previous_downloaded) {
    set_working(true);
    co_await wait(working_notice);
    tree_ = Site_Tree(std::move(locations), previous_downloaded);
    pnl_Legend.set_visible(previous_downloaded);
    Set_Toggle_General();
    Show_Locations();
    // Comes after Show_Locations, because set_working counts the list's lines to decide whether to
    // show the "no data" panel.
    set_working(false);
}

// Empties the list before the notice, so no line of the old filter can be tapped during the wait.
// A blank text skips both the notice and the wait.
Routine IH_Location_Selection::Description_Filter_Ended(QString text) {
    slh2.Clear();
    if (!text.trimmed().isEmpty()) {
        set_working(true);
        co_await wait(working_notice);
    }
    tree_.filter(text);
    Show_Locations();
    set_working(false);
}

void IH_Location_Selection::On_FoldUnfold(VDO_Location_Element& element) {
    tree_.set_unfolded(element, !element.unfolded);
    Show_Locations();
}

void IH_Location_Selection::On_SelectDeselect(VDO_Location_Element& element) {
    // Choosing a branch that matches the filter is ambiguous: it may mean the machines that passed
    // the filter or all those below it, so the user is asked. A machine has nothing below it and
    // is toggled at once. The element is captured by reference and must outlive the question.
    if (element.filter_match && !element.is_machine()) {
        ask_which_machines([this, &element] { tree_.Toggle_Element_Filtered(element); },
                           [this, &element] { tree_.Toggle_Element_All(element); });
        return;
    }
    tree_.select(element, !element.selected);
    show_choice();
}

void IH_Location_Selection::Tgl_General_OnValueChanged() {
    if (tree_.filter_applied()) {
        ask_which_machines([this] { tree_.Toggle_All_Filtered(); }, [this] { tree_.Toggle_All(); });
        return;
    }
    tree_.Toggle_All();
    show_choice();
}

// The first function answers "only the filtered ones", the second "all". The toggle is captured by
// value since the answer comes after this method has returned, and show_choice runs after it so
// that the counts include the change.
void IH_Location_Selection::ask_which_machines(std::function<void()> filtered, std::function<void()> all) {
    const auto then_show = [this](std::function<void()> toggle) {
        return owned(this, [this, toggle] {
            toggle();
            show_choice();
        });
    };
    Pop_Up_Handler::Create_Yes_No(word("txt_selecting_several_locations"),
                                  word("txt_selecting_several_locations_question"), then_show(filtered), then_show(all),
                                  word("txt_selecting_several_locations_option_filter"),
                                  word("txt_selecting_several_locations_option_all"), true);
}

void IH_Location_Selection::Btn_Accept_OnClick() {
    // With nothing chosen it only warns and the pop-up stays open. A changed choice needs a yes
    // before it is passed on with true; an unchanged one goes through at once with false.
    if (tree_.chosen_count() == 0)
        Pop_Up_Handler::Create_Aceptar(word("txt_No_Selected_Sites_Title"), word("txt_No_Selected_Sites"))
            ->mark_as(Dialog_Mark::warning);
    else if (tree_.has_changed())
        Pop_Up_Handler::Create_Yes_No(word("txt_Selected_New_Sites_Title"), word("txt_Selected_New_Sites"),
                                      owned(this, [this] { Convert_Locations_And_Select(true); }));
    else
        Convert_Locations_And_Select(false);
}

void IH_Location_Selection::Convert_Locations_And_Select(bool change_Locations) {
    select_func_(tree_.choice(), change_Locations);
    Destroy();
}

void IH_Location_Selection::Btn_Close_OnClick() {
    exit_func_();
    Destroy();
}

// Disabling the filter field keeps a second filter from being typed while the first one waits.
// When a filter finds nothing, working is false and there are 0 lines: the "no data" panel shows
// and Btn_Select_All is off, but the field and both other buttons work, so the user can change the
// filter or leave.
void IH_Location_Selection::set_working(bool working) {
    const bool has_lines = slh2.GetDataCount() > 0;
    Pnl_Searching.set_visible(working);
    Pnl_NoData_Filter.set_visible(!working && !has_lines);
    Btn_Select_All.set_enabled(!working && has_lines);
    for (Control* field : std::initializer_list<Control*>{&IF_Description, &Btn_Accept, &Btn_Exit})
        field->set_enabled(!working);
}

void IH_Location_Selection::Show_Locations() {
    slh2.Add_NoRepaint(tree_.shown());
}

void IH_Location_Selection::Set_Toggle_General() {
    const QString chosen = QString::number(tree_.chosen_count());
    // The count turns bold once something is chosen: 0 gives "0", 3 gives "<b>3</b>".
    txt_children_selected.set_markup(tree_.chosen_count() > 0 ? "<b>" + chosen + "</b>" : chosen);
    txt_children_number.set_text(QString::number(tree_.machine_count()));
    Btn_Select_All.set_selected(tree_.all_selected());
}

// The list keeps the rows it already has; they are only drawn again with their new marks.
void IH_Location_Selection::show_choice() {
    Set_Toggle_General();
    slh2.Refresh();
}
