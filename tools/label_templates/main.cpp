// Draws the two lock-out label templates that the application packages:
//
//     build/dev/bin/torvale-label-templates src/modules/operations/label/templates
//
// The application stamps five texts into boxes of their first page, so the layout below keeps those boxes free:
// each row's title ends just left of where the application starts its text, which differs between the languages.

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <array>
#include <cstdio>

namespace {

constexpr double width = 842;
constexpr double height = 595;

struct Row {
    double llx; ///< where the application's text begins
    double ury; ///< the top of its box
    QString title;
};

struct Language {
    QString file;
    QString warning;
    QString footer;
    std::array<Row, 5> rows;
};

const std::array<Language, 2> languages{{
    {"EtiquetaV2.pdf",
     "PELIGRO · NO OPERAR",
     "Equipo bloqueado. Solo quien colocó esta etiqueta puede retirarla.",
     {{{233, 543, "Técnico:"},
       {255, 445, "Ubicación:"},
       {270, 348, "Operación:"},
       {263, 253, "Tarea:"},
       {212, 153, "Fecha:"}}}},
    {"EtiquetaV2_EN.pdf",
     "DANGER · DO NOT OPERATE",
     "Equipment locked out. Only the person who placed this label may remove it.",
     {{{207, 543, "Technician:"},
       {290, 445, "Location:"},
       {255, 348, "Operation:"},
       {257, 253, "Task:"},
       {190, 153, "Date:"}}}},
}};

QFont helvetica(double size, bool bold) {
    QFont font("Helvetica");
    font.setStyleHint(QFont::Helvetica);
    font.setBold(bold);
    font.setPointSizeF(size);
    return font;
}

/// A closed padlock, its body's lower-left corner at `at`.
void padlock(QPainter& painter, QPointF at, double size, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, size * 0.14, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    const double left = at.x() + size * 0.22, right = at.x() + size * 0.78, top = at.y() - size * 1.05;
    shackle.moveTo(left, at.y() - size * 0.55);
    shackle.lineTo(left, top + size * 0.28);
    shackle.arcTo(QRectF(left, top, right - left, size * 0.56), 180, -180);
    shackle.lineTo(right, at.y() - size * 0.55);
    painter.drawPath(shackle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(at.x(), at.y() - size * 0.6, size, size * 0.6), size * 0.08, size * 0.08);
    painter.restore();
}

bool draw(const Language& language, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(72);
    writer.setTitle(language.file);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QColor red(200, 16, 30);
    const QColor grey(150, 150, 150);
    // In the painter's units the origin is the upper-left corner; the boxes are given from the lower-left one.
    const auto from_top = [](double y) { return height - y; };

    painter.setPen(QPen(Qt::black, 4));
    painter.drawRect(QRectF(6, 6, width - 12, height - 12));

    const QRectF band(8, 8, width - 16, from_top(549) - 8);
    painter.fillRect(band, red);
    padlock(painter, QPointF(28, band.bottom() - 6), 24, Qt::white);
    padlock(painter, QPointF(width - 52, band.bottom() - 6), 24, Qt::white);
    painter.setPen(Qt::white);
    painter.setFont(helvetica(26, true));
    painter.drawText(band, Qt::AlignCenter, language.warning);

    painter.setFont(helvetica(24, true));
    for (size_t n = 0; n < language.rows.size(); ++n) {
        const Row& row = language.rows[n];
        painter.setPen(Qt::black);
        // Ending short of the row's text, on the baseline of its first line, which lies as far below the top of
        // the box as the text is large.
        const double advance = QFontMetricsF(painter.font()).horizontalAdvance(row.title);
        painter.drawText(QPointF(row.llx - 12 - advance, from_top(row.ury) + 40), row.title);
        if (n > 0) {
            painter.setPen(QPen(grey, 1));
            painter.drawLine(QPointF(16, from_top(row.ury + 1.5)), QPointF(width - 16, from_top(row.ury + 1.5)));
        }
    }
    painter.setPen(QPen(grey, 1));
    painter.drawLine(QPointF(16, from_top(48)), QPointF(width - 16, from_top(48)));

    painter.setPen(Qt::black);
    painter.setFont(helvetica(14, false));
    painter.drawText(QRectF(16, from_top(46), width - 32, 36), Qt::AlignCenter, language.footer);
    return painter.end();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvale-label-templates FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const Language& language : languages)
        if (!draw(language, folder.filePath(language.file))) {
            std::fprintf(stderr, "%s could not be written\n", qPrintable(folder.filePath(language.file)));
            return 1;
        }
    return 0;
}
