#pragma once

#include "modules/checklists/rows/reference_files.h"
#include "ui/lists/slh2.h"
#include "ui/scenes/handler.h"

/// The documents of a question followed by its reference pictures, or the pictures alone.
class IH_CLD_Attachment_Documents : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Attachment_Documents";

    static void Open_CLD_Attachment_Documents(const std::vector<DO_CLD_repository>& documents,
                                              const std::vector<DO_CLD_Answer_Row_Image>& images);

    CONTROL(Label, txt_Title)
    CONTROL(SLH2, slh2)
};
