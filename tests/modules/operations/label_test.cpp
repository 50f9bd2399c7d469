/*
 * Builds lockout labels from PDF templates and opens the results with Qt's PDF classes to check
 * their text, its position and the drawn pages. Complete_PDF_ToPrint puts the files of a build in
 * a folder under "Labels" that lives as long as the returned Label_Files, so a test holds on to
 * that object while it needs the paths. Build_Printer_Label leaves its results under fixed names
 * in the data folder instead, and File_Access supplies the template that the labels are drawn on.
 * The fixture's device provides the folders, and tests provoke failures by putting a folder where
 * a file is due.
 */
#include "modules/operations/label/complete_pdf_to_print.h"
#include "modules/operations/printer/file_access.h"
#include "support/device/captured_errors.h"
#include "support/device/test_device.h"

#include "support/device/captured_errors.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <QPdfDocument>
#include <QPdfSelection>

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

using Complete_PDF_To_Print::Complete_PDF_ToPrint;

namespace {

// Sample texts for one label. The "(3/12)" identifies it when another label with "(12/12)" is
// built beside it, and neither mark is contained in the other. The farm and machine are three
// blanks apart, so a search needs either the same three or text passed through simplified().
PDF_Print step_three() {
    return {.Agent_Name = "Ferrer, Lucía (LFERRER)",
            .Wind_Farm_And_Machine = "Alto del Viento   A-07",
            .Header_Name_And_Status = "Cambio de multiplicadora: En descargo",
            .Step_Index_And_Header_Description = "Sustitución del rodamiento (3/12)",
            .Print_Date = "23/05/2024 10:15:02"};
}

// A label file opened for inspection. A file that does not load is reported with its path, but the
// test goes on, since a constructor cannot use the ASSERT macros, which return from the function.
struct Pdf {
    explicit Pdf(const QString& path) { EXPECT_EQ(document.load(path), QPdfDocument::Error::None) << path; }

    int pages() const { return document.pageCount(); }
    QString text(int page = 0) const { return document.getAllText(page).text(); }
    // Drawn at about one pixel per point, so two equal pictures mean pages that look the same at
    // that size.
    QImage picture(int page = 0) const { return document.render(page, QSize(595, 1026)); }

    /// Where a text that is on the page is drawn, in points from the upper-left corner.
    QRectF bounds(const QString& drawn, int page = 0) const {
        // Takes the first place where the text occurs. Text that is not on the page gives a null
        // rectangle, which a caller should check for before it reads the edges.
        const auto at = int(text(page).indexOf(drawn));
        if (at < 0)
            return {};
        return document.getSelectionAtIndex(page, at, int(drawn.size())).boundingRectangle();
    }

    // Mutable because Qt declares rendering and text extraction as non-const, while the helpers
    // that call them are const.
    mutable QPdfDocument document;
};

// Keeps a picture, at twice the size of those that are compared, for a person to look at. No check
// reads it back.
void save_picture(const Pdf& label, const QString& name) {
    const QDir pictures(PICTURES_FOLDER);
    pictures.mkpath(".");
    label.document.render(0, QSize(1190, 2052)).save(pictures.filePath(name + ".png"));
}

// GoogleTest creates the fixture anew for each test, so each one starts with its own Test_Device,
// and a template blocked or replaced in one test is not carried over through this object.
struct Lockout_Label : testing::Test {
    QString in_folder(const QString& name) const { return QDir(device.folders().data).filePath(name); }

    /// A folder where the file should be, so that nothing can be written there.
    static void block(const QString& path) {
        // The file has to go first, since a folder cannot be created under a name that a file
        // holds. It may also be absent, so the result is not checked.
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(path));
    }

