/*
 * Runs the panel that corrects a work order, either typed or picked from a search. Open fills the
 * field and Init starts watching the connection, which decides whether the search button shows. A
 * search hides the panel behind a waiting dialog, then leads to the list of orders or to a
 * message, and a pick from the list comes back through OT_Selected. Accept and Cancel both stop
 * the watching, close the panel and only then answer the host.
 */
#include "screens/operations/information/gh_oc_ot_edit.h"

#include "core/owned.h"
#include "core/words.h"
#include "screens/operations/information/gh_oc_ot_list_search.h"
#include "screens/operations/information/work_order_search.h"

GH_OC_OT_Edit* GH_OC_OT_Edit::Open(const QString& work_order, const QString& machine_uid, OT_Edited on_edited,
                                   std::function<void()> on_cancel) {
    auto* edit = Pop_Up_Handler::open<GH_OC_OT_Edit>(path);
    if (!edit)
        return nullptr;
    edit->if_OC_Work_Order.set_text(work_order);
    edit->on_cancel_ = std::move(on_cancel);
    edit->Init(std::move(on_edited), machine_uid);
    return edit;
}

GH_OC_OT_Edit::~GH_OC_OT_Edit() {
    // The waiting dialog is a separate pop-up, so it is closed here in case the panel goes while a
    // search is still running.
    if (waiting_)
        waiting_->Destroy();
}

void GH_OC_OT_Edit::Init(OT_Edited on_edited, const QString& machine_uid) {
    _ot_Selected = std::move(on_edited);
    machine_Uid = machine_uid;
    // Only what the user types clears the mark; the choice's own write does not.
    connect(&if_OC_Work_Order, &Input::edited, this, [this] {
        ot_Selected_From_List_ = false;
        if_OC_Work_Order.set_invalid(false);
    });
    // Set before registering, because On_Connection_Changed keeps the search button hidden while
    // this is false.
    watching_ = true;
    Connect_Obs_Reg = ConnectionManager::Instance().Register_Connection_Observer(this);
}

void GH_OC_OT_Edit::On_Connection_Changed(bool connected, const QString&) {
    btn_Search_OT.set_visible(watching_ && connected && Work_Order_Search::searchable(machine_Uid));
}

void GH_OC_OT_Edit::btn_Search_OT_OnClick() {
    pnl_Edit.hide();
    const bool asked = Work_Order_Search::request(
        this, machine_Uid,
        [this](std::vector<DO_OT_Search>& found) {
            // Closes the waiting dialog and shows the panel first, so the empty result needs only
            // its message. When there are orders, the panel is hidden again to make way for the
            // list.
            end_search();
            if (found.empty()) {
                Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Loading_OTs_Empty"));
                return;
            }
            pnl_Edit.hide();
            GH_OC_OT_List_Search::Open(found, owned(this, [this](const DO_OT_Search& order) { OT_Selected(order); }));
        },
        [this] {
            end_search();
            Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Loading_OTs_Error"))
                ->mark_as(Dialog_Mark::error);
        });
    // The request was not taken up, so no waiting dialog was opened for it and only the panel has
    // to come back.
    if (!asked) {
        end_search();
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Loading_OTs_Error"))->mark_as(Dialog_Mark::error);
        return;
    }
    waiting_ = Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_OC_Searching_OTs"), word("txt_OC_Searching_OTs_Wait"));
}

void GH_OC_OT_Edit::end_search() {
    if (waiting_)
        waiting_->Destroy();
    // Whatever the search found, the panel is there again to type a number or to try once more.
    pnl_Edit.show();
}

void GH_OC_OT_Edit::OT_Selected(const DO_OT_Search& order) {
    pnl_Edit.show();
    // Holds until the user types in the field: picking 4711 and accepting answers 4711 with true,
    // while changing it to 4712 by hand answers false.
    ot_Selected_From_List_ = true;
    if_OC_Work_Order.set_text(order.WORKORDER_CODE);
}

void GH_OC_OT_Edit::btn_Accept_OnClick() {
    if_OC_Work_Order.commit();
    const QString typed = if_OC_Work_Order.text().trimmed();
    // A report keeps its work order rather than lose it to a blank.
    if (typed.isEmpty()) {
        if_OC_Work_Order.set_invalid(true);
        first_wrong.reveal(&if_OC_Work_Order);
        return;
    }
    stop_watching();
    // The answer and its arguments are copied to locals because the panel is destroyed before the
    // host is called, and its members must not be read after that. Emptying both callbacks also
    // keeps a later tap from answering a second time.
    const OT_Edited answer = _ot_Selected;
    const bool from_list = ot_Selected_From_List_;
    on_cancel_ = {};
    _ot_Selected = {};
    Destroy();
    if (answer)
        answer(typed, from_list);
}

void GH_OC_OT_Edit::btn_Cancel_OnClick() {
    stop_watching();
    const std::function<void()> answer = on_cancel_;
    on_cancel_ = {};
    _ot_Selected = {};
    Destroy();
    if (answer)
        answer();
}

void GH_OC_OT_Edit::stop_watching() {
    watching_ = false;
    // A negative number means that no observer is registered, so calling this again does nothing.
    if (Connect_Obs_Reg >= 0)
        ConnectionManager::Instance().Remove_Connection_Observer(Connect_Obs_Reg);
    Connect_Obs_Reg = -1;
}
