/*
 * Writes a small settings file for each case and checks the limit read from it, in bytes: 10 gives
 * 10 × 1,048,576, while a missing, zero, negative or non-numeric value gives 256 megabytes.
 */
#include "core/deployment.h"
#include "platform/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Deployment, the_largest_answer_is_read_in_megabytes_and_anything_unusable_leaves_256) {
    constexpr qint64 megabyte = 1 << 20;
    const std::pair<const char*, qint64> cases[] = {
        {"", 256 * megabyte},
        {"largest_answer_mb=10", 10 * megabyte},
        {"largest_answer_mb=0", 256 * megabyte},
        {"largest_answer_mb=-5", 256 * megabyte},
        {"largest_answer_mb=lots", 256 * megabyte},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("torvale.ini");
    for (const auto& [line, expected] : cases) {
        ASSERT_TRUE(write_atomically(path, QByteArray("bundle=com.torvale.field\n") + line + '\n'));
        const std::optional<Deployment> read = Deployment::read(path);
        // Stops the test here, as the next line dereferences the result.
        ASSERT_TRUE(read) << line;
        EXPECT_EQ(read->largest_answer, expected) << line;
    }
}
