/*
 * Keeps files as short descriptions in the table "files" and turns them into Base64 when they are
 * first read. The add functions write the rows, make chooses how to produce the bytes, and
 * file_content stores the result under "content", so that later reads skip the drawing.
 */
#include "backend/fleet/files.h"

#include "backend/api/subject.h"
#include "backend/fleet/drawing.h"

namespace {

QByteArray noise(qsizetype size) {
    // The extra word covers sizes that four does not divide: 10 bytes take 3 words, of which the
    // first 10 bytes are returned. The generator has its default seed, so equal sizes give equal
    // bytes.
    QList<quint32> words(size / 4 + 1);
    QRandomGenerator().fillRange(words.data(), words.size());
    return {reinterpret_cast<const char*>(words.constData()), size};
}

QByteArray make(const Row& file) {
    if (file.contains("sections"))
        return draw_pdf(file["title"].toString(), file["sections"].toVariant().toStringList());
    if (file.contains("caption"))
        return draw_picture(file["caption"].toString());
    // A row without sections or caption must give its "size".
    return noise(file["size"].toInteger());
}

void serve(Api& api) {
    api.table("files", "uid", Mark::none);
}

const Subject subject("files", Stage::people, serve);

} // namespace

void add_pdf(Store& store, const QString& uid, const QString& title, const QStringList& sections) {
    store["files"].put({{"uid", uid}, {"title", title}, {"sections", QJsonArray::fromStringList(sections)}});
}

void add_picture(Store& store, const QString& uid, const QString& caption) {
    store["files"].put({{"uid", uid}, {"caption", caption}});
}

void add_file(Store& store, const QString& uid, const QString& base64) {
    store["files"].put({{"uid", uid}, {"content", base64}});
}

QString file_content(Store& store, const QString& uid) {
    if (const Row& file = store["files"].at(uid); !file.contains("content"))
        add_file(store, uid, QString::fromLatin1(make(file).toBase64()));
    // Looked up again, because the row may just have been written anew.
    return store["files"].at(uid)["content"].toString();
}

Endpoint file_download(const QString& uid_member) {
    // Captures the member's name by value, since the endpoint outlives this call.
    return [uid_member](const Call& call) {
        const QString uid = call.body().text(uid_member);
        if (!call.store["files"].find(uid))
            return Row{{"Detail", "There is no file " + uid}};
        return Row{{"binary_uid", uid}, {"binary", file_content(call.store, uid)}};
    };
}
