/*
 * Runs the warning as a cycle: `Set_Panel` fills and shows it, and either button ends in
 * `Reset_Panel`, which makes it ready for the next use.
 */
#include "ui/dialogs/ih_warning.h"

#include "core/words.h"

void IH_Warning::Set_Panel(const QString& key, bool Has_Memo, Warning_OnClickAccept_Delegate on_accept) {
    Reset_Panel();
    Change_Panel_ActiveState(true);
    txt_Informacion_Warning.set_text(word(key));
    IF_Memo.set_visible(Has_Memo);

    btn_Cancelar.on_click([this] { Reset_Panel(); });
    btn_Aceptar.on_click([this, Has_Memo, on_accept = std::move(on_accept)] {
        // Returns before the reset, so the panel stays open with its actions in place.
        if (Has_Memo && Is_Memo_Empty())
            return Show_Memo_Error();
        // Copied first, since the reset empties the field.
        const QString memo = IF_Memo.text();
        // Comes before `on_accept`, so that a new warning set up there is not wiped.
        Reset_Panel();
        if (on_accept)
            on_accept(memo);
    });
}

void IH_Warning::Reset_Panel() {
    Change_Panel_ActiveState(false);
    btn_Aceptar.on_click({});
    btn_Cancelar.on_click({});
    txt_Informacion_Warning.set_text("");
    txt_Memo_Error.set_text("");
    txt_Memo_Error.hide();
    IF_Memo.set_text("");
    IF_Memo.set_invalid(false);
    IF_Memo.hide();
}

void IH_Warning::Show_Memo_Error() {
    txt_Memo_Error.set_text(word("txt_Warning_Memo_Error"));
    txt_Memo_Error.show();
    IF_Memo.set_invalid(true);
}
