/*
 * Counts the answers of a checklist by colour, and the pending jobs around it. The answer figures
 * come from one pass over the rows, with their photos, parents and jobs looked up beforehand in a
 * `Row_States`. The job figures come from separate queries by row, by work order and by location,
 * which are then set against each other.
 */
#include "modules/checklists/rules/statistics.h"

#include "modules/checklists/queries/completion.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rules/row_states.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"

Answer_Statistics Answer_Statistics::of(const QString& header_uid) {
    const auto package = DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage(header_uid);
    const auto states = Row_States::from_tables(package.lst_rows);

    Answer_Statistics counts;
    for (const DO_CLD_Answer_Row& row : package.lst_rows) {
        // Each row adds to one colour at most. Red followed by green counts as green, and the red
        // is not counted.
        const QString& colour = row.Answer_category_2.isEmpty() ? row.Answer_category_1 : row.Answer_category_2;
        counts.answersGreen += colour == Colour::green;
        counts.answersRed += colour == Colour::red;
        counts.answersBlue += colour == Colour::blue;
        counts.answersYellow += colour == Colour::yellow;
        counts.answersWhite += colour == Colour::white;
        counts.answersAnswered += row.Isanswered() == DO_CLD_Answer_Filter::Answer_Filter::Answered;
        // A blocked row is left out, since its question is not open to be answered.
        counts.answersNotValidated += !states.IsValidated(row) && !states.Is_Blocked(row);
    }
    counts.answersTotal = int(package.lst_rows.size()) - package.dependence_Row_Without_Answer;
    // With 10 rows, 2 of them dependent and unanswered, the total is 8. If 5 are green and 1 is
    // red, 2 remain not answered.
    counts.answersNotAnswered = counts.answersTotal - counts.answersGreen - counts.answersRed - counts.answersBlue -
                                counts.answersYellow - counts.answersWhite;
    counts.percentage = DAO_CLD_Answer_Header::completed_percentage(header_uid);
    return counts;
}

Job_Statistics Job_Statistics::of(const DO_CLD_Answer_Header& header) {
    using namespace DAO_Pending;
    const QStringList rows = DAO_CLD_Answer_Row::Select_Answer_Row_Uids_By_Header_Uid(header.Answer_header_uid);
    const int linked = int(DAO_Row_Pending_Job::Select_Row_Pendings_By_Row_Uids(rows).size());
    const int of_order = int(Get_All_Pending_Jobs_From_Maximo(header.Workorderid, header.Location).size());
    const auto of_turbine =
        Get_Pending_Jobs_From_Machine_Not_Cancel_Resolved_By_Workorder_Location({}, header.Siteid, header.Location);
    // The linked jobs and those of the order come from different queries, so either number may be
    // the larger. With 3 of the order and 5 linked, the difference of -2 is shown as 0.
    return {.jobsPendingCreatedApp = linked,
            .jobsPendingCreatedAppNotSinchronized = int(Get_Pending_Write_Data_By_Row_Uids(rows).size()),
            .jobsPendingCreatedMaximo = std::max(of_order - linked, 0),
            .jobsPendingMachine = int(of_turbine.size())};
}
