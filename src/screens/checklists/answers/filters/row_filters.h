#pragma once

#include "modules/checklists/open_checklist.h"

#include <functional>

class Display_List;
struct Row_States;

// The four filters of the open checklist. Their choices are kept in `Shared`, and so outlive the scene.

enum class Row_Filter { group, zone, priority, status };
inline constexpr std::array all_row_filters{Row_Filter::group, Row_Filter::zone, Row_Filter::priority,
                                            Row_Filter::status};

/// Whether a row under that title meets some choice of every filter that has any.
bool passes_filters(const DO_CLD_Answer_Row& row, const DO_CLD_Answer_Group& title, const Row_States& states);

/// The name of each choice, in the order in which they were made.
QStringList choices_of(Row_Filter filter);
void clear_choices(Row_Filter filter);

/// Something to tick in a filter's pick list.
struct Row_Filter_Option : IListable2 {
    QString uid;
    QString text;
    QString code;                  ///< of a title
    std::optional<int> percentage; ///< of a title
    std::optional<DO_CLD_Answer_Filter::Answer_Filter> status;
    std::function<bool()> is_chosen;
    std::function<void()> toggle;

    QString Get_UID() const override { return uid; }
    QString Get_Text() const override { return text; }
};
using Row_Filter_Options = std::vector<Row_Filter_Option>;

/// Rows without a zone or a priority offer none.
Row_Filter_Options options_of(Row_Filter filter, const Display_List& list);

/// Null for a status that is no colour.
QString colour_of(DO_CLD_Answer_Filter::Answer_Filter status);
