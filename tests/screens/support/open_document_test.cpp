/*
 * Checks that Open_Document::open decodes Base64 content into a file and hands it to the launcher,
 * or shows a toast when the content is damaged. The cases share one loop, which waits for
 * whichever of the two results comes first.
 */
#include "core/words.h"
#include "modules/assets/module.h"
#include "modules/support/module.h"
#include "platform/toasts.h"
#include "screens/support/documents/open_document.h"
#include "support/session/test_session.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

struct Open_Document_Test : testing::Test, Test_Session {
    Open_Document_Test() : Test_Session({.modules = {install_assets, install_support}}) {}
};

TEST_F(Open_Document_Test, a_content_in_either_alphabet_and_broken_into_lines_opens_and_a_damaged_one_is_told) {
    // Bytes whose Base64 holds "+" and "/" in the standard alphabet.
    const QByteArray bytes = QByteArray::fromHex("fbefbe3e3f3f") + "Informe de la bomba";
    QByteArray url_safe = bytes.toBase64(QByteArray::Base64UrlEncoding);
    // Without both characters the URL-safe text would not exercise the whole of the other
    // alphabet.
    ASSERT_TRUE(url_safe.contains('-') && url_safe.contains('_'));
    QByteArray in_lines = bytes.toBase64();
    // The insertion at 8 goes first so that it does not shift the one at 4. The text becomes four
    // characters, a line feed, four more, a carriage return with line feed, and the rest.
    in_lines.insert(8, "\r\n").insert(4, '\n');

    const struct {
        const char* what;
        QByteArray base64;
        bool opens;
    } cases[] = {
        {"standard", bytes.toBase64(), true},
        {"URL-safe", url_safe, true},
        {"in lines", in_lines, true},
        {"damaged", "no*base64", false},
    };
    QObject owner;
    for (const auto& [what, base64, opens] : cases) {
        SCOPED_TRACE(what);
        device.launcher().opened.clear();
        std::vector<QString> told;
        // The lambda refers to told, which lives for one pass of the loop, so the connection is
        // cut before the pass ends.
        const auto connection =
            QObject::connect(&device.toasts(), &Toasts::shown, [&](const QString& text) { told.push_back(text); });
        // A uid for each case keeps a file written earlier from passing for this one's.
        const QString uid = QString("DOC-") + what;
        Open_Document::open(&owner, uid, "informe.txt", base64, {});
        ASSERT_TRUE(eventually([&] { return !told.empty() || !device.launcher().opened.empty(); }));
        QObject::disconnect(connection);

        if (opens) {
            EXPECT_THAT(told, testing::IsEmpty());
            ASSERT_THAT(device.launcher().opened, testing::ElementsAre(Open_Document::place_for(uid, "informe.txt")));
            QFile written(device.launcher().opened.front());
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_EQ(written.readAll(), bytes);
        } else {
            EXPECT_THAT(told, testing::ElementsAre(word("txt_Document_Damaged")));
            EXPECT_THAT(device.launcher().opened, testing::IsEmpty());
        }
    }
}

} // namespace
