#include "screens/pending_jobs/editor/document_file.h"

#include <QRegularExpression>

namespace {

/// A piece of a file name: no separator, no "..", nothing that a file system refuses.
QString safe_piece(QString piece) {
    static const QRegularExpression unsafe(R"([/\\:*?"<>|\x00-\x1f])");
    piece.remove(unsafe);
    while (piece.contains(".."))
        piece.replace("..", ".");
    return piece;
}

/// The extension as written in the name, with its point; empty when the name has none.
QString extension_of(const QString& name) {
    const QString base = name.section('/', -1).section('\\', -1);
    const qsizetype point = base.lastIndexOf('.');
    return point <= 0 ? QString() : base.mid(point);
}

} // namespace

QString document_file_path(const QString& data_folder, const QString& docinfoid, const QString& owner_id,
                           const QString& name) {
    QString file = safe_piece(docinfoid + "_" + owner_id + extension_of(name));
    while (file.startsWith('.'))
        file.remove(0, 1);
    return data_folder + "/Docs/" + file;
}
