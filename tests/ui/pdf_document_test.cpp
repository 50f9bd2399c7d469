/*
 * Checks that PDF documents are refused, given up or read within bounded time. The first tests
 * build small PDFs with a true cross-reference table and pass them to the page-tree check, alone
 * or as part of a full load. The later ones replace the reader program with shell scripts that
 * hang, crash, dawdle or answer nonsense. They do so through the shared settings in pdf_reader(),
 * which each of them saves and puts back. Loads that might never end run in a detached thread with
 * a time limit.
 */
#include "ui/viewers/pdf_document.h"
#include "ui/viewers/pdf_page_tree.h"
#include "ui/viewers/pdf_reader_protocol.h"
#include "ui/viewers/pdf_trial.h"

#include <QCoreApplication>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <thread>

#include <signal.h>

namespace {

QByteArray leaflet() {
    QFile file(TESTS_FOLDER "/fuzz/seeds/document/leaflet.pdf");
    // A file that cannot be opened gives empty bytes, which the callers check for, so it does not
    // pass for a refused document.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The real leaflet with its page tree "3 0 obj"'s `/Kids [6 0 R]` written over, at the same length, so that its
/// cross-reference table stays true.
QByteArray leaflet_with_kids(const QByteArray& kids) {
    QByteArray pdf = leaflet();
    const QByteArray sound = "[\n6 0 R\n]";
    const qsizetype at = pdf.indexOf("/Kids \n" + sound);
    // The empty result for a changed leaflet or an overlong replacement is caught by the check in
    // the loop over the cases.
    if (at < 0 || kids.size() > sound.size())
        return {};
    // The array starts 7 bytes after the match, behind "/Kids", a blank and a line break. A
    // shorter value such as "3 0 R" is filled with blanks from 5 to 9 bytes, so no later object
    // moves.
    pdf.replace(at + 7, sound.size(), kids.leftJustified(sound.size(), ' '));
    return pdf;
}

/// A PDF of the numbered objects, whose catalog is 1 0 obj, with a true cross-reference table.
QByteArray pdf_of(const std::map<int, QByteArray>& objects) {
    QByteArray pdf = "%PDF-1.4\n";
    // One more than the highest number, because entry 0 heads the table. The map must not be
    // empty. Numbers without an object keep the offset -1.
    const int size = objects.rbegin()->first + 1;
    QList<qsizetype> offsets(size, -1);
    for (const auto& [number, object] : objects) {
        // Taken before the object is appended, so it points at the object's number.
        offsets[number] = pdf.size();
        pdf += QByteArray::number(number) + " 0 obj\n" + object + "\nendobj\n";
    }
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes long, hence the ten padded digits and the blank before
    // the line break. A gap in the numbers is written as a free entry.
    for (int number = 1; number < size; ++number)
        pdf += offsets[number] < 0 ? QByteArray("0000000000 65535 f \n")
                                   : QByteArray::number(offsets[number]).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(size) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

const QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R >>";
const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>";

// The count is written as given and need not agree with the kids, which the cases use to make
// false claims.
QByteArray pages(const QByteArray& kids, int count = 1, const QByteArray& more = {}) {
    return "<< /Type /Pages /Kids " + kids + " /Count " + QByteArray::number(count) + more + " >>";
}

/// A page tree "2 0 obj" of the given /Kids over the page "3 0 obj", with more objects from 4 0 obj on.
QByteArray tree(const QByteArray& kids, const QList<QByteArray>& more = {}, int count = 1) {
    std::map<int, QByteArray> objects{{1, catalog}, {2, pages(kids, count)}, {3, page}};
    // The first extra object becomes 4 0 obj: tree("4 0 R", {"5 0 R", "[3 0 R]"}) makes 4 a
    // reference to 5, and 5 the array.
    for (int object = 0; object < more.size(); ++object)
        objects[4 + object] = more[object];
    return pdf_of(objects);
}

/// A PDF of one page under `depth` nested page-tree nodes.
QByteArray nested_pages(int depth) {
    std::map<int, QByteArray> objects{{1, catalog}};
    // Nodes are numbered from 2, each naming the next as its only kid. A depth of 20 gives the
    // nodes 2 to 21 and the page 22.
    for (int node = 0; node < depth; ++node)
        objects[node + 2] = pages("[" + QByteArray::number(node + 3) + " 0 R]");
    objects[depth + 2] = "<< /Type /Page /MediaBox [0 0 200 100] >>";
    return pdf_of(objects);
}

/// The pages of a load that must end within seconds; a load that never returns ends the test program.
std::optional<qsizetype> pages_loaded(const QByteArray& bytes) {
    // The bytes are captured by value because the thread is detached and shares nothing with this
    // frame. A packaged task is used because its future does not wait when destroyed, as one from
    // std::async would.
    std::packaged_task<std::optional<qsizetype>()> load([bytes] {
        const auto document = Pdf_Document::load(bytes);
        return document ? std::optional(qsizetype(document->page_count())) : std::nullopt;
    });
    auto pages = load.get_future();
    std::thread(std::move(load)).detach();
    if (pages.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the load never returned";
        // A thread stuck in the load cannot be stopped, so the program ends at once, without
        // running destructors or exit handlers beside it.
        std::_Exit(EXIT_FAILURE);
    }
    return pages.get();
}

} // namespace

TEST(Pdf_Document, a_page_tree_is_read_only_when_each_node_lists_its_own_kids_in_an_array) {
    ASSERT_FALSE(leaflet().isEmpty());
    // Without a value: the load gave no document.
    const std::optional<qsizetype> refused;
    // The groups are the real leaflet and its two altered forms, then unusual trees that must
    // still be read, then trees that must be refused. The page count comes from the pages found: a
    // /Count of two billion over one page still gives 1.
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<qsizetype> pages;
    } cases[] = {
        {"a real leaflet", leaflet(), 1},
        {"the leaflet whose /Kids names its own node in an array", leaflet_with_kids("[\n3 0 R\n]"), refused},
        {"the leaflet whose /Kids names its own node by reference", leaflet_with_kids("3 0 R"), refused},

        {"/Kids as a reference to an array of the page", tree("4 0 R", {"[3 0 R]"}), 1},
        {"/Kids holding the page itself, not a reference to it", tree("[<< /Type /Page /MediaBox [0 0 9 9] >>]"), 1},
        {"a page without /Type", pdf_of({{1, catalog}, {2, pages("[3 0 R]")}, {3, "<< /MediaBox [0 0 9 9] >>"}}), 1},
        {"a page whose /Parent is itself",
         pdf_of({{1, catalog}, {2, pages("[3 0 R]")}, {3, "<< /Type /Page /Parent 3 0 R >>"}}), 1},
        {"a page whose /Parent is another node", tree("[3 0 R]", {pages("[3 0 R]", 1, " /Parent 2 0 R")}), 1},
        {"a /Count past any page", tree("[3 0 R]", {}, 2'000'000'000), 1},
        {"a page under 20 nodes", nested_pages(20), 1},
        {"a page tree without /Kids, which the library takes for a page",
         pdf_of({{1, catalog}, {2, "<< /Type /Pages /Count 1 >>"}}), 1},

        {"/Kids as a reference to an array naming its own node", tree("4 0 R", {"[2 0 R]"}), refused},
        {"/Kids as a reference to a reference to an array", tree("4 0 R", {"5 0 R", "[3 0 R]"}), refused},
        {"/Kids as a reference to a page", tree("3 0 R"), refused},
        {"/Kids as a reference to a number", tree("4 0 R", {"7"}), refused},
        {"/Kids as a reference to no object", tree("9 0 R"), refused},
        {"/Kids as a reference to its own node of another generation", tree("2 1 R"), refused},
        {"/Kids as a number", tree("7"), refused},
        {"/Kids as a name", tree("/Kids"), refused},
        {"/Kids as a dictionary", tree("<< /Type /Page >>"), refused},
        {"an inner node whose /Kids names its parent by reference", tree("[4 0 R]", {pages("2 0 R")}), refused},
        {"two nodes that list each other", tree("[4 0 R]", {pages("[2 0 R]")}), refused},
        {"a /Kids holding null", tree("[null 3 0 R]"), refused},
        {"a /Kids holding a number", tree("[5 3 0 R]"), refused},
        {"a /Kids holding an array", tree("[[3 0 R]]"), refused},
        {"a /Kids holding no object", tree("[9 0 R 3 0 R]"), refused},
        {"a /Kids holding its own node of another generation", tree("[2 1 R]"), refused},
        {"a /Kids holding the catalog", tree("[1 0 R 3 0 R]", {}, 2), refused},
        {"a /Kids holding a font", tree("[4 0 R 3 0 R]", {"<< /Type /Font /Subtype /Type1 >>"}, 2), refused},
        {"a page listed twice", tree("[3 0 R 3 0 R]", {}, 2), refused},
        {"two nodes sharing one /Kids", tree("[4 0 R 5 0 R]", {pages("6 0 R"), pages("6 0 R"), "[3 0 R]"}, 2), refused},
        {"a page under 500 nodes", nested_pages(500), refused},
        {"a catalog whose /Pages is an array", pdf_of({{1, "<< /Type /Catalog /Pages [3 0 R] >>"}, {3, page}}),
         refused},
        {"no PDF", "%PDF-1.4 no more", refused},
    };
    for (const auto& [what, bytes, pages] : cases) {
        // A helper that failed gives empty bytes, which would be refused as well and so pass for a
        // correct refusal.
        ASSERT_FALSE(bytes.isEmpty()) << what;
        EXPECT_EQ(pages_loaded(bytes), pages) << what;
    }
}

TEST(Pdf_Document, a_page_tree_that_lists_more_nodes_than_the_most_is_refused_before_they_are_walked) {
    // Pages from 3 0 obj on, under the tree 2 0 obj, or under three nodes of four pages each.
    const auto flat = [](int count) {
        // The kids are collected while the pages are added, and the tree node is written last,
        // since it lists them all.
        std::map<int, QByteArray> objects{{1, catalog}};
        QByteArray kids;
        for (int at = 0; at < count; ++at) {
            kids += QByteArray::number(3 + at) + " 0 R ";
            objects[3 + at] = page;
        }
        objects[2] = pages('[' + kids + ']', count);
        return pdf_of(objects);
    };
    std::map<int, QByteArray> branches{{1, catalog}, {2, pages("[3 0 R 4 0 R 5 0 R]", 12)}};
    for (int node = 0; node < 3; ++node) {
        QByteArray kids;
        for (int leaf = 0; leaf < 4; ++leaf) {
            // The leaves follow the three nodes 3, 4 and 5, four to each: leaf 2 of node 1 is 6 +
            // 4 + 2 = 12. With the tree itself that makes 1 + 3 + 12 = 16 nodes.
            const int number = 6 + 4 * node + leaf;
            kids += QByteArray::number(number) + " 0 R ";
            branches[number] = "<< /Type /Page /Parent " + QByteArray::number(3 + node) + " 0 R >>";
        }
        branches[3 + node] = pages('[' + kids + ']', 4, " /Parent 2 0 R");
    }
    // A node's kids are counted before the step for that node is made. With ten pages and a limit
    // of ten, 1 + 10 is too many at once, so no step is made. With the branches and a limit of
    // fifteen, the count goes from 4 to 8 to 12, after 1 + 5 + 5 = 11 steps, and the third node
    // would make it 16.
    const struct {
        const char* what;
        QByteArray bytes;
        std::size_t most_nodes;
        bool sound;
        int steps;
    } cases[] = {
        {"ten pages under the tree, of eleven nodes at most", flat(10), 11, true, 11},
        {"ten pages under the tree, of ten nodes at most", flat(10), 10, false, 0},
        {"twelve pages under three nodes, of sixteen nodes at most", pdf_of(branches), 16, true, 16},
        {"twelve pages under three nodes, of fifteen nodes at most", pdf_of(branches), 15, false, 11},
    };
    for (const auto& [what, bytes, most_nodes, sound, steps] : cases) {
        int walked = 0;
        EXPECT_EQ(pdf_page_tree_is_sound(
                      bytes.constData(), std::size_t(bytes.size()), [&walked] { ++walked; }, most_nodes),
                  sound)
            << what;
        // The steps tell an early refusal from one found only after walking the whole tree.
        EXPECT_EQ(walked, steps) << what;
    }
}

TEST(Pdf_Document, a_document_that_the_library_never_finishes_reading_is_given_up_at_the_deadline) {
    // Stand-ins for the reader program, on a document that the page-tree check lets through.
    const QTemporaryDir folder;
    const auto stand_in = [&folder](const char* name, const QByteArray& script) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        // The script notes its process number first. A following `exec` keeps that number, so the
        // file also identifies the sleep or cat that takes the shell's place.
        file.write("#!/bin/sh\necho $$ > " + folder.filePath(name).toUtf8() + ".pid\n" + script + '\n');
        // The file must be executable to be started as a program. It is flushed and closed as the
        // lambda returns, before a case runs it.
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        return folder.filePath(name).toStdString();
    };
    const struct {
        const char* what;
        std::string program;
        Pdf_Trial trial;
    } cases[] = {
        {"a library that never returns", stand_in("spins", "exec sleep 600"), Pdf_Trial::too_slow},
        {"a library that reads the bytes and never returns", stand_in("reads", "exec cat > /dev/null"),
         Pdf_Trial::too_slow},
        {"a library that crashes", stand_in("crashes", "kill -SEGV $$"), Pdf_Trial::unreadable},
        {"the real reader", "", Pdf_Trial::read},
    };
    // The settings are shared by the whole program, so the earlier ones are kept and put back for
    // the tests that follow.
    const Pdf_Reader before = pdf_reader();
    for (const auto& [what, program, trial] : cases) {
        pdf_reader() = {.program = program, .deadline = std::chrono::milliseconds(1500)};
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Pdf_Reader_Process::read(leaflet()).trial, trial) << what;
        EXPECT_EQ(pages_loaded(leaflet()), trial == Pdf_Trial::read ? std::optional<qsizetype>(1) : std::nullopt)
            << what;
        // The document is read twice in each case, for at most 1.5 seconds each time, so about
        // three seconds are expected and five allow for a slow machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << what;
        // Signal 0 sends nothing and only asks whether the process exists. A child that had ended
        // but not been waited for would still count as existing, so this checks that it was reaped
        // too.
        if (QFile pid(QString::fromStdString(program) + ".pid"); pid.open(QIODevice::ReadOnly))
            EXPECT_NE(::kill(pid.readAll().trimmed().toInt(), 0), 0) << what << ": the stand-in is still there";
    }
    pdf_reader() = before;
}

TEST(Pdf_Document, a_reader_is_waited_for_while_it_moves_on_until_the_documents_size_allows_no_more) {
    // The real reader behind a stand-in that shows progress, for longer than the deadline, before it reads.
    const QTemporaryDir folder;
    const QString real = QCoreApplication::applicationDirPath() + "/" + pdf_reader_program;
    const auto stand_in = [&folder](const char* name, const QString& script) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + script.toUtf8() + '\n');
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        return folder.filePath(name).toStdString();
    };
    // Eight dots at 0.2 seconds each take 1.6 seconds, longer than the deadline of one second,
    // while no single silence comes near it. A deadline for the whole reading would fail the first
    // case.
    const QString steps = "for step in 1 2 3 4 5 6 7 8; do printf .; sleep 0.2; done; ";
    const struct {
        const char* what;
        std::string program;
        Pdf_Trial trial;
    } cases[] = {
        {"a slow reader that keeps moving", stand_in("slow", steps + "exec " + real), Pdf_Trial::read},
        {"a reader that moves, then stops", stand_in("stops", steps + "exec sleep 600"), Pdf_Trial::too_slow},
        {"a reader that moves, then answers nonsense", stand_in("nonsense", steps + "printf X"), Pdf_Trial::unreadable},
        {"a reader that moves for ever", stand_in("for_ever", "while printf .; do sleep 0.2; done"),
         Pdf_Trial::too_slow},
    };
    // Its size sets the allowance below: 3000 ms times 2^20 over the size, per megabyte, comes
    // back to three seconds for this leaflet. The product 3,145,728,000 does not fit a 32-bit int,
    // hence the 64-bit factor.
    const QByteArray bytes = leaflet();
    ASSERT_FALSE(bytes.isEmpty());
    const Pdf_Reader before = pdf_reader();
    for (const auto& [what, program, trial] : cases) {
        // A second of silence, and four in all for the leaflet's size.
        pdf_reader() = {.program = program,
                        .deadline = std::chrono::milliseconds(1000),
                        .per_megabyte = std::chrono::milliseconds(std::int64_t(3000) * (1 << 20) / bytes.size())};
        // The bytes are captured by reference, which holds because this function either waits for
        // the answer or ends the program.
        std::packaged_task<Pdf_Reader_Process::Reading()> read([&bytes] { return Pdf_Reader_Process::read(bytes); });
        auto answered = read.get_future();
        std::thread(std::move(read)).detach();
        if (answered.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << what << ": the reading never ended";
            std::_Exit(EXIT_FAILURE);
        }
        const Pdf_Reader_Process::Reading reading = answered.get();
        EXPECT_EQ(reading.trial, trial) << what;
        // A reading that did not succeed must report no pages, even if the reader had shown
        // progress.
        EXPECT_EQ(reading.page_count, trial == Pdf_Trial::read ? 1 : 0) << what;
    }
    pdf_reader() = before;
}

