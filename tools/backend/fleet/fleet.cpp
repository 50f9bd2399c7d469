/*
 * Gives each subject a repeatable random sequence, from which its uids, numbers and times are
 * drawn. All draws advance the same generator, so an added or moved call changes what the later
 * ones return.
 */
#include "backend/fleet/fleet.h"

#include <QUuid>

#include <random>

namespace {

QRandomGenerator sequence_for(quint32 seed, const QString& subject) {
    // Subject "files" with seed 1 is seeded by the characters of "files1".
    const std::string text = subject.toStdString() + std::to_string(seed);
    std::seed_seq seeds(text.begin(), text.end());
    return QRandomGenerator(seeds);
}

} // namespace

Fleet::Fleet(Store& store, const Fleet_Plan& plan, const QString& subject)
    : store(store), plan(plan), random_(sequence_for(plan.seed, subject)) {}

QString Fleet::uid() {
    quint32 bits[4];
    random_.fillRange(bits);
    const QByteArrayView bytes(reinterpret_cast<const char*>(bits), sizeof bits);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
}

int Fleet::between(int lowest, int highest) {
    // bounded() leaves out its upper end.
    return random_.bounded(lowest, highest + 1);
}

QDateTime Fleet::days_ago(int days) {
    // From 07:00 to 16:00 UTC.
    const QTime time = QTime(7, 0).addSecs(between(0, 9 * 3600));
    return QDateTime(store.clock().now().date().addDays(-days), time, Qt::UTC);
}

QString padded(int number, int width) {
    return QString::number(number).rightJustified(width, '0');
}