    /// The folders that builds have left.
    QStringList builds() const { return QDir(in_folder("Labels")).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    Test_Device device;
};

TEST_F(Lockout_Label, three_copies_give_three_identical_printer_pages_and_one_page_in_each_other_file) {
    // The number of copies shows only in conFile, which has one page per copy. The resized and the
    // new file keep a single page each.
    const Label_Files files = Complete_PDF_ToPrint(step_three(), 3, "es_ES");
    ASSERT_TRUE(files.built()) << files.error;

    const Pdf all(files.conFile);
    ASSERT_EQ(all.pages(), 3);
    for (int page = 0; page < 3; ++page) {
        EXPECT_DOUBLE_EQ(all.document.pagePointSize(page).width(), 595.25);
        EXPECT_DOUBLE_EQ(all.document.pagePointSize(page).height(), 1026);
        EXPECT_EQ(all.picture(page), all.picture(0)) << page;
    }
    const Pdf label(files.resizedFile);
    EXPECT_EQ(label.pages(), 1);
    EXPECT_EQ(label.picture(), all.picture(0));
    EXPECT_EQ(Pdf(files.newFile).pages(), 1);
    // The extracted text is simplified first, so the three blanks before "A-07" count as one.
    for (const QString& text : {"Ferrer, Lucía (LFERRER)", "Alto del Viento A-07", "Sustitución del rodamiento"})
        EXPECT_TRUE(label.text().simplified().contains(text)) << text.toStdString();
    // Drawn in Helvetica's metrics.
    QFile resized(files.resizedFile);
    ASSERT_TRUE(resized.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the file, so the font's name has to appear there uncompressed.
    EXPECT_TRUE(resized.readAll().contains("NimbusSans-Bold"));
}

/// The texts of each language start at their own left edges in the template, which the turn takes down the page.
TEST_F(Lockout_Label, each_language_has_its_template_and_the_left_edges_of_its_boxes) {
    // The five edges follow the order of first_words and tops: one index means the same box in all
    // three arrays.
    struct Case {
        QString language, template_file;
        std::array<double, 5> left_edges;
    };
    // The first word of each text, and the top of its box.
    const std::array<QString, 5> first_words{"Ferrer,", "Alto", "Cambio", "Sustitución", "23/05/2024"};
    const std::array<double, 5> tops{543, 445, 348, 253, 153};
    for (const Case& language : {Case{"es_ES", "EtiquetaV2.pdf", {233, 255, 270, 263, 212}},
                                 Case{"en_US", "EtiquetaV2_EN.pdf", {207, 290, 255, 257, 190}}}) {
        SCOPED_TRACE(language.language.toStdString());
        const Label_Files files = Complete_PDF_ToPrint(step_three(), 1, language.language);
        ASSERT_TRUE(files.built()) << files.error;
        EXPECT_EQ(files.oldFile, in_folder(language.template_file));
        const Pdf label(files.resizedFile);
        save_picture(label, "lockout-label-" + language.language);

        // Measured on the template that this build used, since the width decides how far the
        // turned texts are shifted down the page.
        const QSizeF template_page = Pdf(files.oldFile).document.pagePointSize(0);
        // A point x, y of the template lands at y, x + shift from the printer page's upper-left corner.
        const double shift = Complete_PDF_To_Print::page_height - 150 - template_page.width();
        for (size_t box = 0; box < first_words.size(); ++box) {
            const QRectF drawn = label.bounds(first_words[box]);
            // Stops here when the word is missing, because the edges of a null rectangle would
            // only give misleading distances below.
            ASSERT_FALSE(drawn.isNull()) << first_words[box].toStdString();
            EXPECT_NEAR(drawn.top(), language.left_edges[box] + shift, 4) << box;
            // On the first line, whose baseline lies as far below the top of the box as the font is large; each
            // first word starts with a capital or a digit, and only the comma reaches below the baseline.
            const double baseline = tops[box] - 40;
            EXPECT_NEAR(drawn.right(), baseline + 29, 2) << box;
            EXPECT_GT(drawn.left(), baseline - 10) << box;
            EXPECT_LT(drawn.left(), baseline + 1) << box;
        }
    }
}

TEST_F(Lockout_Label, a_text_too_long_for_its_box_is_cut_at_the_box_and_moves_no_other) {
    const Pdf plain(Complete_PDF_ToPrint(step_three(), 1, "es_ES").resizedFile);
    // Where the next text stands on an ordinary label. If the long text pushed it along, this
    // rectangle would change.
    const QRectF farm = plain.bounds("Alto del Viento   A-07");
    // Two ways to be too long: many words that can wrap, whose last one, "Final", must not be
    // reached, and a single word of 10,000 letters that has no blank to break at.
    const QString many_words = QString("Ferrer Martínez de la Fuente y Sánchez-Villalobos ").repeated(6) + "Final";
    for (const QString& agent : {many_words, QString(10000, 'W')}) {
        PDF_Print texts = step_three();
        texts.Agent_Name = agent;
        const Label_Files files = Complete_PDF_ToPrint(texts, 1, "es_ES");
        ASSERT_TRUE(files.built()) << files.error;
        const Pdf label(files.resizedFile);
        EXPECT_EQ(label.bounds("Alto del Viento   A-07"), farm);
        const QString drawn = label.text().simplified();
        EXPECT_TRUE(drawn.contains("Ferrer Martínez") || drawn.contains("WWWW"));
        EXPECT_FALSE(drawn.contains("Final"));
        EXPECT_LT(drawn.count('W'), 100);
        // All that is drawn of it, up to the next box's text, lies in its box: from 233 to 750 across the template
        // and from 450 to 543 up it.
        const QString all = label.text();
        // Six letters are enough to find the start of either text: "Ferrer" or "WWWWWW". The
        // farm's name marks the end, which relies on the texts being extracted in the order of
        // their boxes, and the check on the next lines confirms that.
        const auto begin = int(all.indexOf(agent.left(6)));
        const auto end = int(all.indexOf("Alto del Viento"));
        ASSERT_TRUE(begin >= 0 && end > begin);
        const QRectF cut = label.document.getSelectionAtIndex(0, begin, end - begin).boundingRectangle();
        // The box is turned like the page: its height, 450 to 543, runs across, and its width runs
        // down from 233 + 34 = 267 to 784. A line running past either side would leave this
        // rectangle.
        EXPECT_TRUE(QRectF(450, 233 + 34, 543 - 450, 750 - 233).contains(cut))
            << cut.x() << " " << cut.y() << " " << cut.width() << " " << cut.height();
    }
    // The rest keeps a picture of the English label with two overfull boxes, for the eye only.
    const QDir pictures(PICTURES_FOLDER);
    PDF_Print texts = step_three();
    texts.Agent_Name = many_words;
    texts.Step_Index_And_Header_Description = many_words;
    Pdf(Complete_PDF_ToPrint(texts, 1, "en_US").resizedFile)
        .document.render(0, QSize(1190, 2052))
        .save(pictures.filePath("lockout-label-long-texts.png"));
}

TEST_F(Lockout_Label, texts_from_the_server_or_the_technician_are_drawn_as_they_are_written) {
    // The same text fills all five boxes, and "drawn" is what must then be read back from each of
    // them.
    struct Case {
        QString written, drawn;
    };
    // Quotes, backslashes, tags, entities and format marks have to survive unchanged. The null
    // character disappears, so the words around it join, and the tab reads as a blank. For the
    // text with an emoji only the word before it is required.
    for (const Case& text : {Case{R"(O'Brien "El Rápido" \ ../../x)", R"(O'Brien "El Rápido" \ ../../x)"},
                             Case{"<b>Parque</b> &amp; %1 %s", "<b>Parque</b> &amp; %1 %s"},
                             Case{QString("Lucía") + QChar(0) + "Ferrer\tGil", "LucíaFerrer Gil"},
                             Case{"Revisión 🔒 hecha", "Revisión"}}) {
        SCOPED_TRACE(text.written.toStdString());
        const Label_Files files =
            Complete_PDF_ToPrint({text.written, text.written, text.written, text.written, text.written}, 1, "es_ES");
        ASSERT_TRUE(files.built()) << files.error;
        // A text containing "../" must have no influence on where the file goes or what it is
        // called.
        EXPECT_EQ(QFileInfo(files.resizedFile).fileName(), "EtiquetaResized.pdf");
        // Once in each of the five boxes: a lower count would mean that some box lost or altered
        // the text.
        EXPECT_EQ(Pdf(files.resizedFile).text().simplified().count(text.drawn), 5);
    }
}

TEST_F(Lockout_Label, two_builds_never_share_a_file_and_each_leaves_nothing_once_dropped) {
    PDF_Print other = step_three();
    other.Step_Index_And_Header_Description = "Retirada del bloqueo (12/12)";
    // On two workers at once, as two print jobs would.
    auto first = std::async(std::launch::async, [] { return Complete_PDF_ToPrint(step_three(), 2, "es_ES"); });
    // Captures the other texts by reference, which holds because they are not touched again before
    // both results have been collected.
    auto second = std::async(std::launch::async, [&] { return Complete_PDF_ToPrint(other, 2, "es_ES"); });
    // Optional so that this label can be dropped in the middle of the test, while the other one
    // lives to its end.
    std::optional<Label_Files> step_3 = first.get();
    const Label_Files step_12 = second.get();
    ASSERT_TRUE(step_3->built() && step_12.built());
    EXPECT_NE(step_3->resizedFile, step_12.resizedFile);
    EXPECT_TRUE(Pdf(step_3->resizedFile).text().contains("(3/12)"));
    EXPECT_FALSE(Pdf(step_3->resizedFile).text().contains("(12/12)"));
    EXPECT_TRUE(Pdf(step_12.conFile).text(1).contains("(12/12)"));

    // Copied first, because the path goes away together with the label.
    const QString gone = step_3->resizedFile;
    step_3.reset();
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_TRUE(QFile::exists(step_12.resizedFile));
    EXPECT_EQ(builds().size(), 1);

    // What a stopped run left goes with the next build.
    QDir(in_folder("Labels")).mkpath("left-by-a-stopped-run");
    // Clearing leftovers must spare the folder of step_12, which is still in use. That one and the
    // folder of this build make the two counted below.
    const Label_Files next = Complete_PDF_ToPrint(step_three(), 1, "es_ES");
    EXPECT_FALSE(builds().contains("left-by-a-stopped-run"));
    EXPECT_EQ(builds().size(), 2);
}

TEST_F(Lockout_Label, a_build_that_fails_says_what_failed_and_leaves_no_file) {
    struct Case {
        const char* what;
        int copies;
    };
    // The order matters: the blocking folder stays once it is made, so the case of no copies has
    // to run first, while the template can still be written.
    for (const Case& failing : {Case{"no copy", 0}, Case{"a template that cannot be put in place", 1}}) {
        SCOPED_TRACE(failing.what);
        if (failing.copies > 0)
            block(in_folder("EtiquetaV2.pdf"));
        const Captured_Errors errors;
        const Label_Files files = Complete_PDF_ToPrint(step_three(), failing.copies, "es_ES");
        EXPECT_FALSE(files.built());
        EXPECT_FALSE(files.error.isEmpty());
        // A failed build offers no path at all, so a caller cannot go on to print a file that was
        // never finished.
        EXPECT_TRUE(files.resizedFile.isNull());
        EXPECT_TRUE(builds().isEmpty());
    }
}

TEST_F(Lockout_Label, the_print_jobs_label_replaces_the_last_one_whole_and_a_failed_build_leaves_it) {
    // Goes through a build folder as well, but the results end up under fixed names and the folder
    // is gone afterwards.
    Complete_PDF_To_Print::Build_Printer_Label(step_three(), 2);
    EXPECT_TRUE(Pdf(in_folder("EtiquetaResized.pdf")).text().contains("(3/12)"));
    EXPECT_EQ(Pdf(in_folder("EtiquetaConcat.pdf")).pages(), 2);
    EXPECT_EQ(Pdf(in_folder("EtiquetaModif.pdf")).pages(), 1);
    EXPECT_TRUE(builds().isEmpty());

    block(in_folder("EtiquetaV2.pdf"));
    PDF_Print other = step_three();
    other.Step_Index_And_Header_Description = "Retirada del bloqueo (12/12)";
    const Captured_Errors errors;
    // Here a failure arrives as an exception, unlike Complete_PDF_ToPrint, which returns its error
    // in the result.
    EXPECT_THROW(Complete_PDF_To_Print::Build_Printer_Label(other, 1), std::runtime_error);
    EXPECT_TRUE(Pdf(in_folder("EtiquetaResized.pdf")).text().contains("(3/12)"));
}

TEST_F(Lockout_Label, a_template_changed_on_the_card_once_compared_is_not_drawn) {
    const QString card_template = in_folder("EtiquetaV2.pdf");
    // Written by the test and read by the other thread, hence atomic. It also ends the wait if the
    // build finishes before its folder is noticed, so that join() cannot hang.
    std::atomic<bool> built = false;
    // Once the build has compared the template, and made its folder, another file takes the template's place.
    std::thread stranger([&] {
        while (!built && builds().isEmpty()) {
        }
        // QSaveFile writes aside and renames on commit, so the template changes in one step and is
        // never seen half written.
        QSaveFile other(card_template);
        if (other.open(QIODevice::WriteOnly) && other.write("APTO PARA MANIOBRA") > 0)
            other.commit();
    });
    const Label_Files files = Complete_PDF_ToPrint(step_three(), 6, "es_ES");
    built = true;
    stranger.join();
    ASSERT_TRUE(files.built()) << files.error;

    const Pdf all(files.conFile);
    // Built after the swap, when the packaged template has to be put back first, so it serves as
    // the reference for all six pages.
    const Label_Files untouched = Complete_PDF_ToPrint(step_three(), 1, "es_ES");
    ASSERT_TRUE(untouched.built()) << untouched.error;
    ASSERT_EQ(all.pages(), 6);
    for (int page = 0; page < 6; ++page)
        EXPECT_EQ(all.picture(page), Pdf(untouched.resizedFile).picture()) << page;
}

TEST_F(Lockout_Label, a_label_template_is_always_the_packaged_one_copied_whole) {
    const QString spanish = File_Access::Get_File_Path("EtiquetaV2.pdf");
    EXPECT_EQ(spanish, in_folder("EtiquetaV2.pdf"));
    QFile packaged(File_Access::packaged_folder + "EtiquetaV2.pdf");
    ASSERT_TRUE(packaged.open(QIODevice::ReadOnly));
    QFile copied(spanish);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), packaged.readAll());

