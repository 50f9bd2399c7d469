#include "modules/operations/label/complete_pdf_to_print.h"

#include "core/app_config.h"
#include "modules/operations/label/label_pages.h"
#include "modules/operations/printer/file_access.h"
#include "platform/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QUuid>

#include <array>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>

/// The folder of one build, removed with the last `Label_Files` that names it.
struct Label_Folder {
    explicit Label_Folder(QString path_) : path(std::move(path_)) {}
    ~Label_Folder();
    Q_DISABLE_COPY_MOVE(Label_Folder)

    const QString path;
};

namespace {

/// The first of the candidate folders that is there.
QString label_folder() {
    const QStringList candidates = File_Access::SDPath_Candidates();
    const auto chosen =
        std::ranges::find_if(candidates, [](const QString& folder) { return QFileInfo(folder).isDir(); });
    return (chosen == candidates.end() ? candidates.last() : *chosen).chopped(1);
}

/// The builds' folders lie here, one for each build; what a stopped run left is removed by the next build.
const QString builds_folder = "Labels";

/// The folders of the builds whose files are still held, which the next build must not take for leftovers.
std::mutex folders_mutex;
std::set<QString> held_folders;

std::shared_ptr<const Label_Folder> new_build_folder() {
    const QDir builds(QDir(label_folder()).filePath(builds_folder));
    const QString path = builds.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const std::scoped_lock lock(folders_mutex);
    for (const QString& name : builds.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!held_folders.contains(builds.filePath(name)))
            QDir(builds.filePath(name)).removeRecursively();
    if (!make_private_folder(path))
        throw std::runtime_error("the folder " + path.toStdString() + " could not be made");
    held_folders.insert(path);
    return std::make_shared<const Label_Folder>(path);
}

/// A text box of the template's first page, in points from its lower-left corner. Its left edge is that of the
/// Spanish template or of the English one.
struct Text_Box {
    double llx_spanish, llx_other, lly, urx, ury;
};

constexpr std::array<Text_Box, 5> boxes{{
    {233, 207, 450, 750, 543}, // Agent_Name
    {255, 290, 350, 800, 445}, // Wind_Farm_And_Machine
    {270, 255, 250, 800, 348}, // Header_Name_And_Status
    {263, 257, 150, 800, 253}, // Step_Index_And_Header_Description
    {212, 190, 50, 800, 153},  // Print_Date
}};

QFont label_font() {
    QFont font("Helvetica");
    font.setStyleHint(QFont::Helvetica);
    font.setBold(true);
    font.setPointSizeF(40);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Line breaks break the line; other control characters would show as boxes.
QString printable(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        if (c == '\n' || c == '\r')
            result += QChar::LineSeparator;
        else if (c == '\t')
            result += ' ';
        else if (c.category() != QChar::Other_Control)
            result += c;
    }
    return result;
}

/// Lays a text out from the top of its box, each line as far below the last as the font is large, wrapping inside
/// the box; the lines that would reach below it are left out.
void draw_in_box(QPainter& painter, const QString& text, const QRectF& box) {
    const QFont font = painter.font();
    const double leading = font.pointSizeF();
    const double descent = QFontMetricsF(font, painter.device()).descent();
    QTextLayout layout(printable(text), font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    for (double baseline = leading; baseline + descent <= box.height(); baseline += leading) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, baseline - line.ascent()));
    }
    layout.endLayout();
    painter.save();
    painter.setClipRect(box);
    layout.draw(&painter, box.topLeft());
    painter.restore();
}

