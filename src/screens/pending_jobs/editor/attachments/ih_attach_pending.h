#pragma once

#include "core/mediator.h"
#include "core/routine.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "ui/controls/button.h"
#include "ui/controls/panel.h"
#include "ui/controls/progress.h"
#include "ui/lists/slh2_qod.h"
#include "ui/scenes/handler.h"

#include <QPointer>

class IH_New_Attach;
struct VDO_Report_Attach;

/// The attachments tab of the pending-job editor. It lists the files of the job on screen from wherever they are:
/// stored from Maximo, queued for it, refused by it, or held with the open checklist or operation until that is
/// accepted. A file added or deleted goes to one of those places too, by whether a checklist or operation is open and
/// whether Maximo knows the job yet.
///
/// The editor declares it with `CONTROL(IH_Attach_Pending, attachments)` and shows it with `AttachmentsTab`:
///
///     AttachmentsTab { handler: page.handler.attachments }
class IH_Attach_Pending : public Handler, public Mediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the pending-job editor")

public:
    IH_Attach_Pending();

    CONTROL(Panel, pnl_Attach, Control::hidden)
    CONTROL(Button, Btn_New_Row, Control::hidden)
    CONTROL(SLH2_QOD, slh_Attach)
    /// The download notice: its progress, or its error.
    CONTROL(Panel, pnl_Downloading, Control::hidden)
    CONTROL(Panel, pnl_Downloading_Progress)
    CONTROL(Progress, img_Downloading)
    CONTROL(Panel, pnl_Downloading_Error, Control::hidden)

    /// Shows a job that has been saved: one whose creation is still queued (`is_write_pending`), or one that Maximo
    /// has.
    void Show_Panel(const VDO_Pending& job, bool is_write_pending);
    /// Shows a new job, never saved: its files are held until its first save.
    void Show_First_Panel();
    void Hide_Panel();
    /// Lists the job's files again, after its attachments or writes have changed.
    void Update_docs();

    const VDO_Pending& Get_Current_VDO() const { return _VDO_Pending_Current; }
    /// The content of the file opened last, for the PDF viewer.
    const QByteArray& Get_PDF() const { return _image_bytes; }

    Q_INVOKABLE void Btn_Add_Attachment();
    Q_INVOKABLE void Btn_Close_Downloading_Error();
    /// Closes the PDF viewer and puts the download notice back as it was.
    Q_INVOKABLE void Close_Downloading_Error();
    Q_INVOKABLE void Close_PDFViewer();

private:
    void _Fill_Data();
    void _Fill_Data_New_Pending();
    void Fill_Data_From_List();

    void _New_Attach_Callback(const QString& name, const QVariantList& more);
    void _Delete_Row(VDO_Report_Attach& row);
    void _Download_Doc(VDO_Report_Attach& row);
    void _On_Downloaded(const DO_Attach_Document_Content& content);
    void _On_Download_Error(const QString& error);
    void _Open_Doc_Write(const QString& name, const DO_Attach_Document_Content& content);
    void _Open_Doc(const QString& name, const DO_Attach_Document_Content& content);
    Routine animate_download();

    using Rows = std::vector<std::shared_ptr<VDO_Report_Attach>>;
    void add_row(Rows& rows, VDO_Report_Attach row);
    void add_writes(Rows& rows, const auto& writes);
    void add_held(Rows& rows, const DO_Attach_Document_Content& held);
    void hand_over(const Rows& rows);
    void show_file(const QString& name, bool local);
    void close_dialog();

    bool _is_new_pending = false;
    QPointer<IH_New_Attach> _IH_New_Attach;
    bool _Downloading = false;
    QPointer<Handler> _PDFViewer;
    bool _without_pk = false;
    QByteArray _image_bytes;
    VDO_Pending _VDO_Pending_Current;
    Routine animation_;
};