TEST(Pdf_Document, a_page_that_the_reader_never_finishes_drawing_is_left_blank_and_the_reader_ended) {
    // A stand-in that reads the leaflet, says it has one page twice as tall as wide, and never draws.
    const QByteArray bytes = leaflet();
    const QTemporaryDir folder;
    QFile file(folder.filePath("reader"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script takes in the document and eight bytes more before it answers. The doubled
    // backslashes leave the octal escapes to the shell's printf, since a zero byte written here
    // would not survive as script text.
    file.write(QString("#!/bin/sh\necho $$ > %1.pid\nhead -c %2 > /dev/null\n"
                       "printf 'R\\001\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\100'\n"
                       "exec sleep 600\n")
                   .arg(file.fileName())
                   .arg(bytes.size() + 8)
                   .toUtf8());
    // Closed by hand because `file` lives until the end of the test, and text still in its buffer
    // would be missing from the script when it is started.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const Pdf_Reader before = pdf_reader();
    pdf_reader() = {.program = file.fileName().toStdString(), .deadline = std::chrono::milliseconds(1000)};

    auto document = Pdf_Document::load(bytes);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->page_shapes(), QList<double>{2.0});
    // Drawn twice, so that the document must still give a blank page after the first drawing was
    // given up.
    for (int drawing = 0; drawing < 2; ++drawing) {
        const QImage paper = document->render(0, 100);
        // The height follows from the shape the reader reported: 100 wide times 2.0 is 200. The
        // caller gets white paper of the right size and not a null image.
        EXPECT_EQ(paper.size(), QSize(100, 200));
        EXPECT_EQ(paper.pixelColor(50, 100), QColor(Qt::white));
    }
    // Letting go of the document comes before the look at the process, which must be gone by then
    // at the latest.
    document.reset();
    QFile pid(file.fileName() + ".pid");
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    EXPECT_NE(::kill(pid.readAll().trimmed().toInt(), 0), 0) << "the reader is still there";
    pdf_reader() = before;
}
