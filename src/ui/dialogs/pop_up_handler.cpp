/*
 * Builds the application's dialogs. Each `Create` variant opens a kind through `open_kind`, which
 * instantiates the template, sets its look and texts and places it; the variant then offers the
 * buttons it needs and returns the dialog. Whether a button also closes the dialog depends on its
 * action: `then_close` adds the closing, `offer_cancel` applies it by itself, and `offer_accept`
 * runs what it is given. `Shared` remembers across calls which dialog has to be placed last.
 */
#include "ui/dialogs/pop_up_handler.h"

#include "core/app_config.h"
#include "core/words.h"
#include "net/users/shared_user.h"
#include "ui/dialogs/dialog_kinds.h"
#include "ui/scenes/navigation.h"
#include "ui/scenes/stage.h"
#include "ui/theme/markup.h"

using namespace Dialog_Kinds;

namespace {

// The upper end of the range that `set_page_number` keeps to; the lower is 1.
constexpr int most_copies = 99;

// Lets a caller leave a caption empty to get the usual word.
QString text_or(const QString& text, const char* key) {
    return text.isEmpty() ? word(key) : text;
}

/// The look of each mark: a kind whose template is shared by dialogs of several marks takes the look of its mark.
const Dialog_Kind& look_of(Dialog_Mark mark) {
    // Information leaves the switch, so the last line serves it and any value outside the
    // enumeration.
    switch (mark) {
    case Dialog_Mark::question: return pop_Up_Yes_No;
    case Dialog_Mark::warning: return pop_Up_Warning;
    case Dialog_Mark::error: return pop_Up;
    case Dialog_Mark::information: break;
    }
    return pop_Up_Aceptar;
}

/// The look of a notice whose title says what it is, as an error or as information, whatever its template's; none for
/// another title, or for a dialog that asks or does more than tell.
const Dialog_Kind* look_named_by(const Dialog_Kind& kind, const QString& title) {
    // Compares addresses: these four only tell something, and may thus change their look. A yes-no
    // dialog titled "ERROR" keeps its own.
    if (&kind != &pop_Up && &kind != &pop_Up_Aceptar && &kind != &pop_Up_Warning && &kind != &pop_Up_Warning_OT)
        return nullptr;
    // This title is matched as a fixed text, the one below as the word in the dictionary. A
    // `pop_Up_Warning` titled "ERROR" thus swaps "warning" for "error_outline" and the accent
    // tone.
    if (title == "ERROR")
        return &look_of(Dialog_Mark::error);
    if (title == word("txt_Information"))
        return &look_of(Dialog_Mark::information);
    return nullptr;
}

} // namespace

Handler* Pop_Up_Handler::Instantiate_PopUp(const QString& popupname) {
    return Stage::Instance().instantiate(popupname);
}

// A dialog opened with `last_sibling` is remembered. Whenever another is placed without the flag,
// the remembered one is placed again after it, so it stays the last placed. A second dialog with
// the flag takes over that role.
void Pop_Up_Handler::Positionate_PopUp(Handler* go, bool last_sibling) {
    if (!go)
        return;
    Stage::Instance().place(*go);
    if (last_sibling)
        Shared::Last_Sibling_Popup = go;
    else if (Shared::Last_Sibling_Popup)
        Stage::Instance().place(*Shared::Last_Sibling_Popup);
}

Dialog Pop_Up_Handler::Create(const QString& title, const QString& message, const QString& details,
                              const QString& button_Text, Button_Action action, bool last_Sibling) {
    const Dialog dialog = open_kind(pop_Up, title, message, last_Sibling);
    // A given action is not followed by closing: the dialog stays until the action destroys it.
    // Only without an action does the button close it.
    dialog->offer_accept(action ? std::move(action) : dialog->then_close({}), button_Text);
    dialog->offer_details(details);
    return dialog;
}

Dialog Pop_Up_Handler::Create_Aceptar(const QString& title, const QString& message, Button_Action action) {
    const Dialog dialog = open_kind(pop_Up_Aceptar, title, message);
    dialog->offer_accept(dialog->then_close(std::move(action)));
    return dialog;
}

