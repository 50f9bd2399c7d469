/*
 * Draws one request as a PDF by painting text, boxes and images at computed positions.
 * `Create_Pdf` decodes the photo, opens the file and sets up the writer, then feeds a `Report`
 * piece by piece in reading order. `Report` keeps a single cursor, `y_`, which each piece moves
 * down; `row` and `picture` turn the page when the space left is too small. The constructor opens
 * the first page and the destructor numbers the last one, so the report must end before its writer
 * and file do.
 */
#include "modules/support/report/pdf_sat_generator.h"

#include "core/app_config.h"
#include "core/date_time.h"
#include "core/words.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>

namespace {

// All in points, on an A4 page.
constexpr double page_width = 595.0;
constexpr double page_height = 842.0;
constexpr double margin = 30.0;
constexpr double content_width = page_width - 2 * margin;
// The lowest point that rows and pictures may reach, 842 - 30 = 812; the page number is drawn
// below it.
constexpr double bottom = page_height - margin;
constexpr double padding = 5.0;
constexpr double bottom_padding = 15.0;
constexpr double minimum_cell = 15.0;

const QColor red = App_Config::Color_Rojo;
const QColor black = App_Config::Color_Negro;
const QColor white = App_Config::Color_Blanco;
const QColor grey = App_Config::Color_Gris_Blanco;

// The style hint lets Qt pick a similar sans-serif face where Helvetica is not installed.
QFont font(bool bold, double size) {
    QFont chosen("Helvetica");
    chosen.setStyleHint(QFont::Helvetica);
    chosen.setBold(bold);
    chosen.setPointSizeF(size);
    return chosen;
}

struct Cell_Style {
    QFont font;
    QColor background;
    bool border = true;
};

// Both styles leave `border` out and so keep its default, true; the title and the "SAT" block turn
// it off.
const Cell_Style label_style{font(true, 11), grey};
const Cell_Style value_style{font(false, 10), white};

/// The lines of a text at a width.
std::vector<QString> lines_of(const QString& text, const QFont& font, double width, QPaintDevice* device) {
    std::vector<QString> lines;
    for (const QString& paragraph : text.split('\n')) {
        // Measured against the painter's own device, so that lines break where the drawn text
        // really reaches the width.
        QTextLayout layout(paragraph, font, device);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line's start and length are read, since it decides
            // how much text the line takes.
            line.setLineWidth(width);
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines.push_back({});
    }
    return lines;
}

// Accepts both the standard and the URL-safe Base64 alphabet by mapping the second onto the first.
// Nothing is returned for text that is not Base64 or bytes that Qt cannot load as an image.
std::optional<QImage> picture_of(const QString& base64) {
    QByteArray text = base64.toLatin1();
    text.replace('-', '+').replace('_', '/');
    // By default Qt skips invalid characters, and a damaged text would decode to other bytes; here
    // it fails instead.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(*decoded))
        return std::nullopt;
    return image;
}

/// Lays the report out from the top of each page down, starting a page where the next piece does not fit.
class Report {
public:
    // Painting begins here, so the writer's page size, margins and resolution must be set before.
    Report(QPdfWriter& writer, QImage logo) : painter_(&writer), writer_(writer), logo_(std::move(logo)) {
        start_page();
    }

    // The last page is never closed by `new_page`, so its number is drawn here, while the painter
    // is still active.
    ~Report() {
        end_page();
        painter_.end();
    }

    void title(const QString& text) {
        row({{text, {font(true, 12), white, false}, 1}});
        y_ += 5;
        painter_.fillRect(QRectF(margin, y_, content_width, 2), red);
        y_ += 2;
    }

    struct Cell {
        QString text;
        Cell_Style style;
        // A weight relative to the row's other cells; the shares need not add up to 1.
        double share;
    };

    /// One row of a table whose columns take these shares of the width. A row too tall for the page goes on over
    /// the next ones, line by line.
    void row(const std::vector<Cell>& cells) {
        double shares = 0;
        for (const Cell& cell : cells)
            shares += cell.share;
        std::vector<std::vector<QString>> lines;
        std::vector<double> widths;
        size_t most = 0;
        for (const Cell& cell : cells) {
            // With shares 1 and 3 the 535 points split into 133.75 and 401.25.
            widths.push_back(content_width * cell.share / shares);
            lines.push_back(lines_of(cell.text, cell.style.font, widths.back() - 2 * padding, painter_.device()));
            most = std::max(most, lines.back().size());
        }
        // The tallest font of the row sets the height for every column, so that all of them break
        // after the same number of lines.
        double line_height = 0;
        for (const Cell& cell : cells)
            line_height = std::max(line_height, QFontMetricsF(cell.style.font, painter_.device()).lineSpacing());
        // An empty row still has one line.
        const size_t total_lines = std::max<size_t>(most, 1);
        // `first` is the next line to draw. It advances only after drawing, so a page change goes
        // round again with the same lines.
        for (size_t first = 0; first < total_lines;) {
            // At `y_` = 700 the room is 812 - 700 - 5 - 15 = 92 points, which takes seven lines of
            // 12 points.
            const double room = bottom - y_ - padding - bottom_padding;
            const size_t fitting = room < line_height ? 0 : size_t(room / line_height);
            // At the top of a page another page would offer no more room, so the row is drawn
            // there anyway; without this test the loop might not end. It also keeps the heading
            // row in `start_page` from starting a page itself.
            if (fitting == 0 && y_ > content_top_) {
                new_page();
                continue;
            }
            // At least one line is taken, so that each drawn piece makes progress, and no more
            // than remain.
            const size_t count = std::clamp<size_t>(fitting, 1, total_lines - first);
            const double cell_height = std::max(minimum_cell, padding + count * line_height + bottom_padding);
            double x = margin;
            for (size_t column = 0; column < cells.size(); ++column) {
                draw_cell(QRectF(x, y_, widths[column], cell_height), cells[column].style, lines[column], first, count);
                x += widths[column];
            }
            y_ += cell_height;
            first += count;
        }
    }