/// A page of the template's size with nothing but the five texts, in memory.
std::string overlay(const PDF_Print& texts, bool spanish, const Label_Pages::Box& page) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QSizeF(page.width(), page.height()), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(72); // a unit of the painter is a point
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("the texts of the label could not be drawn");
        painter.setPen(Qt::black);
        painter.setFont(label_font());
        const std::array<const QString*, 5> in_order{&texts.Agent_Name, &texts.Wind_Farm_And_Machine,
                                                     &texts.Header_Name_And_Status,
                                                     &texts.Step_Index_And_Header_Description, &texts.Print_Date};
        for (size_t n = 0; n < boxes.size(); ++n) {
            const Text_Box& box = boxes[n];
            const double llx = spanish ? box.llx_spanish : box.llx_other;
            // The painter's origin is the page's upper-left corner.
            draw_in_box(painter, *in_order[n], QRectF(llx, page.height() - box.ury, box.urx - llx, box.ury - box.lly));
        }
        painter.end();
    }
    return pdf.data().toStdString();
}

std::string local_path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

Label_Folder::~Label_Folder() {
    QDir(path).removeRecursively();
    const std::scoped_lock lock(folders_mutex);
    held_folders.erase(path);
}

namespace Complete_PDF_To_Print {

Label_Files Complete_PDF_ToPrint(const PDF_Print& pdf_print, int number_copies, const QString& language) {
    const bool spanish = language == App_Config::Language_es_ES;
    Label_Files files;
    const File_Access::Label_File label = File_Access::Get_File(spanish ? "EtiquetaV2.pdf" : "EtiquetaV2_EN.pdf");
    files.oldFile = label.path;
    try {
        if (number_copies < 1)
            throw std::runtime_error("a label of no copy was asked for");
        if (!label.bytes)
            throw std::runtime_error("the label template " + files.oldFile.toStdString() + " is missing");
        files.folder_ = new_build_folder();
        const QDir folder(files.folder_->path);
        files.newFile = folder.filePath("EtiquetaModif.pdf");
        files.resizedFile = folder.filePath("EtiquetaResized.pdf");
        files.conFile = folder.filePath("EtiquetaConcat.pdf");

        // Drawn from the bytes that were compared with the packaged ones, whatever the card holds by now.
        const QString template_copy = folder.filePath("Plantilla.pdf");
        if (!write_atomically(template_copy, *label.bytes))
            throw std::runtime_error("the label template could not be copied to " + template_copy.toStdString());
        const std::string template_path = local_path(template_copy);
        const std::string texts_page = overlay(pdf_print, spanish, Label_Pages::first_page(template_path));
        Label_Pages::Collection copies_of_label;
        for (int copy = 0; copy < number_copies; ++copy) {
            Label_Pages::stamp(template_path, texts_page, local_path(files.newFile));
            Label_Pages::turn_and_lay(local_path(files.newFile), local_path(files.resizedFile),
                                      {0, 0, Complete_PDF_To_Print::page_width, Complete_PDF_To_Print::page_height}, 0,
                                      150);
            copies_of_label.append_pages_of(local_path(files.resizedFile));
        }
        copies_of_label.write(local_path(files.conFile));
    } catch (const std::exception& failure) {
        files.error = QString::fromStdString(failure.what());
        files.newFile = files.resizedFile = files.conFile = QString();
        files.folder_.reset();
        qWarning().noquote() << "The lock-out label was not built:" << files.error;
    }
    return files;
}

void Build_Printer_Label(const PDF_Print& pdf_print, int number_copies) {
    const Label_Files files = Complete_PDF_ToPrint(pdf_print, number_copies);
    if (!files.built())
        throw std::runtime_error(files.error.toStdString());
    const QDir folder(label_folder());
    for (const QString& built : {files.newFile, files.conFile, files.resizedFile}) {
        // A rename on one disk replaces the file whole: the printer never reads half a label.
        std::error_code failure;
        std::filesystem::rename(local_path(built), local_path(folder.filePath(QFileInfo(built).fileName())), failure);
        if (failure)
            throw std::runtime_error("the label could not be put in " + folder.path().toStdString() + ": " +
                                     failure.message());
    }
}

QStringList printed_label_files() {
    const QDir folder(label_folder());
    return {folder.filePath("EtiquetaModif.pdf"), folder.filePath("EtiquetaResized.pdf"),
            folder.filePath("EtiquetaConcat.pdf")};
}

} // namespace Complete_PDF_To_Print
