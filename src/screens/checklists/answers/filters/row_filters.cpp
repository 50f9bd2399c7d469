/*
 * Decides which rows the four filters let through and builds the options to choose from. The
 * choices live in four lists in `Shared`, which both the test of a row and the options read
 * directly, so a toggled option counts at the next test. Within one filter any choice is enough,
 * while the filters together must all agree. Choices are compared by uid, so every choice needs
 * one.
 */
#include "screens/checklists/answers/filters/row_filters.h"

#include "core/words.h"
#include "screens/checklists/answers/answer_look.h"
#include "screens/checklists/answers/list/display_list.h"

#include <QCollator>

namespace {

using Status = DO_CLD_Answer_Filter::Answer_Filter;

// Gives the order in the pick list. Its size also tells Check_Answer_Filter when every status is
// chosen.
constexpr std::array offered_statuses{Status::Not_Answered,  Status::Not_Validated, Status::OK, Status::Corregido,
                                      Status::Sin_Completar, Status::NO_OK,         Status::NA};

/// Calls `action` with the list that holds the filter's choices.
auto with_choices(Row_Filter filter, auto action) {
    // The lists differ in element type, hence the generic action; it must return the same type for
    // each of them.
    switch (filter) {
    case Row_Filter::group: return action(Shared::Lst_Conjunto_Filter_Selected);
    case Row_Filter::zone: return action(Shared::Lst_Zone_Filter_Selected);
    case Row_Filter::priority: return action(Shared::Lst_Priority_Filter_Selected);
    case Row_Filter::status: break;
    }
    return action(Shared::Lst_Answer_Filter_Selected);
}

QString name_of(const IListable2& choice) {
    return choice.Get_Text();
}

QString name_of(const DO_CLD_Answer_Filter& choice) {
    const Status status = choice.Answer_filter_description;
    return status == Status::Not_Validated ? word("txt_Not_Validated") : colour_name(colour_of(status));
}

// Takes anything made of IListable2, so it serves the lists of choices as well as the options
// being built.
bool holds(const auto& choices, const QString& uid) {
    return std::ranges::any_of(choices, [&](const IListable2& choice) { return choice.Get_UID() == uid; });
}

bool lets_through(const auto& choices, const QString& uid) {
    // A row without a zone has an empty uid: it passes while no zone is chosen and drops out as
    // soon as one is.
    return choices.empty() || holds(choices, uid);
}

bool has_status(const DO_CLD_Answer_Row& row, Status status, const Row_States& states) {
    // These two statuses have to be settled before the comparison of colours. They have no colour,
    // and a null string equals the empty category of an unanswered row.
    if (status == Status::Not_Answered)
        return row.Isanswered() == Status::Not_Answered;
    if (status == Status::Not_Validated)
        return !states.IsValidated(row);
    // Here the second answer counts once it has a value; in the counters, once it has a colour.
    return colour_of(status) == (row.Answer_value_2.isEmpty() ? row.Answer_category_1 : row.Answer_category_2);
}

bool Check_Answer_Filter(const DO_CLD_Answer_Row& row, const Row_States& states) {
    const auto& chosen = Shared::Lst_Answer_Filter_Selected;
    // Information rows pass when nothing is chosen or when all seven statuses are, so ticking
    // everything hides none of them.
    if (chosen.empty() || (row.is_information() && chosen.size() == offered_statuses.size()))
        return true;
    return std::ranges::any_of(
        chosen, [&](const auto& choice) { return has_status(row, choice.Answer_filter_description, states); });
}

template <class Choice>
Row_Filter_Option offer(const Choice& choice, std::vector<Choice>& choices) {
    Row_Filter_Option option;
    option.uid = choice.Get_UID();
    option.text = name_of(choice);
    // Both functions hold a reference to the list of choices, which must therefore outlive the
    // option; the lists in `Shared` do. The choice itself is copied.
    option.is_chosen = [&choices, uid = option.uid] { return holds(choices, uid); };
    option.toggle = [&choices, choice] {
        // Erasing doubles as the test: if nothing was removed, the choice was not there and is
        // added at the end.
        if (std::erase_if(choices, [&](const Choice& each) { return each.Get_UID() == choice.Get_UID(); }) == 0)
            choices.push_back(choice);
    };
    return option;
}

Row_Filter_Options title_options(const Answer_Groups& titles) {
    Row_Filter_Options options;
    for (const DO_CLD_Answer_Group& title : titles) {
        Row_Filter_Option& option = options.emplace_back(offer(title, Shared::Lst_Conjunto_Filter_Selected));
        option.code = title.Mprev_code;
        option.percentage = title.Percentage;
    }
    return options;
}

/// The zones or the priorities of the rows, each once, by name.
template <class Choice>
Row_Filter_Options options_in(const Shared_Answer_Rows& rows, std::vector<Choice>& choices) {
    Row_Filter_Options options;
    for (const auto& row : rows) {
        const Choice choice(*row);
        // The first row with a given uid supplies the option, and later ones are skipped.
        if (choice.Get_UID().isEmpty() || holds(options, choice.Get_UID()))
            continue;
        options.push_back(offer(choice, choices));
        // Changes only the text in the pick list. The choice captured by `offer` keeps its own
        // spelling, which the filter's button shows.
        options.back().text = options.back().text.toUpper();
    }
    // Sorted by Spanish rules, under which Ñ comes after N and not after Z.
    std::ranges::sort(options, QCollator(QLocale::Spanish), &Row_Filter_Option::text);
    return options;
}

Row_Filter_Options status_options() {
    Row_Filter_Options options;
    for (const Status status : offered_statuses) {
        DO_CLD_Answer_Filter choice;
        choice.Answer_filter_description = status;
        // The uid must be set before `offer`, which copies it; the text serves as uid, since a
        // status has no other.
        choice.Answer_filter_uid = choice.Get_Text();
        options.emplace_back(offer(choice, Shared::Lst_Answer_Filter_Selected)).status = status;
    }
    return options;
}

} // namespace

