/*
 * Sources the project's shell script in a bash process and checks both outcomes of its install
 * step: a wrong checksum must fail and leave nothing behind, and the script's own checksum must
 * yield the library and its C headers.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// Runs the install step of the project's scripts into `folder`, with the tarball's checksum that it expects.
std::pair<int, QString> install(const QString& folder, const QString& tarball_sha256 = {}) {
    QProcess bash;
    bash.setWorkingDirectory(PROJECT_FOLDER);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a checksum the variable is not touched, so the script falls back on its own value.
    if (!tarball_sha256.isEmpty())
        environment.insert("TORVALE_TFLITE_TARBALL_SHA256", tarball_sha256);
    bash.setProcessEnvironment(environment);
    // After `bash -c`, the first extra argument becomes $0, so the folder reaches the function as
    // one quoted word, even with blanks in it.
    bash.start("bash", {"-c", "source scripts/common.sh && install_tensorflow_lite \"$0\"", folder});
    EXPECT_TRUE(bash.waitForFinished(120'000));
    return {bash.exitCode(), QString::fromUtf8(bash.readAllStandardError())};
}

TEST(TensorFlow_Install, refuses_a_package_whose_checksum_is_not_the_pinned_one_and_unpacks_the_right_one) {
    const QTemporaryDir scratch;
    const QString folder = scratch.filePath("tensorflow-lite");

    const auto [refused, complaint] = install(folder, QString(64, '0'));
    EXPECT_NE(refused, 0);
    EXPECT_TRUE(complaint.contains("Refused tfjs-tflite-node@0.0.2")) << complaint.toStdString();
    // The folder must not exist after a refusal, which also lets the second install begin from
    // nothing.
    EXPECT_FALSE(QFile::exists(folder));

    const auto [installed, errors] = install(folder);
    ASSERT_EQ(installed, 0) << errors.toStdString();
    QFile library(folder + "/lib/libtensorflowlite_c.so");
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(library.readAll(), QCryptographicHash::Sha256).toHex(),
              "dc89b4cd86d956516570bd483668e6dd98907f49901d0567dedc69a29a56b7f7");
    // The headers are checked by presence alone; only the library is checked by content.
    for (const char* header : {"c_api.h", "c_api_types.h", "common.h"})
        EXPECT_TRUE(QFile::exists(folder + "/include/tensorflow/lite/c/" + header)) << header;
}

} // namespace
