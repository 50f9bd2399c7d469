#pragma once

#include "core/routine.h"
#include "ui/viewers/sh_pdf_viewer.h"

/// One page of the PDF viewer, drawn off the main thread at the width asked for. At a width of 0 it holds no picture.
class Pdf_Page : public Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SH_PDF_Viewer* viewer MEMBER viewer_ NOTIFY wish_changed FINAL)
    Q_PROPERTY(int index MEMBER index_ NOTIFY wish_changed FINAL)
    Q_PROPERTY(int pixel_width MEMBER pixel_width_ NOTIFY wish_changed FINAL)

public:
    Pdf_Page();

signals:
    void wish_changed();

private:
    Routine draw();

    SH_PDF_Viewer* viewer_ = nullptr;
    int index_ = 0;
    int pixel_width_ = 0;
    Routine drawing_;
};