    // May pass the bottom of the page; the next row or picture then moves to a new one.
    void space(double points) { y_ += points; }

    // Scales the image to the height, keeping its proportions, and shrinks it further if it is
    // then too wide. An image of 2000 x 200 at height 100 would be 1000 wide, so it is scaled by
    // 0.535 to 535 x 53.5. It is centred and never split between pages.
    void picture(const QImage& image, double height) {
        const double width = image.width() * height / std::max(1, image.height());
        const double scale = width > content_width ? content_width / width : 1;
        if (y_ + height * scale > bottom)
            new_page();
        painter_.drawImage(QRectF(margin + (content_width - width * scale) / 2, y_, width * scale, height * scale),
                           image);
        y_ += height * scale;
    }

private:
    void draw_cell(const QRectF& area, const Cell_Style& style, const std::vector<QString>& lines, size_t first,
                   size_t count) {
        // The background goes first, as it would cover the border and the text.
        painter_.fillRect(area, style.background);
        if (style.border) {
            painter_.setPen(QPen(black, 0.5));
            painter_.drawRect(area);
        }
        painter_.setPen(black);
        painter_.setFont(style.font);
        const QFontMetricsF metrics(style.font, painter_.device());
        // `drawText` takes the baseline, not the top of the letters, hence the ascent.
        double baseline = area.top() + padding + metrics.ascent();
        // A column with fewer lines than the tallest stops early, and its cell stays blank below.
        for (size_t line = first; line < std::min(lines.size(), first + count); ++line) {
            painter_.drawText(QPointF(area.left() + padding, baseline), lines[line]);
            baseline += metrics.lineSpacing();
        }
    }

    void start_page() {
        ++page_;
        y_ = margin;
        row({{"SAT", {font(true, 24), white, false}, 1}});
        if (!logo_.isNull())
            picture(logo_, 50);
        painter_.fillRect(QRectF(margin, y_, content_width, 3), red);
        y_ += 3 + 10;
        // Where the content starts under the heading; `row` compares with it to know whether the
        // page is still empty.
        content_top_ = y_;
    }

    // Right-aligned to the margin, in the strip under `bottom` that the content leaves free.
    void end_page() {
        painter_.setFont(font(false, 12));
        painter_.setPen(black);
        const QString number = QString::number(page_);
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        painter_.drawText(QPointF(page_width - margin - metrics.horizontalAdvance(number), page_height - 10), number);
    }

    void new_page() {
        // The number must be drawn before `newPage`, after which the painter draws on the next
        // page.
        end_page();
        writer_.newPage();
        start_page();
    }

    QPainter painter_;
    QPdfWriter& writer_;
    QImage logo_;
    int page_ = 0;
    double y_ = margin;
    double content_top_ = margin;
};

// A date that does not parse, an empty one included, gives an empty cell instead of failing the
// report.
QString local_date(const QString& utc) {
    const auto date = Date_Time::parse(utc, "yyyy-MM-dd HH:mm:ss.fff");
    return date ? date->to_local().to_string("dd/MM/yyyy HH:mm") : QString();
}

} // namespace

namespace Pdf_SAT_Generator {

bool Create_Pdf(const DO_SAT& request, const std::optional<DO_SAT_Document>& photo, const QString& path,
                const SAT_Report_Texts& texts) {
    std::optional<QImage> picture;
    // Decoded before the file is opened, because opening truncates it: a bad photo leaves an
    // earlier report at this path untouched.
    if (photo && !photo->Binary.isEmpty()) {
        picture = picture_of(photo->Binary);
        if (!picture)
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    {
        // The block ends the report and then the writer, which completes the PDF, before the
        // file's error is read.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        // At 72 dots per inch one painter unit is one point, which the layout constants rely on;
        // zero margins put the origin at the corner of the sheet.
        writer.setResolution(72);
        writer.setTitle("SAT " + request.Report_id);
        Report report(writer, QImage(App_Config::rutaLogo()));

        report.title(request.Title);
        report.space(15);
        // Taken two at a time, each two making a row of four cells, so the number of entries must
        // stay even.
        const std::pair<const char*, QString> pairs[] = {
            {"plh_Usuario", request.User_uid},
            {"txt_Fecha_OC", local_date(request.Date)},
            {"txt_Parque", texts.wind_farm},
            {"txt_Maquina", texts.turbine},
            {"txt_Tecnologia", texts.technology},
            {"txt_Conjunto", texts.system},
            {"txt_Subconjunto", texts.subsystem},
            {"txt_Afecta_Seguridad", texts.safety},
            {"txt_Maquina_Parada", texts.machine_stopped},
            {"txt_Importancia", texts.urgency},
            {"txt_Tecnico", request.Technician},
            {"txt_Telefono", request.Phone},
        };
        for (size_t pair = 0; pair < std::size(pairs); pair += 2)
            report.row({{word(pairs[pair].first), label_style, 1},
                        {pairs[pair].second, value_style, 1},
                        {word(pairs[pair + 1].first), label_style, 1},
                        {pairs[pair + 1].second, value_style, 1}});
        // Shares 1 and 3 line the comments up with the four equal columns above.
        report.row({{word("txt_Comentarios_SAT"), label_style, 1}, {request.Notes, value_style, 3}});
        if (picture) {
            report.space(10);
            report.picture(*picture, 100);
        }
    }
    return file.error() == QFile::NoError;
}

} // namespace Pdf_SAT_Generator
