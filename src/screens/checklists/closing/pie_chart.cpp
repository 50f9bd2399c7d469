/*
 * Turns a checklist's answer counts into the ordered, coloured categories that the pie is drawn
 * from.
 */
#include "screens/checklists/closing/pie_chart.h"

#include "ui/theme/theme.h"

void Pie_Chart::show_answers(const Answer_Statistics& answers) {
    categories_ = {
        {"OK", Theme::answer_green, answers.answersGreen},
        {"Pendiente", Theme::answer_blue, answers.answersBlue},
        {"NoOK", Theme::answer_red, answers.answersRed},
        {"Corregido", Theme::answer_yellow, answers.answersYellow},
        {"NA", Theme::answer_white, answers.answersWhite},
        {"SinResponder", Theme::card, answers.answersNotAnswered},
        {"NoValidados", Theme::warning, answers.answersNotValidated},
    };
    // Drops the empty categories before the signal goes out, so listeners read a list in which
    // each value is above zero.
    std::erase_if(categories_, [](const Category& category) { return category.value <= 0; });
    emit categories_changed();
}