bool passes_filters(const DO_CLD_Answer_Row& row, const DO_CLD_Answer_Group& title, const Row_States& states) {
    // With zones A and B and priority High chosen, a High row in B passes and a Low row in B does
    // not. The first test takes the title's uid, not that of the row's own group, so rows under
    // subtitles follow their title.
    return lets_through(Shared::Lst_Conjunto_Filter_Selected, title.Answer_group_uid) &&
           lets_through(Shared::Lst_Zone_Filter_Selected, row.Question_row_zone_uid) &&
           lets_through(Shared::Lst_Priority_Filter_Selected, row.Question_resolution_priority_uid) &&
           Check_Answer_Filter(row, states);
}

QStringList choices_of(Row_Filter filter) {
    return with_choices(filter, [](const auto& choices) {
        QStringList names;
        for (const auto& choice : choices)
            names << name_of(choice);
        return names;
    });
}

void clear_choices(Row_Filter filter) {
    with_choices(filter, [](auto& choices) { choices.clear(); });
}

Row_Filter_Options options_of(Row_Filter filter, const Display_List& list) {
    switch (filter) {
    case Row_Filter::group: return title_options(list.titles_with_progress());
    // Offered from all rows of the list, also those that the filters hide at the moment.
    case Row_Filter::zone: return options_in(list.rows(), Shared::Lst_Zone_Filter_Selected);
    case Row_Filter::priority: return options_in(list.rows(), Shared::Lst_Priority_Filter_Selected);
    case Row_Filter::status: break;
    }
    return status_options();
}

QString colour_of(Status status) {
    switch (status) {
    case Status::OK: return Colour::green;
    case Status::Corregido: return Colour::yellow;
    case Status::Sin_Completar: return Colour::blue;
    case Status::NO_OK: return Colour::red;
    case Status::NA: return Colour::white;
    default: return {};
    }
}
