#include "core/text.h"

#include "core/log.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace {

// The extensions to which attachments owe a media type: the usual ones have it from the table in GetMimeType, the
// others from the system's database. Anything else is sent as plain bytes, as the back end expects.
bool has_media_type(const QString& dotted) {
    static const QSet<QString> extensions = [] {
        const QString names =
            "323 3g2 3gp 3gp2 3gpp 7z aa aac aaf aax ac3 aca accda accdb accdc accde accdr accdt accdw accft acx "
            "addin ade adobebridge adp adt adts afm ai aif aifc aiff air amc application art asa asax ascx asd "
            "asf ashx asi asm asmx aspx asr asx atom au avi axs bas bcpio bin bmp c cab caf calx cat cc cd cdda "
            "cdf cer chm class clp cmx cnf cod config contact coverage cpio cpp crd crl crt cs csdproj csh "
            "csproj css csv cur cxx dat datasource dbproj dcr def deploy der dgml dib dif dir disco dll "
            "dll.config dlm doc docm docx dot dotm dotx dsp dsw dtd dtsconfig dv dvi dwf dwp dxr eml emz eot eps "
            "etl etx evy exe exe.config fdf fif filters fla flr flv fsscript fsx generictest gif group gsm gtar "
            "gz h hdf hdml hhc hhk hhp hlp hpp hqx hta htc htm html htt hxa hxc hxd hxe hxf hxh hxi hxk hxq hxr "
            "hxs hxt hxv hxw hxx i ico ics idl ief iii inc inf inl ins ipa ipg ipproj ipsw iqy isp ite itlp itms "
            "itpc ivf jar java jck jcz jfif jnlp jpb jpe jpeg jpg js json jsx jsxbin latex library-ms lit "
            "loadtest lpk lsf lst lsx lzh m13 m14 m1v m2t m2ts m2v m3u m3u8 m4a m4b m4p m4r m4v mac mak man "
            "manifest map master mda mdb mde mdp me mfp mht mhtml mid midi mix mk mmf mno mny mod mov movie mp2 "
            "mp2v mp3 mp4 mp4v mpa mpe mpeg mpf mpg mpp mpv2 mqv ms msi mso mts mtx mvb mvc mxp nc nsc nws ocx "
            "oda odc odh odl odp ods odt one onea onepkg onetmp onetoc onetoc2 orderedtest osdx p10 p12 p7b p7c "
            "p7m p7r p7s pbm pcast pct pcx pcz pdf pfb pfm pfx pgm pic pict pkgdef pkgundef pko pls pma pmc pml "
            "pmr pmw png pnm pnt pntg pnz pot potm potx ppa ppam ppm pps ppsm ppsx ppt pptm pptx prf prm prx ps "
            "psc1 psd psess psm psp pub pwz qht qhtm qt qti qtif qtl qxd ra ram rar ras rat rc rc2 rct rdlc resx "
            "rf rgb rgs rm rmi rmp roff rpm rqy rtf rtx ruleset s safariextz scd sct sd2 sdp sea "
            "searchconnector-ms setpay setreg settings sgimb sgml sh shar shtml sit sitemap skin sldm sldx slk "
            "sln slupkg-ms smd smi smx smz snd snippet snp sol sor spc spl src srf ssisdeploymentmanifest ssm "
            "sst stl sv4cpio sv4crc svc swf t tar tcl testrunconfig testsettings tex texi texinfo tgz thmx thn "
            "tif tiff tlh tli toc tr trm trx ts tsv ttf tts txt u32 uls user ustar vb vbdproj vbk vbproj vbs vcf "
            "vcproj vcs vcxproj vddproj vdp vdproj vdx vml vscontent vsct vsd vsi vsix vsixlangpack vsixmanifest "
            "vsmdi vspscc vss vsscc vssettings vssscc vst vstemplate vsto vsw vsx vtx wav wave wax wbk wbmp wcm "
            "wdb wdp webarchive webtest wiq wiz wks wlmp wlpginstall wlpginstall3 wm wma wmd wmf wml wmlc wmls "
            "wmlsc wmp wmv wmx wmz wpl wps wri wrl wrz wsc wsdl wvx x xaf xaml xap xbap xbm xdr xht xhtml xla "
            "xlam xlc xld xlk xll xlm xls xlsb xlsm xlsx xlt xltm xltx xlw xml xmta xof xoml xpm xps xrm-ms xsc "
            "xsd xsf xsl xslt xsn xss xtp xwd z zip ";
        QSet<QString> dotted_names;
        for (const QString& name : names.split(u' ', Qt::SkipEmptyParts))
            dotted_names.insert('.' + name);
        return dotted_names;
    }();
    return extensions.contains(dotted);
}

} // namespace

namespace Data_Tools {

QString From_Utf8(QByteArrayView utf8) {
    if (!utf8.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8);
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(utf8);
}

QString RemoveTildes(const QString& text) {
    QString decomposed = text.normalized(QString::NormalizationForm_D);
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return decomposed.normalized(QString::NormalizationForm_C);
}

QString left_whole(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    if (length <= 0)
        return text.left(0);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(length);
    const qsizetype end = characters.isAtBoundary() ? length : characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(end, 0));
}

QString without_last_character(const QString& text) {
    if (text.isEmpty())
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    return text.left(std::max<qsizetype>(characters.toPreviousBoundary(), 0));
}

QString Substring_text(const QString& text, int number) {
    return text.size() > number ? left_whole(text, number - 1) : text;
}

QString CheckTextLength(const QString& description, int maxLength) {
    if (description.isNull())
        return {};
    const int limit = description.count(u'\n') > 2 ? 20 : maxLength;
    if (description.size() <= limit)
        return Markup::literal(description);
    return Markup::literal(left_whole(description, limit)) + "<color=#FF0000> [...] </color>";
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
    if (!has_media_type(dotted))
        return "application/octet-stream";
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

QString Markup::literal(QString text) {
    return text.replace('<', literal_bracket);
}

namespace Html {

QString escaped(QStringView text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        case u'\'': out += u"&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace Html
