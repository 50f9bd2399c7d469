#pragma once

#include "core/run_state.h"
#include "ui/scenes/handler.h"

#include <QPointer>

#include <functional>

namespace Shared {
/// The dialog that stays above those opened after it.
RUN_STATE(QPointer<Handler>, Last_Sibling_Popup);
} // namespace Shared

class Pop_Up_Handler;
struct Dialog_Kind;

/// What a dialog is to the technician, told by the mark and colour beside its title.
enum class Dialog_Mark { information, question, warning, error };

/// An open dialog; null once it has closed, by itself or with its scene.
using Dialog = QPointer<Pop_Up_Handler>;

/// What a dialog's button does. Wrap it in `owned` unless what it captures lasts as long as the
/// scene.
using Button_Action = std::function<void()>;
using Text_Action = std::function<void(const QString&)>;

/// Opens pop-ups over the scene, and is the handler of the common dialogs. Texts are given already
/// translated. A button runs its action and closes the dialog, unless its kind says otherwise.
class Pop_Up_Handler : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its own factory functions")
    Q_PROPERTY(QColor tone READ tone NOTIFY tone_changed FINAL)
    Q_PROPERTY(QStringList lines READ lines NOTIFY lines_changed FINAL)
    Q_PROPERTY(bool no_by_default READ no_by_default CONSTANT FINAL)

public:
    /// Creates the pop-up of a template, not yet shown. Null when the path names none.
    static Handler* Instantiate_PopUp(const QString& popupname);

    /// Shows it above the others. One placed as `last_sibling` stays above later ones too.
    static void Positionate_PopUp(Handler* go, bool last_sibling = false);

    /// Both at once: `Pop_Up_Handler::open<IH_Scan_QR>("Prefabs/pnl_Scan_QR")`.
    template <class T = Handler>
    static T* open(const QString& path, bool last_sibling = false) {
        Handler* pop_up = Instantiate_PopUp(path);
        Positionate_PopUp(pop_up, last_sibling);
        return qobject_cast<T*>(pop_up);
    }

    /// One button, and details that unfold. With an action, the caller closes it.
    static Dialog Create(const QString& title, const QString& message, const QString& details,
                         const QString& button_Text, Button_Action action = {}, bool last_Sibling = false);
    static Dialog Create_Aceptar(const QString& title, const QString& message, Button_Action action = {});
    static Dialog Create_Yes_No(const QString& title, const QString& message, Button_Action on_yes,
                                Button_Action on_no = {}, const QString& accept_text = {},
                                const QString& cancel_text = {}, bool close_Btn = false);

    /// Asks before a loss that cannot be undone. No is the default: it stands where the main action does.
    static Dialog Create_Yes_No_Careful(const QString& title, const QString& message, const QString& message2,
                                        const QString& message3, Button_Action on_yes, const QString& accept_text,
                                        const QString& cancel_text);

    /// A wait without buttons; the caller or the next scene closes it.
    static Dialog Create_PopUp_Sin_Boton(const QString& title, const QString& message);

    static Dialog Create_Warning(const QString& title, const QString& message, const QString& message2,
                                 Button_Action action = {});
    static Dialog Create_Warning_OT(const QString& title, const QString& message, const QString& message2,
                                    const QString& message3, Button_Action action = {});

    /// Accepting leaves it open.
    static Dialog Create_Warning_Two_Buttons(const QString& title, const QString& message, const QString& message2,
                                             Button_Action action);
    static Dialog Create_OT_Valid(const QString& title, const QString& message, const QString& message2,
                                  Button_Action action = {});

    /// Asks for a work-order number. Accepting leaves it open.
    static Dialog Create_Num_OT(const QString& title, Text_Action on_accept, Button_Action on_cancel);

    /// Asks for 1 to 99 copies, given as decimal text. Accepting leaves it open.
    static Dialog Create_Printer(const QString& title, const QString& message, Text_Action on_accept);

    /// A text of any length, in markup: pass a file's content through `Markup::literal`.
    static Dialog Create_Filename_Info(const QString& title, const QString& markup);
    static Dialog Create_Extended_Comment(const QString& title, const QString& message);

    /// Asks for a comment, and refuses an empty one.
    static Dialog Create_Comentarios_Callback(const QString& title, const QString& message, Text_Action on_accept);

    /// Both offer details or, when there are none and `cancel` is set, a cancel button.
    static Dialog Create_Attach(const QString& title, const QString& message, const QString& details,
                                const QString& button_Text, Button_Action action = {}, bool cancel = false,
                                Button_Action cancel_Action = {});
    static Dialog Create_QOD(const QString& title, const QString& message, const QString& details,
                             const QString& button_Text, Button_Action action = {}, bool cancel = false,
                             Button_Action cancel_Action = {});

    /// A long description with a button to go back.
    static Dialog Create_Show_Details(const QString& title, const QString& details, Button_Action on_back = {});

    /// Accepting runs the action and leaves it open; without a user from the launcher it goes to
    /// the login scene instead.
    static Dialog Create_Returned_Suite_App(const QString& title, const QString& message, Button_Action action);

    /// Opens nothing while another of its kind is open.
    static Dialog Create_Reset_Login(const QString& title, const QString& message, Button_Action action = {});

    CONTROL(Label, title)
    CONTROL(Label, message)
    CONTROL(Label, message2)
    CONTROL(Label, message3)
    CONTROL(Label, details, Control::hidden)
    CONTROL(Label, txt_Print_Pages_Number)
    CONTROL(Input, IF_Comentarios)
    CONTROL(Button, accept_Button, Control::hidden)
    CONTROL(Button, cancel_Button, Control::hidden)
    CONTROL(Button, details_Button, Control::hidden)
    CONTROL(Button, close_PopUp, Control::hidden)
    CONTROL(Button, btn_Plus)
    CONTROL(Button, btn_Minus)

    Q_INVOKABLE void Toggle_Details();

    /// The colour of the icon beside the title.
    QColor tone() const { return tone_; }

    /// Gives it the mark and colour of what it is, where they are not its template's: a failure told with one
    /// button is an error, a question with two answers a question.
    Pop_Up_Handler& mark_as(Dialog_Mark mark);

    /// Whether the cancel button is the one to press, and accepting the exception.
    bool no_by_default() const { return no_by_default_; }

    /// The long text of `Create_Filename_Info`, as styled lines.
    const QStringList& lines() const { return lines_; }

signals:
    void lines_changed();
    void tone_changed();

private:
    static Dialog open_kind(const Dialog_Kind& kind, const QString& title, const QString& message,
                            bool last_sibling = false);

    /// If the action fails the dialog stays, with whatever the user has typed in it.
    Button_Action then_close(Button_Action action);
    void offer_accept(Button_Action action, const QString& text = {});
    void offer_cancel(Button_Action action, const QString& text = {});
    void offer_details(const QString& text);
    void take_look(const Dialog_Kind& look);
    void set_page_number(int number);

    QColor tone_;
    QStringList lines_;
    int page_Number_ = 1;
    bool no_by_default_ = false;
};
