#pragma once

#include "core/dates.h"
#include "core/numbers.h"
#include "core/shared_enums.h"
#include "core/text.h"

#include <vector>

/// Small operations that many modules share. Those on dates, numbers and texts have their own headers.
namespace Data_Tools {

Shared::modules Get_Module_From_Url(const QString& url);

/// The heading and the explanation of a module's line in the lists of unsent work.
QString Get_Alerta_By_Module(Shared::modules module);
QString Get_Description_By_Module(Shared::modules module);

/// The label of a request that expects one row, or a list of rows, of the named type.
QString Get_Feedback_Text_By_Type(const QString& row_type, bool is_list = false);

/// What the structure filter calls a value of that level whose name it does not know.
QString Get_Text_From_Structure_Element(const QString& structure_Element);

/// Consecutive groups of at most `maxItems`, in order; 0 gives a single group.
template <class Items>
std::vector<Items> Batch(const Items& items, size_t maxItems) {
    std::vector<Items> groups;
    for (const auto& item : items) {
        if (groups.empty() || size_t(groups.back().size()) == maxItems)
            groups.emplace_back();
        groups.back().push_back(item);
    }
    return groups;
}

} // namespace Data_Tools
