#pragma once

#include "screens/checklists/answers/entry/question_heading.h"
#include "screens/checklists/editor/answer_slot.h"
#include "screens/checklists/editor/parent_answer.h"
#include "screens/checklists/editor/photos/photo_panel.h"
#include "screens/checklists/editor/references/reference_panel.h"
#include "ui/controls/form_focus.h"

/// Why the list hands a row over to the editor.
struct Editor_Opening {
    QString numeric_Value = {}; ///< a number to enter at once
    bool mandatory_Photo = false;
    bool mandatory_Comment = false;
};

/// The editor of one answer, with its comment, photos and pending jobs. Nothing of it is stored until it is accepted.
class IH_PopUp_Row_Handler : public Handler, public In_Scene<IH_PopUp_Row_Handler> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Row_PopUp";

    static void Create_Row(const DO_CLD_Answer_Row& data, const Editor_Opening& opening = {});

    CONTROL(Question_Heading, heading)
    CONTROL(Label, txt_ResolutionPriorityName)
    CONTROL(Reference_Panel, references)
    CONTROL(Parent_Answer, parent_answer)
    CONTROL(Answer_Slot, first)
    CONTROL(Answer_Slot, second)
    CONTROL(Input, if_Comentarios)
    /// Says that the comment is needed, while the field is framed in red.
    CONTROL(Label, txt_Comment_Needed, Control::hidden)
    CONTROL(Photo_Panel, photos)
    CONTROL(Button, btn_New_Pending_Job)
    CONTROL(Button, btn_Show_Pending_Jobs)
    CONTROL(Form_Focus, first_wrong)

    /// Also for the pending-job pop-up, when it closes.
    void Update_Pending_Job_Counter();

    Q_INVOKABLE void Btn_New_Pending_Job_OnClick();
    Q_INVOKABLE void Btn_Show_Pending_Jobs_OnClick();
    Q_INVOKABLE void btn_Aceptar_OnClick();
    Q_INVOKABLE void btn_Cancelar_OnClick();

private:
    using Slot = Row_Draft::Slot;
    using Source = Row_Draft::Source;

    void Init(const DO_CLD_Answer_Row& data, const Editor_Opening& opening);
    void set_up_answers();
    void lock();

    void enter(Slot slot, Source source, const QString& text);
    void refuse_number(Slot slot);
    void confirm(const Row_Draft::Entry& entry);
    void change_colour(const Row_Draft::Entry& entry);

    Answer_Slot& controls_of(Slot slot) { return slot == Slot::first ? first : second; }
    void show_draft();
    void mark_missing(const CLD_Tools::Accept_Check& check);
    /// A refused answer shows her the first of what it lacks: a colour, the comment, a photo.
    void reveal_first_missing();
    void mark_comment_missing(bool missing);

    Row_Draft draft_;
    /// A change of colour waits for its yes or no. The tap that ended the edit must not act meanwhile.
    bool confirming_ = false;
};
