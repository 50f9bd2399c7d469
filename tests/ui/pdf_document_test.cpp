#include "ui/viewers/pdf_document.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

QByteArray leaflet() {
    QFile file(TESTS_FOLDER "/fuzz/seeds/document/leaflet.pdf");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A PDF of one page under `depth` nested page-tree nodes, with a true cross-reference table.
QByteArray nested_pages(int depth) {
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    for (int node = 0; node < depth; ++node)
        objects << "<< /Type /Pages /Kids [" + QByteArray::number(node + 3) + " 0 R] /Count 1 >>";
    objects << "<< /Type /Page /MediaBox [0 0 200 100] >>";
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype number = 0; number < objects.size(); ++number) {
        offsets << pdf.size();
        pdf += QByteArray::number(number + 1) + " 0 obj\n" + objects[number] + "\nendobj\n";
    }
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

/// The pages of a load that must end within seconds; a load that never returns ends the test program.
std::optional<qsizetype> pages_loaded(const QByteArray& bytes) {
    std::packaged_task<std::optional<qsizetype>()> load([bytes] {
        const auto document = Pdf_Document::load(bytes);
        return document ? std::optional(document->page_shapes().size()) : std::nullopt;
    });
    auto pages = load.get_future();
    std::thread(std::move(load)).detach();
    if (pages.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the load never returned";
        std::_Exit(EXIT_FAILURE);
    }
    return pages.get();
}

} // namespace

TEST(Pdf_Document, a_page_tree_that_never_ends_is_refused_at_once) {
    const QByteArray sound = leaflet();
    ASSERT_FALSE(sound.isEmpty());
    QByteArray holds_itself = sound;
    const qsizetype kids = holds_itself.indexOf("/Kids \n[\n6 0 R");
    ASSERT_GT(kids, 0);
    holds_itself[kids + 9] = '3'; // the page tree "3 0 obj" lists itself as its page

    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<qsizetype> pages;
    } cases[] = {
        {"a real leaflet", sound, 1},
        {"the leaflet whose page tree holds itself", holds_itself, std::nullopt},
        {"a page under 20 nodes", nested_pages(20), 1},
        {"a page under 500 nodes", nested_pages(500), std::nullopt},
        {"no PDF", "%PDF-1.4 no more", std::nullopt},
    };
    for (const auto& [what, bytes, pages] : cases)
        EXPECT_EQ(pages_loaded(bytes), pages) << what;
}
