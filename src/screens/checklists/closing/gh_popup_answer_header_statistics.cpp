/*
 * Fills the statistics pop-up with figures that the caller has already counted. The static
 * function opens it and then calls one method each for the checklist, its answers and its jobs.
 * Counts are turned into shares of all the rows here, while the degree of completion is taken over
 * as it comes.
 */
#include "screens/checklists/closing/gh_popup_answer_header_statistics.h"

#include "core/numbers.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "screens/checklists/answers/entry/question_heading.h"
#include "screens/checklists/closing/gh_signature.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/theme/theme.h"

namespace {

QString with_one_decimal(double number) {
    // Rounds to one decimal, then puts in the separator in use: 66.666 becomes 666.66, 667 and
    // 66.7, shown as "66,7" where the separator is a comma. A whole number keeps its decimal, as
    // in "100.0".
    return QString::number(std::round(number * 10) / 10, 'f', 1).replace('.', Data_Tools::decimal_separator());
}

} // namespace

void GH_PopUp_Answer_Header_Statistics::Open_PopUp_Answer_Header_Statistics(const Answer_Statistics& answers,
                                                                            const Job_Statistics& jobs) {
    auto* pop_up = Pop_Up_Handler::open<GH_PopUp_Answer_Header_Statistics>(path);
    const DO_CLD_Answer_Header& open = *Shared::CLD_Answer_Header;
    // Reads the header from storage, and falls back on the open copy when the query finds none.
    pop_up->show_checklist(DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(open.Answer_header_uid).value_or(open));
    pop_up->show_answers(answers);
    pop_up->show_jobs(jobs);
}

void GH_PopUp_Answer_Header_Statistics::Btn_Signature_OnClick() {
    GH_Signature::Init_Signature();
    // The signature mark is set only on opening, so the pop-up closes and the next one reads it
    // again.
    Destroy();
}

void GH_PopUp_Answer_Header_Statistics::show_checklist(const DO_CLD_Answer_Header& header) {
    txt_Title_Checklist.set_markup(
        context_markup(place_of(header), {header.Checklist_type_description, header.Checklist_type_version}));

    btn_Signature.set_visible(header.Mandatory_Sign);
    img_Signature_Realized.set_visible(header.Mandatory_Sign);
    img_Signature_Realized.set_symbol(header.Signature_Realized ? "check_circle" : "cancel");
    img_Signature_Realized.set_colour(header.Signature_Realized ? Theme::success : Theme::accent);
    img_Signature_Realized.set_text(word(header.Signature_Realized ? "txt_CLD_Signed" : "txt_CLD_Not_Signed"));
}

void GH_PopUp_Answer_Header_Statistics::show_answers(const Answer_Statistics& answers) {
    const int total = answers.answersTotal;
    // Without rows the share is 0.0, not a division by zero. The 100.0 keeps the division out of
    // integers: 3 of 8 gives 37.5, where 3 / 8 alone would give 0.
    const auto share = [total](int count) { return with_one_decimal(total == 0 ? 0 : 100.0 * count / total); };
    const auto show = [&](Label& label, int count) {
        label.set_text(QString::number(count) + " (" + share(count) + " %)");
    };
    statisticsPie.show_answers(answers);
    txt_Completed.set_text(with_one_decimal(answers.percentage) + " % " + word("txt_Completed"));
    txt_Answered_Rows.set_text(
        word("txt_Answered") +
        QString("%1 / %2 (%3%)").arg(answers.answersAnswered).arg(total).arg(share(answers.answersAnswered)));
    // Each share is rounded by itself, so they need not add up to 100: three colours with one row
    // each of 3 show 33.3 three times.
    show(txt_Answers_OK, answers.answersGreen);
    show(txt_Answers_NO_OK, answers.answersRed);
    show(txt_Answers_Pending, answers.answersBlue);
    show(txt_Answers_Corrected, answers.answersYellow);
    show(txt_Answers_NA, answers.answersWhite);
    show(txt_Answers_Not_Answered, answers.answersNotAnswered);
    show(txt_Answer_Not_Validated, answers.answersNotValidated);
}

void GH_PopUp_Answer_Header_Statistics::show_jobs(const Job_Statistics& jobs) {
    txt_Count_App_Created.set_text(QString::number(jobs.jobsPendingCreatedApp));
    txt_Count_App_Create_Not_Sinchronized.set_text(QString::number(jobs.jobsPendingCreatedAppNotSinchronized));
    txt_Count_Maximo_Created.set_text(QString::number(jobs.jobsPendingCreatedMaximo));
    txt_Count_Maximo_Machine.set_text(QString::number(jobs.jobsPendingMachine));
}
