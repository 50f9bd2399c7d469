/*
 * Gathers the files of one job into a list and carries out what is asked of its rows: adding,
 * deleting, downloading and opening. Show_Panel and Show_First_Panel set the current job and two
 * flags, and the flags choose which of three fills builds the list from stored attachments, writes
 * and files held in Shared. A change goes to a held list or becomes a write request, and the list
 * is then built again. A download stores its content and refills the list; opening decodes the
 * content into _image_bytes, which must be set before a viewer is shown.
 */
#include "screens/pending_jobs/editor/attachments/ih_attach_pending.h"

#include "core/log.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/attachments/attachment_content.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/views/vdo_report_attach.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/api_security.h"
#include "platform/device.h"
#include "platform/files.h"
#include "screens/pending_jobs/editor/attachments/slch_report_attach.h"
#include "ui/capture/attachments/ih_new_attach.h"
#include "ui/viewers/ih_open_img_file.h"
#include "ui/viewers/open_with_system.h"
#include "ui/viewers/sh_pdf_viewer.h"

#include <QFileInfo>

using namespace std::chrono_literals;
using Server_Config::Write_Mode;
using Writes = Maximo_Write_Requests_Manager;

namespace {

// In lower case, to match what extension_of returns.
const QStringList picture_extensions{"jpg", "jpeg", "png", "gif", "tif"};

/// In lower case, without its point; empty when the name has none.
QString extension_of(const QString& name) {
    // The folders are cut off first, with either separator, so that a point in a folder's name is
    // not taken for the start of an extension.
    const QString file = name.section('/', -1).section('\\', -1);
    const qsizetype point = file.lastIndexOf('.');
    // "Plan.PDF" gives "pdf". A point at position 0 does not count, so ".profile" has no
    // extension.
    return point <= 0 ? QString() : file.mid(point + 1).toLower();
}

/// Newest first, those without a date last; alike dates by key, so that the order holds from one fill to the next.
bool newer(const DO_Attach_Document& a, const DO_Attach_Document& b) {
    if (a.Createdate != b.Createdate) {
        if (a.Createdate && b.Createdate)
            return *a.Createdate > *b.Createdate;
        // Exactly one of the two has a date here, so the answer is true when that one is `a`.
        return a.Createdate.has_value();
    }
    return a.PK() < b.PK();
}

// A held file is shown as a creation still to be sent: local_data makes the cell take the content
// from the row itself instead of looking for a stored one.
VDO_Report_Attach row_of_held(const DO_Attach_Document_Content& held) {
    VDO_Report_Attach row;
    row.doc_name = held.Document;
    row.ownerid = held.Ownerid;
    row.ownertable = Owner_Table::job;
    row.docinfoid = held.Docinfoid;
    row.doctype = held.Doctype;
    row.documentdata = held.Documentdata;
    row.local_data = true;
    row.Write_Mode = Write_Mode::Create;
    return row;
}

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("PJ-Attachments " + text, Shared::modules::PJ);
}

} // namespace

IH_Attach_Pending::IH_Attach_Pending() {
    slh_Attach.add_cell<SLCH_Report_Attach>("PendingJobs/AttachmentCell.qml");
}

void IH_Attach_Pending::Show_Panel(const VDO_Pending& job, bool is_write_pending) {
    // The job and both flags are set before any fill, because the fills read them and Update_docs
    // later uses them to repeat the same one.
    _VDO_Pending_Current = job;
    _without_pk = false;
    _is_new_pending = false;
    pnl_Attach.show();
    if (is_write_pending) {
        _is_new_pending = true;
        _Fill_Data_New_Pending();
        return;
    }
    // The ticketuid of the stored job replaces the one passed in; when no job is stored under this
    // id, the caller's value stays.
    if (const auto stored = DAO_Pending::Get_Pending_By_Ticketid(job.job_id))
        _VDO_Pending_Current.ticketuid = stored->Ticketuid;
    _Fill_Data();
}

void IH_Attach_Pending::Show_First_Panel() {
    // An empty job has an empty PK, so the fill below lists just the held files that have no pk
    // either.
    _VDO_Pending_Current = {};
    _is_new_pending = true;
    _without_pk = true;
    pnl_Attach.show();
    Fill_Data_From_List();
}

void IH_Attach_Pending::Hide_Panel() {
    pnl_Attach.hide();
}

void IH_Attach_Pending::Update_docs() {
    // Tested first because Show_First_Panel sets both flags; in the other order a job never saved
    // would be filled by _Fill_Data_New_Pending.
    if (_without_pk)
        Fill_Data_From_List();
    else if (_is_new_pending)
        _Fill_Data_New_Pending();
    else
        _Fill_Data();
}

