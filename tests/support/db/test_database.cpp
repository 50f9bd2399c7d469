/*
 * Runs the database layer on real files for the tests that derive from the fixture, and helps them
 * check what those files still hold. The noise gives content that can be recognised, and the
 * search then looks for pieces of it in the raw bytes.
 */
#include "support/db/test_database.h"

#include "core/services.h"
#include "db/module.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

Database_Test::Database_Test(std::vector<Install> modules) : modules_(std::move(modules)) {
    start();
}

// The device outlives the restart, and with it the files.
void Database_Test::restart() {
    Services::shut_down();
    settle();
    start();
}

void Database_Test::start() {
    install_db(Modules::Instance());
    for (const Install install : modules_)
        install(Modules::Instance());
    // Comes last, once every module is installed, so that their tables are created too.
    Data_Tools::Create_Tables_If_Not_Exists();
}

QByteArray noise_in_base64(qsizetype bytes, quint32 seed) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QRandomGenerator noise(seed);
    // Whole groups of three bytes only: 100 bytes give 33 * 4 = 132 digits, with no padding.
    QByteArray text(bytes / 3 * 4, Qt::Uninitialized);
    for (char& digit : text)
        digit = digits[noise.bounded(62)];
    return text;
}

QStringList pieces_left(const QByteArray& content, const QString& folder) {
    constexpr qsizetype pieces = 28;
    constexpr qsizetype length = 32;
    std::vector<QByteArrayView> taken;
    // Spreads the pieces evenly from the first byte to the last: for 5432 bytes they start at 0,
    // 200 and so on to 5400. Content under 32 bytes is sought whole.
    for (qsizetype piece = 0; piece < pieces && content.size() >= length; ++piece)
        taken.emplace_back(content.constData() + piece * (content.size() - length) / (pieces - 1), length);
    if (taken.empty())
        taken.emplace_back(content);

    QStringList found;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        QFile opened(file.next());
        // An unreadable file gets a line too, so a test that expects an empty list cannot pass
        // over it.
        if (!opened.open(QIODevice::ReadOnly)) {
            found << file.fileName() + " cannot be read";
            continue;
        }
        const QByteArray bytes = opened.readAll();
        const auto held = std::ranges::count_if(taken, [&](QByteArrayView piece) { return bytes.contains(piece); });
        if (held > 0)
            found << QString("%1 holds %2 of %3 pieces").arg(file.fileName()).arg(held).arg(taken.size());
    }
    return found;
}
