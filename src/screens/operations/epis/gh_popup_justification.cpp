/*
 * Asks why items were not found on the photo and passes the answer to the owner through
 * onContinue. The owner opens it with the checked rows, of which the ones not found are listed,
 * and may open it again after another photo. Continuing hides the panel without destroying it, so
 * the owner can show it once more with its contents.
 */
#include "screens/operations/epis/gh_popup_justification.h"

#include "core/new_uid.h"
#include "core/text.h"
#include "core/words.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/operations/open_report.h"
#include "ui/dialogs/ih_image_popup.h"
#include "ui/dialogs/pop_up_handler.h"

namespace {

/// Where the report is, and which it is: names from the server, kept as text.
QString subtitle_of(const DO_OC_Report_Header& header) {
    const auto farm = DAO_KEL_Deployment::Select_Deployment_By_Uid(header.deployment_uid);
    const auto machine = DAO_KEL::Select_Machine_By_Uid(header.machine_uid);
    // The names are escaped one by one, because the arrow between them is markup. A farm or
    // machine that is not found leaves an empty text, and the no-break space keeps the arrow
    // beside the report's name.
    return Markup::literal(farm ? farm->Deployment_txt : QString()) + " " +
           Markup::literal(machine ? machine->Machine_txt : QString()) + " <color=#FF0000> --> </color>" +
           QChar(0x00A0) + Markup::literal(header.report_header_name);
}

} // namespace

GH_PopUp_Justification::GH_PopUp_Justification() {
    slh.add_cell<SLCH_Missing_EPI>(SLCH_Missing_EPI::qml);
    connect(&dropdown, &Dropdown::chosen, this, &GH_PopUp_Justification::OnDropdownChange);
}

void GH_PopUp_Justification::Start() {
    // The order matters: OnDropdownChange reads the choice from the position, 0 for empty, 1 for
    // not detected and 2 for other.
    dropdown.set_options({word("txt_Justification_Type_Empty"), word("txt_Justification_Type_Not_Detected"),
                          word("txt_Justification_Type_Other")});
    if (Shared::Actual_Report_Header)
        subtitle.set_markup(subtitle_of(*Shared::Actual_Report_Header));
}

void GH_PopUp_Justification::OpenJustificationPopUp(const std::vector<VDO_OC_Epi>& rows, bool from_justification,
                                                    const QByteArray& photo) {
    pnl.show();
    AddItems(rows, from_justification);
    photoDone = photo;
    photoTaken.set_bytes(photo);
}

void GH_PopUp_Justification::AddItems(const std::vector<VDO_OC_Epi>& rows, bool from_justification) {
    missing_.clear();
    // A first opening starts empty, while a return from a retaken photo keeps what the user gave.
    // chosen_ is reset together with the dropdown so that the two agree.
    if (!from_justification) {
        justificationText.set_text({});
        dropdown.set_index(0);
        chosen_ = JustificationType::Empty;
    }
    for (const VDO_OC_Epi& row : rows) {
        // 2 is the status that the check scene gives to an item not found; 1 means found and 0 not
        // yet looked at.
        if (row.detection_Status != 2)
            continue;
        VDO_MissingEpi missing;
        // The row's key, made anew at each opening, so two items with the same description remain
        // two rows.
        missing.guid = new_uid();
        missing.text = row.epi_description;
        missing_.push_back(std::move(missing));
    }
    pnl_missingEpis.set_visible(!missing_.empty());
    slh.Add_NoRepaint(missing_);
}

void GH_PopUp_Justification::OnDropdownChange(int position) {
    chosen_ = position == 0   ? JustificationType::Empty
              : position == 1 ? JustificationType::EPI_Not_Found
                              : JustificationType::Other;
    dropdown.set_invalid(false);
}

// Checks the type first and then the text, and stops at the first one missing, so the user is told
// of one at a time. A text of spaces counts as missing, though an accepted text is passed on
// untrimmed.
void GH_PopUp_Justification::btn_OnContinue() {
    if (chosen_ == JustificationType::Empty) {
        dropdown.set_invalid(true);
        first_wrong.reveal(&dropdown);
        Pop_Up_Handler::Create_Extended_Comment(word("txt_Alert_Pop_Up"), word("txt_MissingJustificationType") + "\n")
            ->mark_as(Dialog_Mark::warning);
        return;
    }
    if (justificationText.text().trimmed().isEmpty()) {
        justificationText.set_invalid(true);
        first_wrong.reveal(&justificationText);
        Pop_Up_Handler::Create_Extended_Comment(word("txt_Alert_Pop_Up"), word("txt_MissingJustification"))
            ->mark_as(Dialog_Mark::warning);
        return;
    }
    justificationText.set_invalid(false);
    // Hidden before the callback, because the owner may open the panel again from inside it when
    // the check could not be stored.
    Hide();
    if (onContinue)
        onContinue(dropdown.text(), justificationText.text());
}

void GH_PopUp_Justification::OpenPhotoDone() {
    IH_Image_PopUp::Instance_Image_PopUp(photoDone);
}

void GH_PopUp_Justification::Btn_Camera_OnClick() {
    if (onRetake)
        onRetake();
}

void GH_PopUp_Justification::Close() {
    Destroy();
}