// Lists

void IH_Attach_Pending::add_row(Rows& rows, VDO_Report_Attach row) {
    // The id is the row's position in the list being built: the first row gets 0, the next 1.
    row.id = int(rows.size());
    row.on_download = owned(this, &IH_Attach_Pending::_Download_Doc);
    auto shared = std::make_shared<VDO_Report_Attach>(std::move(row));
    rows.push_back(std::move(shared));
}

void IH_Attach_Pending::add_writes(Rows& rows, const auto& writes) {
    for (const Attach_Write_Data& write : writes) {
        VDO_Report_Attach row = VDO_Report_Attach::from(write);
        // A write is not deleted from this list, and no on_delete is set for it.
        row.canBeDeleted = false;
        row.on_open = owned(this, &IH_Attach_Pending::_Open_Doc_Write);
        add_row(rows, std::move(row));
    }
}

void IH_Attach_Pending::add_held(Rows& rows, const DO_Attach_Document_Content& held) {
    VDO_Report_Attach row = row_of_held(held);
    row.on_open = owned(this, &IH_Attach_Pending::_Open_Doc_Write);
    add_row(rows, std::move(row));
}

void IH_Attach_Pending::hand_over(const Rows& rows) {
    // Each fill builds its rows anew, so the old ones are cleared first; otherwise they would
    // appear twice.
    slh_Attach.Clear();
    Btn_New_Row.show();
    slh_Attach.Add(rows);
}

void IH_Attach_Pending::_Fill_Data() {
    const QString& ticketuid = _VDO_Pending_Current.ticketuid;
    Rows rows;
    // The order of the blocks is the order on screen: refused writes, queued writes, stored
    // attachments, then held files. Without a ticketuid the list ends after the refused ones.
    add_writes(rows, DAO_Write_Saved_Data::Get_Attach_Conflicts(Owner_Table::job, ticketuid));

    const auto queued = ticketuid.isEmpty()
                            ? std::vector<Attach_Write_Data>{}
                            : DAO_Write_Saved_Data::Get_Attach_Write_Requests(Owner_Table::job, ticketuid);
    add_writes(rows, queued);

    if (!ticketuid.isEmpty()) {
        // A stored attachment with a queued write is listed once, as that write: a queued write
        // with Doclinksid "41" hides the stored attachment "41". Empty ids are left out, since
        // they identify no attachment.
        QSet<QString> written;
        for (const Attach_Write_Data& write : queued)
            if (!write.Doclinksid.isEmpty())
                written.insert(write.Doclinksid);
        // Deletions held until the checklist or operation is accepted are not queued yet, so they
        // are matched here by key and their attachments hidden as well.
        QSet<QString> held_deletions;
        for (const auto& deletion : Shared::lst_Request_Attach_Jobs_Delete)
            held_deletions.insert(deletion.attach_Document.PK());

        auto stored = DAO_Attach::Get_Local_Document_List(ticketuid, Owner_Table::job);
        std::ranges::sort(stored, newer);
        for (const DO_Attach_Document& attachment : stored) {
            if ((!attachment.Doclinksid.isEmpty() && written.contains(attachment.Doclinksid)) ||
                held_deletions.contains(attachment.PK()))
                continue;
            VDO_Report_Attach row = VDO_Report_Attach::from(attachment);
            row.on_open = owned(this, &IH_Attach_Pending::_Open_Doc);
            row.on_delete = owned(this, &IH_Attach_Pending::_Delete_Row);
            add_row(rows, std::move(row));
        }

        // Held additions are listed only while a checklist or operation is open, and only those
        // made for this job.
        if (Shared::From_APP_To_Pending_Jobs)
            for (const auto& held : Shared::lst_Request_Attach_Jobs)
                if (held.ticketuid == ticketuid)
                    add_held(rows, held.attach_Document);
    }
    hand_over(rows);
}

void IH_Attach_Pending::_Fill_Data_New_Pending() {
    const QString& pk = _VDO_Pending_Current.PK;
    Rows rows;
    // This job is still to be created, so its queued files are looked up by its own PK and not by
    // a ticketuid.
    if (!pk.isEmpty())
        add_writes(rows, DAO_Write_Saved_Data::Get_Attach_Write_Requests(Owner_Table::job, pk));
    if (Shared::From_APP_To_Pending_Jobs)
        for (const auto& held : Shared::lst_Request_Attach_Jobs_Blocked)
            if (held.pk.isEmpty() || held.pk == pk)
                add_held(rows, held.attach_Document);
    hand_over(rows);
}