Dialog Pop_Up_Handler::Create_Yes_No(const QString& title, const QString& message, Button_Action on_yes,
                                     Button_Action on_no, const QString& accept_text, const QString& cancel_text,
                                     bool close_Btn) {
    const Dialog dialog = open_kind(pop_Up_Yes_No, title, message);
    dialog->offer_accept(dialog->then_close(std::move(on_yes)), accept_text);
    // Passed without `then_close`, which `offer_cancel` adds itself.
    dialog->offer_cancel(std::move(on_no), cancel_text);
    // Closing this way runs neither `on_yes` nor `on_no`, so a caller that needs an answer should
    // leave it hidden.
    dialog->close_PopUp.set_visible(close_Btn);
    return dialog;
}

Dialog Pop_Up_Handler::Create_Yes_No_Careful(const QString& title, const QString& message, const QString& message2,
                                             const QString& message3, Button_Action on_yes, const QString& accept_text,
                                             const QString& cancel_text) {
    const Dialog dialog = open_kind(pop_Up_Yes_No_Careful, title, message);
    dialog->message2.set_text(message2);
    dialog->message3.set_text(message3);
    dialog->offer_accept(dialog->then_close(std::move(on_yes)), accept_text);
    // Refusing only closes the dialog; there is no action to run for it.
    dialog->offer_cancel({}, cancel_text);
    return dialog;
}

Dialog Pop_Up_Handler::Create_PopUp_Sin_Boton(const QString& title, const QString& message) {
    // No accept or cancel is offered, so the caller keeps the returned dialog and destroys it when
    // the wait is over.
    return open_kind(pop_Up_Sin_Botones, title, message);
}

Dialog Pop_Up_Handler::Create_Warning(const QString& title, const QString& message, const QString& message2,
                                      Button_Action action) {
    const Dialog dialog = open_kind(pop_Up_Warning, title, message);
    dialog->message2.set_text(message2);
    dialog->offer_accept(dialog->then_close(std::move(action)));
    return dialog;
}

Dialog Pop_Up_Handler::Create_Warning_OT(const QString& title, const QString& message, const QString& message2,
                                         const QString& message3, Button_Action action) {
    const Dialog dialog = open_kind(pop_Up_Warning_OT, title, message);
    dialog->message2.set_text(message2);
    dialog->message3.set_text(message3);
    dialog->offer_accept(dialog->then_close(std::move(action)));
    return dialog;
}

Dialog Pop_Up_Handler::Create_Warning_Two_Buttons(const QString& title, const QString& message, const QString& message2,
                                                  Button_Action action) {
    const Dialog dialog = open_kind(pop_Up_Warning_Two_Buttons, title, message);
    dialog->message2.set_text(message2);
    // Unlike in `Create_Warning`, accepting does not close the dialog: the action has to.
    // Cancelling does close it.
    dialog->offer_accept(std::move(action));
    dialog->offer_cancel({});
    return dialog;
}

Dialog Pop_Up_Handler::Create_OT_Valid(const QString& title, const QString& message, const QString& message2,
                                       Button_Action action) {
    const Dialog dialog = open_kind(pop_Up_OT_Valid, title, message);
    dialog->message2.set_text(message2);
    dialog->offer_accept(dialog->then_close(std::move(action)));
    return dialog;
}

Dialog Pop_Up_Handler::Create_Num_OT(const QString& title, Text_Action on_accept, Button_Action on_cancel) {
    const Dialog dialog = open_kind(pop_Up_OT_Number, title, {});
    // Hands over the text as it was typed, even an empty one, and leaves the dialog open. The
    // caller checks the number and closes the dialog once it is satisfied.
    dialog->offer_accept([dialog, on_accept = std::move(on_accept)] {
        if (on_accept)
            on_accept(dialog->IF_Comentarios.text());
    });
    dialog->offer_cancel(std::move(on_cancel));
    return dialog;
}

