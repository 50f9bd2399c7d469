#pragma once

#include "platform/pickers.h"
#include "ui/lists/slh2.h"

#include <QDir>

/// The application's own picker of one file, for systems that have none.
class File_Browser : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr const char* path = "Prefabs/pnl_File_Browser";

    static void open(const File_Request& request, Pickers::Answer answer);

    File_Browser();

    CONTROL(Label, txt_Title)
    CONTROL(Label, txt_Folder)
    CONTROL(Button, btn_Up)
    CONTROL(Button, btn_Filtered)
    CONTROL(Button, btn_All_Files)
    CONTROL(Input, IF_Search)
    CONTROL(Input, IF_File_Name)
    CONTROL(SLH2, slh)
    CONTROL(Button, btn_Load)
    CONTROL(Button, btn_Cancel)

    /// Enters a folder, or proposes a file.
    void choose(const QFileInfo& entry);

private:
    void set_filtered(bool filtered);
    void list_folder();
    bool offers(const QFileInfo& entry) const;
    QFileInfo named_entry() const;
    void load();
    void finish(const QString& file);

    QDir folder_;
    QStringList extensions_;
    Pickers::Answer answer_;
};