    // Another file in its place, put there or left by an older version, is replaced before anything is drawn on it.
    QFile packaged_english(File_Access::packaged_folder + "EtiquetaV2_EN.pdf");
    ASSERT_TRUE(packaged_english.open(QIODevice::ReadOnly));
    const QByteArray english = packaged_english.readAll();
    // The second stranger is the packaged file without its last byte. Checking that the file
    // exists, or how it begins, would not tell it from the real one.
    for (const QByteArray& stranger : {QByteArray("APTO PARA MANIOBRA"), english.left(english.size() - 1)}) {
        QFile own(in_folder("EtiquetaV2_EN.pdf"));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write(stranger);
        own.close();
        EXPECT_EQ(File_Access::Get_File_Path("EtiquetaV2_EN.pdf"), own.fileName());
        // The same QFile is opened again by name, so it reads whatever now stands at that path.
        ASSERT_TRUE(own.open(QIODevice::ReadOnly));
        EXPECT_EQ(own.readAll(), english);
    }
    // One that cannot be replaced is not drawn on.
    block(in_folder("EtiquetaV2_EN.pdf"));
    {
        const Captured_Errors errors;
        EXPECT_EQ(File_Access::Get_File_Path("EtiquetaV2_EN.pdf"), "");
        EXPECT_TRUE(errors.contains("cannot be written"));
    }

    // A name that is not packaged writes no empty file in its place.
    EXPECT_FALSE(QFile::exists(File_Access::Get_File_Path("EtiquetaResized.pdf")));

    // A removable-storage folder that is there comes first.
    const QString card = in_folder("card");
    // The first folder in the list is never created and has to be passed over, while the second is
    // created before the path is asked for.
    device.folders().removable = {in_folder("absent"), card};
    QDir().mkpath(card);
    EXPECT_EQ(File_Access::Get_File_Path("EtiquetaV2.pdf"), QDir(card).filePath("EtiquetaV2.pdf"));
    EXPECT_TRUE(QFile::exists(QDir(card).filePath("EtiquetaV2.pdf")));
}

} // namespace