Dialog Pop_Up_Handler::Create_Printer(const QString& title, const QString& message, Text_Action on_accept) {
    const Dialog dialog = open_kind(pop_Up_Printer, title, message);
    dialog->set_page_number(1);
    // The count is read at each click, not when the action is made, so that clicks add up.
    // Stepping out of range is left to `set_page_number`.
    dialog->btn_Minus.on_click([dialog] { dialog->set_page_number(dialog->page_Number_ - 1); });
    dialog->btn_Plus.on_click([dialog] { dialog->set_page_number(dialog->page_Number_ + 1); });
    // The count travels as text, such as "3", and the dialog stays open for the caller to close.
    dialog->offer_accept([dialog, on_accept = std::move(on_accept)] {
        if (on_accept)
            on_accept(QString::number(dialog->page_Number_));
    });
    dialog->offer_cancel({});
    return dialog;
}

Dialog Pop_Up_Handler::Create_Filename_Info(const QString& title, const QString& markup) {
    const Dialog dialog = open_kind(pop_Up_File, title, {});
    dialog->lines_ = Markup::to_styled_lines(markup);
    // The lines are written to the field directly, so the signal has to be sent by hand for the
    // template to see them.
    emit dialog->lines_changed();
    // Shown because no accept or cancel is offered here.
    dialog->close_PopUp.show();
    return dialog;
}

Dialog Pop_Up_Handler::Create_Extended_Comment(const QString& title, const QString& message) {
    const Dialog dialog = open_kind(pop_Up_Extended_Info, title, message);
    dialog->offer_accept(dialog->then_close({}));
    return dialog;
}

Dialog Pop_Up_Handler::Create_Comentarios_Callback(const QString& title, const QString& message,
                                                   Text_Action on_accept) {
    const Dialog dialog = open_kind(pop_Up_Comentarios_Checklist, title, message);
    dialog->offer_accept([dialog, on_accept = std::move(on_accept)] {
        const QString comment = dialog->IF_Comentarios.text();
        // Set on every attempt, so a red frame left by an empty one goes away once there is a
        // comment.
        dialog->IF_Comentarios.set_invalid(comment.isEmpty());
        if (comment.isEmpty())
            return;
        if (on_accept)
            on_accept(comment);
        // Reached only with a comment: an empty one has returned above and keeps the dialog open
        // for another try.
        dialog->Destroy();
    });
    dialog->offer_cancel({});
    return dialog;
}

Dialog Pop_Up_Handler::Create_Attach(const QString& title, const QString& message, const QString& details,
                                     const QString& button_Text, Button_Action action, bool cancel,
                                     Button_Action cancel_Action) {
    const Dialog dialog = open_kind(pop_Up, title, message);
    dialog->offer_accept(dialog->then_close(std::move(action)), button_Text);
    dialog->offer_details(details);
    // Details rule out the cancel button: with both given, `cancel_Action` is dropped and the
    // dialog has one answer.
    if (cancel && details.isEmpty()) {
        dialog->offer_cancel(std::move(cancel_Action), word("txt_Cancelar"));
        // Comes after `open_kind` and overrides the look found there: even a dialog titled "ERROR"
        // shows "help" once it can be cancelled.
        dialog->mark_as(Dialog_Mark::question);
    }
    return dialog;
}

Dialog Pop_Up_Handler::Create_QOD(const QString& title, const QString& message, const QString& details,
                                  const QString& button_Text, Button_Action action, bool cancel,
                                  Button_Action cancel_Action) {
    const Dialog dialog =
        Create_Attach(title, message, details, button_Text, std::move(action), cancel, std::move(cancel_Action));
    // Replaces the caption given by `Create_Attach`. It does not show the button, so it has no
    // visible effect where none was offered.
    dialog->cancel_Button.set_text(word("txt_Cancel"));
    return dialog;
}

Dialog Pop_Up_Handler::Create_Show_Details(const QString& title, const QString& details, Button_Action on_back) {
    // Details of nothing but spaces count as missing; any others are shown untrimmed.
    const Dialog dialog =
        open_kind(pop_Up_Extended_Info, title, details.trimmed().isEmpty() ? word("txt_Pending_Description") : details);
    // The way back is the cancel button under another caption, so the dialog closes after
    // `on_back`.
    dialog->offer_cancel(std::move(on_back), word("txt_Volver"));
    return dialog;
}