void IH_Attach_Pending::Fill_Data_From_List() {
    const QString& pk = _VDO_Pending_Current.PK;
    Rows rows;
    // Unlike the other fills, this one does not look at From_APP_To_Pending_Jobs: files of a job
    // without a key are held whether or not a checklist is open.
    for (const auto& held : Shared::lst_Request_Attach_Jobs_Blocked)
        if (held.pk.isEmpty() || held.pk == pk)
            add_held(rows, held.attach_Document);
    hand_over(rows);
}

// Adding and deleting

void IH_Attach_Pending::Btn_Add_Attachment() {
    _IH_New_Attach = IH_New_Attach::Show_New_Attach();
    if (_IH_New_Attach)
        _IH_New_Attach->Mediator_Register(owned(this, &IH_Attach_Pending::_New_Attach_Callback));
}

void IH_Attach_Pending::close_dialog() {
    if (_IH_New_Attach)
        _IH_New_Attach->Hide();
}

void IH_Attach_Pending::_New_Attach_Callback(const QString& name, const QVariantList& more) {
    DO_Attach_Document_Content content;
    // Kept as received; it is decoded from Base64 only when the file is opened.
    content.Documentdata = more.value(IH_New_Attach::content).toByteArray();
    content.Document = name;
    content.Ownertable = Owner_Table::job;

    const VDO_Pending& job = _VDO_Pending_Current;
    // With neither key there is no owner to write the file for, so it is held with an empty pk,
    // which the fill from the list accepts.
    if (_without_pk || (job.PK.isEmpty() && job.ticketuid.isEmpty())) {
        Shared::lst_Request_Attach_Jobs_Blocked.push_back({content, {}});
        close_dialog();
        Fill_Data_From_List();
        return;
    }

    // The ticketuid wins when there is one; a job still to be created is known by its PK. With
    // ticketuid "" and PK "7", the owner is "7".
    content.Ownerid = job.ticketuid.isEmpty() ? job.PK : job.ticketuid;
    // The file must go where the following fill looks for it: for a job still to be created, the
    // blocked list with its PK or a request tied to the job's own request; for the others, the
    // list keyed by ticketuid or a plain request.
    if (_is_new_pending) {
        if (Shared::From_APP_To_Pending_Jobs)
            Shared::lst_Request_Attach_Jobs_Blocked.push_back({content, job.PK});
        else
            Writes::Create_Attach_Request(content, job.request_ID);
        close_dialog();
        _Fill_Data_New_Pending();
        return;
    }
    if (Shared::From_APP_To_Pending_Jobs)
        Shared::lst_Request_Attach_Jobs.push_back({content, job.ticketuid});
    else
        Writes::Create_Attach_Request(content);
    close_dialog();
    _Fill_Data();
}

void IH_Attach_Pending::_Delete_Row(VDO_Report_Attach& row) {
    // Copied out of the row before the refill below, which clears the list the row came from.
    const DO_Attach_Document attachment = row.to_document();
    if (Shared::From_APP_To_Pending_Jobs)
        Shared::lst_Request_Attach_Jobs_Delete.push_back({attachment});
    else
        Writes::Delete_Attach_Request(attachment);
    _Fill_Data();
}

// Downloading

void IH_Attach_Pending::_Download_Doc(VDO_Report_Attach& row) {
    // Puts the notice back to progress, in case an earlier download left its error showing.
    pnl_Downloading.show();
    pnl_Downloading_Progress.show();
    pnl_Downloading_Error.hide();
    DAO_Attach::Request_Document_Data(row, owned(this, &IH_Attach_Pending::_On_Downloaded),
                                      owned(this, &IH_Attach_Pending::_On_Download_Error));
    _Downloading = true;
    // The animation may still be in its last wait when another download starts; it then finds
    // _Downloading true again and carries on, so a second one is not started over it.
    if (!animation_.is_running())
        animation_ = animate_download();
}

Routine IH_Attach_Pending::animate_download() {
    double step = 0.1;
    img_Downloading.set_value(0);
    while (_Downloading) {
        co_await wait(200ms);
        const double fill = img_Downloading.value() + step;
        img_Downloading.set_value(fill);
        // Turns the bar round at either end. Ten steps of 0.1 add up to slightly less than 1 in
        // floating point, so an exact comparison would miss the end; the margin of 1e-9 catches
        // it. One way takes ten waits of 200 ms, about two seconds.
        if (fill >= 1 - 1e-9 || fill <= 1e-9)
            step = -step;
    }
    co_await next_frame();
    img_Downloading.set_value(0);
}

