/*
 * Shows how far the open checklist has come and starts the actions around it. The percentage comes
 * first from a direct query, then from a background count that begins anew with each stored
 * answer. The counts are coroutines whose handles are kept in members, so one in progress can be
 * stopped or detected. The bar also starts the colour counter, and its destructor stops it.
 */
#include "screens/checklists/closing/checklist_bar.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/completion.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/closing/checklist_jumps.h"
#include "screens/checklists/closing/closing.h"
#include "screens/checklists/closing/gh_popup_answer_header_statistics.h"
#include "screens/checklists/closing/gh_signature.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"
#include "ui/theme/theme.h"

Checklist_Bar::~Checklist_Bar() {
    // The start is posted, so the bar may go before a counter exists; the null check covers that.
    if (auto* counter = Checklist_Colors_Counter::existing())
        counter->Stop_Sync_Checklist_Colors_Counter();
}

void Checklist_Bar::Start() {
    if (!Shared::CLD_Answer_Header)
        return;
    // Going back through the header asks the same questions as the bar's own closing button.
    if (auto* header = GH_Ruta::Instance())
        header->on_return(CLD_Closing_Function);
    btn_Documents.set_enabled(Navigation::is_installed(App_Config::KEL_Documentos));
    pnl_Go_To_Signature.set_visible(Shared::CLD_Answer_Header->Mandatory_Sign);
    show_signature();

    show_percentage(DAO_CLD_Answer_Header::completed_percentage(Shared::CLD_Answer_Header->Answer_header_uid));
    Redraw_Statistics_Pie();
    connect(&Answer_Events::Instance(), &Answer_Events::stored, this, &Checklist_Bar::Redraw_Statistics_Pie);

    // The flag is used up here, so it acts on one start alone. When it is not set,
    // `colour_timer_stopped` keeps its value.
    if (std::exchange(Shared::from_Checklist_Menu, false))
        Shared::colour_timer_stopped = false;
    // The first report counts every row, and can wait until the questions are on the screen.
    post(this, [] { Checklist_Colors_Counter::Instance().Start_Sync_Checklist_Colors_Counter(); });
}

void Checklist_Bar::show_signature() {
    // Signed means here that a signature relation is stored for the header; the header's
    // `Signature_Realized` is not consulted.
    const bool is_signed = DAO_CLD_Answer_Header_Signature_Relation::Select_Signature_Relation_By_Answer_Header_Uid(
                               Shared::CLD_Answer_Header->Answer_header_uid)
                               .has_value();
    pnl_Go_To_Signature.set_text(word(is_signed ? "txt_CLD_Signed" : "txt_CLD_Sign"));
    pnl_Go_To_Signature.set_symbol(is_signed ? "how_to_reg" : "draw");
    pnl_Go_To_Signature.set_colour(is_signed ? Theme::answer_green : Qt::transparent);
}

void Checklist_Bar::Redraw_Statistics_Pie() {
    // An older count must not come in after this one.
    counting_.stop();
    counting_ = count_and_draw();
}

Routine Checklist_Bar::count_and_draw() {
    // Copied before the wait, so that the background work does not read `Shared`.
    const QString uid = Shared::CLD_Answer_Header->Answer_header_uid;
    const auto answers = co_await in_background([uid] { return Answer_Statistics::of(uid); });
    statisticsPieOfScript.show_answers(answers);
    show_percentage(answers.percentage);
}

void Checklist_Bar::show_percentage(float percentage) {
    // As the menu shows it.
    btn_Statistics.set_text(DAO_CLD_Answer_Header::percentage_text(percentage) + " %");
}

void Checklist_Bar::Btn_Calculate_Statistics_OnClick() {
    // A press while the figures are still being counted is ignored: two quick presses start one
    // count.
    if (!opening_statistics_.is_running())
        opening_statistics_ = Calculate_Statistics();
}

Routine Checklist_Bar::Calculate_Statistics() {
    const DO_CLD_Answer_Header header = *Shared::CLD_Answer_Header;
    // Both sets are counted in one background step, and the pop-up opens when both are complete.
    // The lambda holds its own copy of the header.
    const auto [answers, jobs] = co_await in_background(
        [header] { return std::pair(Answer_Statistics::of(header.Answer_header_uid), Job_Statistics::of(header)); });
    GH_PopUp_Answer_Header_Statistics::Open_PopUp_Answer_Header_Statistics(answers, jobs);
}

void Checklist_Bar::Btn_Menu_OnClick() {
    Pop_Up_Handler::open(Checklist_Jumps::path);
}

void Checklist_Bar::Btn_Go_To_Documentacion() {
    jump_from_checklist(App_Config::KEL_Documentos);
}

void Checklist_Bar::Btn_Go_To_Signature() {
    GH_Signature::Init_Signature();
}

void Checklist_Bar::Btn_Cerrar_Checklist_OnClick() {
    CLD_Closing_Function();
}
