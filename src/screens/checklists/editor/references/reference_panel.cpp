/*
 * Shows the two reference buttons when the question has something behind them, and hands their
 * clicks to Document_OnClick() with the row that show() kept.
 */
#include "screens/checklists/editor/references/reference_panel.h"

#include "modules/checklists/queries/question_lookups.h"
#include "screens/checklists/editor/references/attachment_cells.h"
#include "screens/checklists/editor/row_documents.h"
#include "ui/theme/theme.h"

void Reference_Panel::show(const DO_CLD_Answer_Row& row) {
    row_ = row;
    const QString& uid = row.Answer_row_uid;
    btn_Repository.set_visible(!DAO_CLD_Answer_Row_Repository::Select_Repositorys_By_Answer_Row_Uid(uid).empty());

    const auto images = DAO_CLD_Answer_Row_Image::Select_Images_By_Answer_Row_Uid(uid);
    go_btn_ImageMiniature.set_visible(!images.empty());
    // The general symbol is put back first, since an earlier show() may have left that of a single
    // picture. One picture alone then replaces it with itself or its cloud_off mark.
    img_ImageMiniature.set_colour(Theme::ink);
    img_ImageMiniature.set_symbol("collections");
    if (images.size() == 1)
        show_reference_image(img_ImageMiniature, images.front().Image_uid);
}

void Reference_Panel::Btn_Document_OnClick() {
    Document_OnClick(row_, true);
}

void Reference_Panel::Btn_Image_OnClick() {
    Document_OnClick(row_, false);
}