void IH_Attach_Pending::_On_Downloaded(const DO_Attach_Document_Content& content) {
    // Ends the loop of animate_download at its next check.
    _Downloading = false;
    pnl_Downloading.hide();
    try {
        DAO_Attach::Insert_Document_Binary_If_Absent(content);
    } catch (const std::exception& error) {
        log(QString("content not stored: ") + error.what());
        // The content arrived but could not be stored, so the notice hidden above comes back with
        // its error, and the rows stay as they are.
        pnl_Downloading.show();
        pnl_Downloading_Progress.hide();
        pnl_Downloading_Error.show();
        return;
    }
    // New cells look for the content again, and the row now offers to open instead of to download.
    _Fill_Data();
}

void IH_Attach_Pending::_On_Download_Error(const QString& error) {
    log("download failed: " + error);
    _Downloading = false;
    // The outer panel is still visible from _Download_Doc, so swapping its two parts is enough.
    pnl_Downloading_Error.show();
    pnl_Downloading_Progress.hide();
}

void IH_Attach_Pending::Btn_Close_Downloading_Error() {
    // Hides the outer panel alone; the next _Download_Doc puts the parts inside it back.
    pnl_Downloading.hide();
}

void IH_Attach_Pending::Close_Downloading_Error() {
    Close_PDFViewer();
    pnl_Downloading_Progress.show();
    pnl_Downloading_Error.hide();
    pnl_Downloading.hide();
}

void IH_Attach_Pending::Close_PDFViewer() {
    // A QPointer becomes null once its viewer is deleted, so closing twice, or after the viewer
    // closed itself, does nothing.
    if (_PDFViewer)
        _PDFViewer->Destroy();
}

// Opening

void IH_Attach_Pending::show_file(const QString& name, bool local) {
    // The extension picks the viewer, which shows _image_bytes, so the caller fills that first.
    // "plan.docx" goes to the document viewer only when local is true; a name with another
    // extension, such as "notes.txt", opens nothing here.
    const QString extension = extension_of(name);
    if (picture_extensions.contains(extension))
        IH_Open_Img_File::Open_Image(name, _image_bytes);
    else if (extension == "pdf" || (local && (extension == "doc" || extension == "docx")))
        _PDFViewer = SH_PDF_Viewer::Open_Document(Get_PDF(), name);
}

void IH_Attach_Pending::_Open_Doc_Write(const QString& name, const DO_Attach_Document_Content& content) {
    _image_bytes = API_Security::Decode_Base64b(content.Documentdata).value_or(QByteArray());
    // The document's own name is preferred to the row's, since its extension picks the viewer.
    show_file(content.Document.isEmpty() ? name : content.Document, true);
}

void IH_Attach_Pending::_Open_Doc(const QString& name, const DO_Attach_Document_Content& content) {
    const QString extension = extension_of(name);
    // Without an extension there is nothing to choose a viewer by.
    if (extension.isEmpty())
        return;
    // Pictures and PDFs are shown inside the app from _image_bytes; other kinds are handed to the
    // system by path, so `file` must exist on disk before this is called.
    const auto open = [&](const QString& file) {
        if (picture_extensions.contains(extension) || extension == "pdf")
            show_file(name, false);
        else
            Open_With_System::open(file);
    };

    // A file written by an earlier opening is used again. The recorded path is not enough, as the
    // file may have been removed since; in that case it is written anew below.
    if (!content.LocalFile.isEmpty() && QFileInfo::exists(content.LocalFile)) {
        _image_bytes = API_Security::Decode_Base64b(content.Documentdata).value_or(QByteArray());
        open(content.LocalFile);
        return;
    }

    const auto bytes = API_Security::Decode_Base64b(content.Documentdata);
    if (!bytes) {
        device().toasts().show(word("txt_Document_Damaged"));
        return;
    }
    _image_bytes = *bytes;
    const QString& data = device().folders().data;
    const QString file = document_file_path(data, content.Docinfoid, content.Ownerid, name);
    // The folder is made first, and if that fails the write is not tried. It has to be the "Docs"
    // folder that document_file_path uses: docinfoid 12, owner 345 and "Plan.PDF" give
    // "Docs/12_345.PDF".
    if (!make_private_folder(data + "/Docs") || !write_atomically(file, _image_bytes)) {
        log("cannot write " + file);
        device().toasts().show(word("txt_Document_Not_Written"));
        return;
    }
    open(file);
    DO_Attach_Document_Content stored = content;
    stored.LocalFile = file;
    try {
        // Recording the path only spares the next opening a new write, so a failure is logged and
        // the file already opened is left alone.
        DAO_Attach::Store_Document_Binary(stored);
    } catch (const std::exception& error) {
        log(QString("local file not recorded: ") + error.what());
    }
}
