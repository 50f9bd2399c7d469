/*
 * Downloads the content of one attachment directly and works out the file that it belongs in on
 * the device. Request_Document_Data asks with the attachment's own keys and puts those keys on the
 * answer, so local_file_of, given that content, arrives at the path that the attachment's keys
 * lead to.
 */
#include "modules/pending_jobs/attachments/attachment_content.h"

#include "core/data_tools.h"
#include "core/json/json_parser.h"
#include "core/json/writer.h"
#include "modules/pending_jobs/views/vdo_report_attach.h"
#include "net/server_config.h"
#include "net/transfer/web_access.h"
#include "platform/device.h"
#include "platform/files.h"

#include <QRegularExpression>

namespace {

/// A piece of a file name: no separator, no "..", nothing that a file system refuses.
QString safe_piece(QString piece) {
    static const QRegularExpression unsafe(R"([/\\:*?"<>|\x00-\x1f])");
    piece.remove(unsafe);
    // This comes after the removal, which can bring points together: "./." becomes "..". One pass
    // is not enough either, since "...." turns into ".." first and into "." on the next.
    while (piece.contains(".."))
        piece.replace("..", ".");
    return piece;
}

/// The extension as written in the name, with its point; empty when the name has none.
QString extension_of(const QString& name) {
    const QString base = name.section('/', -1).section('\\', -1);
    const qsizetype point = base.lastIndexOf('.');
    // "C:\docs\plan.v2.pdf" gives ".pdf". A point in first place, as in ".profile", starts a name
    // and not an extension, so it counts as none.
    return point <= 0 ? QString() : base.mid(point);
}

} // namespace

QString document_file_path(const QString& data_folder, const QString& docinfoid, const QString& owner_id,
                           const QString& name) {
    QString file = safe_piece(docinfoid + "_" + owner_id + extension_of(name));
    // A docinfoid of "..7" has become ".7" by now and ends as "7". The underscore between the two
    // ids stays, so the name cannot run out even when both are empty.
    while (file.startsWith('.'))
        file.remove(0, 1);
    return data_folder + "/Docs/" + file;
}

QString local_file_of(const DO_Attach_Document_Content& content) {
    const QString& data = device().folders().data;
    make_private_folder(data + "/Docs");
    return document_file_path(data, content.Docinfoid, content.Ownerid, content.Document);
}

void DAO_Attach::Request_Document_Data(const VDO_Report_Attach& doc,
                                       std::function<void(const DO_Attach_Document_Content&)> actionOK,
                                       std::function<void(const QString&)> actionERROR) {
    // The attachment is copied into the callback because the answer arrives after this function
    // has returned, when `doc` may be gone.
    const auto read = [asked = doc.to_document(), actionOK, actionERROR](const QByteArray& response) {
        // The answer is a list of which the first item is used. An empty list is reported as an
        // error, just like text that cannot be parsed.
        auto answer = JSON_Parser::From_Json<JSON_Parser::JSON_List_Parser<DO_Attach_Document_Content>>(response);
        if (!answer || answer->items.empty())
            return actionERROR("Failed parsing response to JSON: " + QString::fromUtf8(response));

        // The content must be filed under the attachment that was asked for, however Maximo spells these or leaves them
        // out.
        DO_Attach_Document_Content& content = answer->items.front();
        content.Ownerid = asked.Ownerid;
        content.Ownertable = asked.Ownertable;
        content.Docinfoid = asked.Docinfoid;
        content.Doctype = asked.Doctype;
        content.Document = asked.Filename;
        actionOK(content);
    };

    const QString url = Server_Config::url(Server_Config::ATTACH_DOWNLOAD_BINARY);
    const QByteArray body = Json::Object()
                                .add("owner_id", doc.ownerid)
                                .add("ownertable", doc.ownertable)
                                .add("docinfoid", doc.docinfoid)
                                .add("doctype", doc.doctype)
                                .text();
    WebAccess_2::Instance().Web_Request_Async(url, body, read, actionERROR,
                                              API_Security::Get_Headers(true, Data_Tools::Get_Module_From_Url(url)));
}
