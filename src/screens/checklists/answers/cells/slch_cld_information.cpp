/*
 * Fills a read-only row once; later calls change nothing on screen, as no answer affects it.
 */
#include "screens/checklists/answers/cells/slch_cld_information.h"

#include "screens/checklists/editor/references/attachment_cells.h"

void SLCH_CLD_Information::Set_Data(const std::shared_ptr<DO_CLD_Infomation>& row) {
    if (!take(row))
        return;
    txt_Description.set_text(row->Question_description);

    // Without pictures the plain symbol stays; a single picture is shown itself; three give
    // "collections" and the number 3.
    const qsizetype pictures = image_uids().size();
    txt_Ball.set_text(QString::number(pictures));
    txt_Ball.set_visible(pictures > 1);
    img_Information.set_symbol(pictures > 1 ? "collections" : "image");
    if (pictures == 1)
        show_reference_image(img_Information, image_uids().first());
}
