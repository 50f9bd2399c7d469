#include "modules/checklists/upload/colour_counts.h"

#include "core/log.h"
#include "modules/checklists/rules/checklist_calculos.h"
#include "modules/checklists/rules/cld_tools.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"

namespace {

const QString unanswered_name = "sin_responder";

int count_colour(const Answer_Row_Refs& rows, const QString& colour) {
    return int(std::ranges::count_if(rows, [&](const DO_CLD_Answer_Row* row) {
        return (row->Answer_category_2.isEmpty() ? row->Answer_category_1 : row->Answer_category_2) == colour;
    }));
}

/// A blue row is never complete, so those are looked for elsewhere.
std::vector<DO_CLD_Colors_Number> count_colours(const Answer_Row_Refs& completed, const Answer_Row_Refs& maybe_blue) {
    std::vector<DO_CLD_Colors_Number> counts;
    for (const QString& colour : {Colour::green, Colour::red, Colour::blue, Colour::yellow, Colour::white})
        counts.push_back(
            {.color = colour, .number = count_colour(colour == Colour::blue ? maybe_blue : completed, colour)});
    return counts;
}

} // namespace

DO_CLD_Answer_Group_Color_Counter count_title(DO_CLD_Answer_Group title, const Answer_Rows& rows,
                                              const Row_States& states) {
    QSet<QString> groups;
    for (const DO_CLD_Answer_Group& group : CLD_Tools::title_with_descendants(title))
        groups << group.Answer_group_uid;
    Answer_Row_Refs under_title;
    Answer_Row_Refs completed;
    for (const DO_CLD_Answer_Row& row : rows) {
        if (!groups.contains(row.Answer_group_uid))
            continue;
        under_title.push_back(&row);
        if (states.IsCompleted(row))
            completed.push_back(&row);
    }

    DO_CLD_Answer_Group_Color_Counter counter;
    counter.answer_group_uid = title.Answer_group_uid;
    counter.answer_header_uid = title.Answer_header_uid;
    counter.percentage = CLD_Tools::Calculate_Percentaje(title, under_title, states);
    counter.count_categories_data = count_colours(completed, under_title);

    int unanswered = int(under_title.size()) - Checklist_Calculos::Excluir_Rows_Dependientes(under_title);
    for (const DO_CLD_Colors_Number& count : counter.count_categories_data)
        unanswered -= count.number;
    if (unanswered < 0)
        Debug_Handler::Debug_Message_Show("Ha llegado grupo con valor negativo" + QString::number(unanswered),
                                          Shared::modules::CLD);
    counter.count_categories_data.push_back({.color = unanswered_name, .number = unanswered});
    return counter;
}

DO_CLD_Answer_Header_Colors_Counter count_checklist(const Shared::percentage_Package& package) {
    DO_CLD_Answer_Header_Colors_Counter counter;
    counter.percentage = package.percentage;
    counter.total_question = int(package.lst_rows.size()) - package.dependence_Row_Without_Answer;
    counter.completed_question = int(package.lst_rows_Completed.size());
    counter.count_categories_data = count_colours(package.lst_rows_Completed, package.lst_rows_Blue);
    // Unlike a title's, this count includes the blue rows.
    counter.count_categories_data.push_back(
        {.color = unanswered_name, .number = counter.total_question - counter.completed_question});

    const QStringList row_uids = Answer_Row_Refs(package.lst_rows).uids();
    for (const DO_Row_Pending_Job& link : DAO_Row_Pending_Job::Select_Row_Pendings_By_Row_Uids(row_uids))
        counter.pending_jobs_data.push_back({.ticket_uid = link.ticket_Uid});
    counter.count_pending_jobs = int(counter.pending_jobs_data.size());
    return counter;
}
