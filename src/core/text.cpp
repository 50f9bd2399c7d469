#include "core/text.h"

#include "core/log.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMimeDatabase>

namespace Data_Tools {

QString RemoveTildes(const QString& text) {
    QString decomposed = text.normalized(QString::NormalizationForm_D);
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return decomposed.normalized(QString::NormalizationForm_C);
}

QString Substring_text(const QString& text, int number) {
    return text.size() > number ? text.left(number - 1) : text;
}

QString CheckTextLength(const QString& description, int maxLength) {
    const int limit = description.count(u'\n') > 2 ? 20 : maxLength;
    if (description.size() <= limit)
        return description;
    return description.left(limit) + "<color=#FF0000> [...] </color>";
}

QString Get_Complete_Wororder_Format_Date(const QString& workorder) {
    return workorder.rightJustified(10, u'0');
}

QString GetMimeType(const QString& extension) {
    // What the back end expects for the usual attachments, whatever the device's own database says.
    static const QHash<QString, QString> mappings{
        {".7z", "application/x-7z-compressed"},
        {".bmp", "image/bmp"},
        {".csv", "text/csv"},
        {".doc", "application/msword"},
        {".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {".eml", "message/rfc822"},
        {".gif", "image/gif"},
        {".html", "text/html"},
        {".jpeg", "image/jpeg"},
        {".jpg", "image/jpeg"},
        {".json", "application/json"},
        {".mp3", "audio/mpeg"},
        {".mp4", "video/mp4"},
        {".pdf", "application/pdf"},
        {".png", "image/png"},
        {".tif", "image/tiff"},
        {".tiff", "image/tiff"},
        {".txt", "text/plain"},
        {".xls", "application/vnd.ms-excel"},
        {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {".xml", "text/xml"},
        {".z", "application/x-compress"},
        {".zip", "application/x-zip-compressed"},
    };
    if (extension.isNull())
        report_error("GetMimeType: no extension was given");

    const QString dotted = (extension.startsWith(u'.') ? extension : "." + extension).toLower();
    if (const auto known = mappings.constFind(dotted); known != mappings.cend())
        return *known;
    return QMimeDatabase().mimeTypeForFile("file" + dotted, QMimeDatabase::MatchExtension).name();
}

QString GetMd5Hash(QByteArrayView input) {
    return QCryptographicHash::hash(input, QCryptographicHash::Md5).toHex();
}

QString GetMd5Hash(QStringView input) {
    return GetMd5Hash(input.toUtf8());
}

bool VerifyMd5Hash(const QString& input, const QString& hash) {
    return GetMd5Hash(input).compare(hash, Qt::CaseInsensitive) == 0;
}

} // namespace Data_Tools