Dialog Pop_Up_Handler::Create_Returned_Suite_App(const QString& title, const QString& message, Button_Action action) {
    const Dialog dialog = open_kind(pop_Up, title, message);
    dialog->offer_accept([dialog, action = std::move(action)] {
        qInfo().noquote() << "suite returned" << Shared::SuiteLogin.UPN;
        // Checked at the click, not at opening, since the login may arrive while the dialog is
        // open. Without one the user goes to the login scene; with one the action runs, and
        // closing the dialog is up to it.
        if (Shared::SuiteLogin.UPN.isEmpty()) {
            dialog->Destroy();
            Navigation::To_Next_Scene_Whitout_Tracking(App_Config::Login);
        } else if (action) {
            action();
        }
    });
    return dialog;
}

Dialog Pop_Up_Handler::Create_Reset_Login(const QString& title, const QString& message, Button_Action action) {
    const QString name = "Pop_Up_Reset_Login";
    // One such dialog at a time: while one is open, a further call gives an empty `Dialog` and
    // drops its action. Callers must check the result before using it.
    if (std::ranges::count(Stage::Instance().pop_ups(), name, &Handler::objectName) > 0)
        return {};
    const Dialog dialog = open_kind(pop_Up, title, message);
    // This name is what the check above finds on the next call.
    dialog->setObjectName(name);
    dialog->offer_accept(dialog->then_close(std::move(action)));
    return dialog;
}

void Pop_Up_Handler::Toggle_Details() {
    details.set_visible(!details.visible());
}

Dialog Pop_Up_Handler::open_kind(const Dialog_Kind& kind, const QString& title, const QString& message,
                                 bool last_sibling) {
    // The cast is unchecked, so a kind opened here must have a template whose handler is a
    // `Pop_Up_Handler`.
    const Dialog dialog = static_cast<Pop_Up_Handler*>(Instantiate_PopUp(kind.path));
    const Dialog_Kind* named = look_named_by(kind, title);
    dialog->take_look(named ? *named : kind);
    // Follows the kind and not the look, which the title may have changed.
    dialog->no_by_default_ = &kind == &pop_Up_Yes_No_Careful;
    dialog->title.set_text(title);
    dialog->message.set_text(message);
    // Runs no answer of the caller's. A variant that shows this button needs to set no action for
    // it.
    dialog->close_PopUp.on_click(dialog->then_close({}));
    Positionate_PopUp(dialog, last_sibling);
    return dialog;
}

Pop_Up_Handler& Pop_Up_Handler::mark_as(Dialog_Mark mark) {
    take_look(look_of(mark));
    return *this;
}

// Changes the symbol and the tone only. The template, the texts and the buttons stay, so it may be
// called again after opening.
void Pop_Up_Handler::take_look(const Dialog_Kind& look) {
    title.set_symbol(look.symbol);
    if (tone_ != look.tone) {
        tone_ = look.tone;
        emit tone_changed();
    }
}

// Runs the action first, so it can still read the dialog's fields; an empty action just closes.
// The result refers to this dialog and is meant for its own buttons.
Button_Action Pop_Up_Handler::then_close(Button_Action action) {
    return [this, action = std::move(action)] {
        if (action)
            action();
        Destroy();
    };
}

// Runs the action as given and adds no closing. Calling it again replaces both caption and action.
void Pop_Up_Handler::offer_accept(Button_Action action, const QString& text) {
    accept_Button.set_text(text_or(text, "txt_Aceptar_Configuracion"));
    accept_Button.on_click(std::move(action));
    accept_Button.show();
}

void Pop_Up_Handler::offer_cancel(Button_Action action, const QString& text) {
    cancel_Button.set_text(text_or(text, "txt_Cancelar_Configuracion"));
    // Closes whatever the action does, so callers must not wrap it themselves.
    cancel_Button.on_click(then_close(std::move(action)));
    cancel_Button.show();
}

// Fills the details without opening them; `Toggle_Details` does that. With an empty text the
// button is hidden.
void Pop_Up_Handler::offer_details(const QString& text) {
    details.set_text(text);
    details_Button.set_visible(!text.isEmpty());
}

void Pop_Up_Handler::set_page_number(int number) {
    // Plus at 99 asks for 100 and stays at 99; minus at 1 asks for 0 and stays at 1.
    page_Number_ = std::clamp(number, 1, most_copies);
    txt_Print_Pages_Number.set_text(QString::number(page_Number_));
}
