#pragma once

#include "core/rows/do.h"
#include "ui/lists/slh2.h"

/// A log file on the device.
struct DO_Debug_Filename : DO, IListable2 {
    ROW_BEGIN(DO_Debug_Filename, DO);
    FIELD(QString, name);
    FIELD(QString, directory); // the whole path
    ROW_END();

    DO_Debug_Filename() = default;
    explicit DO_Debug_Filename(const QString& path) : name(path.section('/', -1)), directory(path) {}

    QString Get_UID() const override { return name; }
    QString Get_Text() const override { return name + directory; }
};

/// The pop-up that lists the log files; a tap on one shows its text.
class GH_Debug_Handler : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by Open_Logs_File_Pop_Up")

public:
    static constexpr const char* path = "Prefabs/pnl_Lst_Logs_File";

    static void Open_Logs_File_Pop_Up(const std::vector<DO_Debug_Filename>& lst_Filename);

    GH_Debug_Handler();

    CONTROL(Label, title_Txt)
    CONTROL(SLH2, slh)
};
