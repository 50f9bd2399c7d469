#pragma once

#include "modules/operations/rows/view_rows.h"
#include "screens/operations/epis/missing_epi.h"
#include "ui/controls/button.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/form_focus.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh2.h"

#include <functional>

/// Why the detector did not find the equipment that it was shown: a type and a text, both required. It hides while
/// the photo is taken again and shows once more with what was typed.
class GH_PopUp_Justification : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr const char* path = "OC_Epis/pnl_Justification";

    enum class JustificationType { Empty, EPI_Not_Found, Other };

    GH_PopUp_Justification();

    CONTROL(Panel, pnl)
    CONTROL(Label, subtitle)
    CONTROL(Picture, photoTaken)
    CONTROL(Panel, pnl_missingEpis)
    CONTROL(SLH2, slh)
    CONTROL(Dropdown, dropdown)
    CONTROL(Input, justificationText)
    CONTROL(Button, btn_Continue)
    CONTROL(Button, btn_Camera)
    CONTROL(Form_Focus, first_wrong)

    /// The type's option, as the user read it, and the text; raised once both are given.
    std::function<void(const QString& type, const QString& text)> onContinue;
    /// The user wants to take the photo again.
    std::function<void()> onRetake;

    /// Lists the rows not found. Opened again after a photo taken from here, it keeps the type and the text.
    void OpenJustificationPopUp(const std::vector<VDO_OC_Epi>& rows, bool from_justification, const QByteArray& photo);
    void Hide() { pnl.hide(); }
    void Close();

    JustificationType JustificationChosen() const { return chosen_; }
    const std::vector<VDO_MissingEpi>& MissingEpis() const { return missing_; }

    Q_INVOKABLE void btn_OnContinue();
    Q_INVOKABLE void OpenPhotoDone();
    Q_INVOKABLE void Btn_Camera_OnClick();

private:
    void Start() override;
    void OnDropdownChange(int position);
    void AddItems(const std::vector<VDO_OC_Epi>& rows, bool from_justification);

    JustificationType chosen_ = JustificationType::Empty;
    std::vector<VDO_MissingEpi> missing_;
    QByteArray photoDone;
};

/// An item not found.
class SLCH_Missing_EPI : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    static constexpr const char* qml = "Operations/MissingEpiCell.qml";

    CONTROL(Label, missingEpiText)

    void Set_Data(const std::shared_ptr<VDO_MissingEpi>& row) { missingEpiText.set_text(row->text); }
};
