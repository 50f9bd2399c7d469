#include "modules/pending_jobs/attachments/attachment_content.h"

#include "core/data_tools.h"
#include "core/json/json_parser.h"
#include "core/json/writer.h"
#include "modules/pending_jobs/views/vdo_report_attach.h"
#include "net/server_config.h"
#include "net/transfer/web_access.h"
#include "platform/device.h"

#include <QDir>
#include <QRegularExpression>

QString local_file_of(const DO_Attach_Document_Content& content) {
    const qsizetype dot = content.Document.lastIndexOf('.');
    QString name = content.Docinfoid + '_' + content.Ownerid + (dot < 0 ? QString() : content.Document.mid(dot));
    name.remove(QRegularExpression(R"([/\\\x00])")).remove("..");

    const QString folder = device().folders().in_data("Docs");
    QDir().mkpath(folder);
    return folder + '/' + name;
}

void DAO_Attach::Request_Document_Data(const VDO_Report_Attach& doc,
                                       std::function<void(const DO_Attach_Document_Content&)> actionOK,
                                       std::function<void(const QString&)> actionERROR) {
    const auto read = [asked = doc.to_document(), actionOK, actionERROR](const QByteArray& response) {
        auto answer = JSON_Parser::From_Json<JSON_Parser::JSON_List_Parser<DO_Attach_Document_Content>>(response);
        if (!answer || answer->items.empty())
            return actionERROR("Failed parsing response to JSON: " + QString::fromUtf8(response));

        // The content must be filed under the attachment that was asked for, however Maximo spells these.
        DO_Attach_Document_Content& content = answer->items.front();
        content.Ownerid = asked.Ownerid;
        content.Ownertable = asked.Ownertable;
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
