#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"

#include <QHash>
#include <QSet>

/// Tells whether rows are completed, validated or blocked.
///
/// That depends on their parents, photos and pending jobs. Those are read once, with a handful of queries whether for
/// one row or for a whole checklist, so that asking costs nothing:
///
///     const auto states = Row_States::of(rows);
///     std::ranges::count_if(rows, [&](const auto& row) { return states.IsCompleted(row); });
///
/// It knows only the rows that it was made for, and their surroundings as they were then.
struct Row_States {
    /// For the main thread, since it also counts the jobs that the open row's editor still holds.
    static Row_States of(const Answer_Row_Refs& rows);
    /// Without those, for any thread.
    static Row_States from_tables(const Answer_Row_Refs& rows);

    /// It counts towards the completion of its checklist.
    bool IsCompleted(const DO_CLD_Answer_Row& row) const;
    /// Its answer is consistent and has all that its colour demands. A row without an answer is validated.
    bool IsValidated(const DO_CLD_Answer_Row& row) const;
    /// Its parent lacks the colour that opens it. This goes by the row's dependency model, whereas
    /// `Checklist_Calculos::does_not_apply` goes by its layout.
    bool Is_Blocked(const DO_CLD_Answer_Row& row) const;

    /// Sets the row's `IsCompleted` and `Is_Blocked`. True when that changed either.
    bool apply_to(DO_CLD_Answer_Row& row) const;

    QHash<QString, QString> parent_colours = {}; ///< the first colour of each parent, by its uid
    QSet<QString> rows_with_photo = {};
    QSet<QString> rows_with_job = {};

private:
    bool has_what_colour_demands(const DO_CLD_Answer_Row& row) const;
};
