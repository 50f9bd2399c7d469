/*
 * Makes PDFs of one support request and reads them back with Qt's PDF module to check what a
 * reader would see. The fixture fills the request and the texts; a test then changes the few
 * fields it is about, passes a photo, an empty document or none, and calls the generator with a
 * path in the device's data folder. The outcome is judged by the returned flag together with the
 * file: its page count, its extracted text or its absence.
 */
#include "core/words.h"
#include "modules/support/module.h"
#include "modules/support/report/pdf_sat_generator.h"
#include "support/db/test_database.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <QRegularExpression>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct SAT_Report : Database_Test {
    SAT_Report() : Database_Test({install_support}) {
        device.clock().set_zone(QTimeZone("Europe/Madrid")); // two hours ahead of UTC in May
        request.Report_id = "1234";
        request.Title = "Ruido en la multiplicadora";
        request.User_uid = "lferrer";
        request.Date = "2024-05-23 08:15:00.000";
        request.Technician = "Lucía Ferrer";
        request.Phone = "600 123 456";
    }

    // Paints a small picture and passes it through JPEG in memory, so no image file is needed. The
    // text uses the URL alphabet of Base64, with - and _ where the plain one has + and /.
    static DO_SAT_Document photo() {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        image.save(&jpeg, "JPG");
        DO_SAT_Document document;
        document.Binary = QString::fromLatin1(jpeg.data().toBase64(QByteArray::Base64UrlEncoding));
        return document;
    }

    QString path(const QString& name) const { return device.folders().in_data(name); }

    DO_SAT request;
    const SAT_Report_Texts texts{"Alto del Viento", "A-07", "Aura 90", "Multiplicadora",
                                 "Rodamientos",     "SI",   "NO",      "ALTA"};
};

TEST_F(SAT_Report, a_long_note_flows_onto_pages_that_each_have_the_block_and_a_number) {
    QStringList note;
    for (int line = 1; line <= 120; ++line)
        note << QString("Línea %1 de la descripción de la avería, con detalle de lo que se ha comprobado.").arg(line);
    request.Notes = note.join('\n');
    const QString file = path("report.pdf");

    ASSERT_TRUE(Pdf_SAT_Generator::Create_Pdf(request, photo(), file, texts));

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    ASSERT_GE(pdf.pageCount(), 3);
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 595, 1);
    const QDir pictures(PICTURES_FOLDER);
    pictures.mkpath(".");
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const QString text = pdf.getAllText(page).text();
        // Of what is drawn, only letters and digits are sure to come out in order.
        const QString drawn = QString(text).remove(QRegularExpression(R"([^\p{L}\p{N}])"));
        EXPECT_TRUE(drawn.startsWith("SAT")) << page;
        EXPECT_TRUE(drawn.endsWith(QString::number(page + 1))) << page;
        pdf.render(page, QSize(595, 842)).save(pictures.filePath(QString("sat-report-page%1.png").arg(page + 1)));
    }
    const QString first = pdf.getAllText(0).text().simplified();
    EXPECT_THAT(first.toStdString(), HasSubstr("Ruido en la multiplicadora"));
    // The stored 08:15 counts as UTC and is printed in the device's zone, so two hours are added:
    // 10:15, with the day first.
    EXPECT_THAT(first.toStdString(), HasSubstr("23/05/2024 10:15"));
    EXPECT_THAT(first.toStdString(), HasSubstr(word("txt_Maquina_Parada").toStdString()));
    const QString last = pdf.getAllText(pdf.pageCount() - 2).text() + pdf.getAllText(pdf.pageCount() - 1).text();
    EXPECT_TRUE(QString(last).remove(QRegularExpression(R"([^\p{L}\p{N}])")).contains("Línea120delades"));
}

TEST_F(SAT_Report, what_is_missing_is_left_out_and_a_photo_that_is_none_fails) {
    request.Date = "ayer";
    DO_SAT_Document empty;
    empty.Binary = "";
    ASSERT_TRUE(Pdf_SAT_Generator::Create_Pdf(request, empty, path("plain.pdf"), texts));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path("plain.pdf")), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);

    DO_SAT_Document broken;
    broken.Binary = "bm90IGEgcGljdHVyZQ==";
    EXPECT_FALSE(Pdf_SAT_Generator::Create_Pdf(request, broken, path("broken.pdf"), texts));
    // A refusal also has to leave no file behind, which could be taken for a finished report.
    EXPECT_FALSE(QFile::exists(path("broken.pdf")));
    // No photo is passed here, so what stops the generator is the folder, which the test has not
    // created.
    EXPECT_FALSE(Pdf_SAT_Generator::Create_Pdf(request, std::nullopt, path("no/such/folder/x.pdf"), texts));
}

} // namespace
