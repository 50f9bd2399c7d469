/*
 * Checks that the path for a downloaded attachment is built from two ids and the extension of its
 * name, with separators and dots in the ids unable to lead out of Docs.
 */
#include "modules/pending_jobs/attachments/attachment_content.h"

#include <gtest/gtest.h>

namespace {

TEST(Document_File, a_downloaded_attachment_always_lands_directly_in_docs) {
    // In "../../etc" the dots and slashes are dropped and "etc" remains. ".bashrc" yields no
    // extension.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"4711", "9001", "informe.pdf", "/data/Docs/4711_9001.pdf"},
        {"4711", "9001", "sin extension", "/data/Docs/4711_9001"},
        {"4711", "9001", "carta.v2.docx", "/data/Docs/4711_9001.docx"},
        {"4711", "9001", ".bashrc", "/data/Docs/4711_9001"},
        {"../../etc", "passwd", "x.pdf", "/data/Docs/etc_passwd.pdf"},
        {"..", "..", "..", "/data/Docs/_."},
        {"4711", "a/b\\c", "x.p/../df", "/data/Docs/4711_abc"},
        {"C:", "9001", "x.pdf", "/data/Docs/C_9001.pdf"},
    };
    for (const auto& [docinfoid, owner, name, expected] : cases)
        EXPECT_EQ(document_file_path("/data", docinfoid, owner, name), expected) << docinfoid << " " << name;
}

} // namespace
