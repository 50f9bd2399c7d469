/*
 * Hashes the Base64 characters themselves, not the bytes they decode to, so the same content
 * encoded differently gives another digest.
 */
#include "modules/support/rules/sat_documents.h"

#include <QCryptographicHash>

namespace SAT_Documents {

QString md5_of(const QByteArray& base64) {
    return QString::fromLatin1(QCryptographicHash::hash(base64, QCryptographicHash::Md5).toHex());
}

} // namespace SAT_Documents
