#include "journeys/main_road/every_road.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace Every_Road {
namespace {

/// What the application declares and never sends, or sends where her day cannot take it, and why.
const std::map<QString, QString> out_of_reach{
    // Declared and sent by nothing.
    {"kel/instruction/template/header/personal_protective_equipment/list", "sent by nothing"},
    {"kel/instruction/binary/raw/put", "sent by nothing"},
    {"kel/checklist/answer/header/signature/create/multiple",
     "sent by nothing: a signature and its relation go one by one, and again one by one"},
    {"kel/checklist/maximo/pending_jobs/list", "sent by nothing: the checklists read Maximo's jobs of the turbine"},
    {"kel/checklist/maximo/pending_jobs/materials", "sent by nothing"},
    {"kel/checklist/maximo/pending_jobs/attachment", "sent by nothing"},
    {"kel/common/maximo/pending_jobs/list", "sent by nothing: the lock-outs read Maximo's jobs of the turbine"},
    {"kel/common/maximo/pending_jobs/materials", "sent by nothing"},
    {"kel/common/maximo/pending_jobs/attachment", "sent by nothing"},
    {"kel/material/material/sync", "sent by nothing: the materials come from Maximo's master"},
    {"kel/material/deployment/sync", "sent by nothing"},
    {"kel/material/machine/sync", "sent by nothing"},
    {"kel/material/machine_template/sync", "sent by nothing"},
    {"kel/material/system_template/sync", "sent by nothing"},
    {"kel/material/system_template_model/sync", "sent by nothing"},
    {"kel/material/subsystem_model/sync", "sent by nothing"},
    {"kel/material/subsystem_template/sync", "sent by nothing"},
    {"kel/material/status/sync", "sent by nothing"},
    {"kel/material/material_feature/sync", "sent by nothing"},
};

/// Reached from a screen, but not yet on her day's way.
const QStringList not_yet_taken{
    "kel/common/app/user_change_notification/create",
    "kel/common/maximo/doc/get/",
    "kel/common/maximo/doc/delete/",
    "kel/common/binary/raw/get",
};

QStringList declared() {
    QFile file(SOURCE_FOLDER "/net/endpoints.h");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the endpoints");
    const QString text = QString::fromUtf8(file.readAll());
    QStringList paths;
    static const QRegularExpression declaration(R"re(constexpr char \w+\[\] =\s*"([^"]+)")re");
    for (const QRegularExpressionMatch& match : declaration.globalMatch(text))
        paths << match.captured(1);
    return paths;
}

} // namespace

QStringList never_requested(const QStringList& sent) {
    QStringList never;
    const QStringList paths = declared();
    if (paths.size() < 100)
        throw std::runtime_error("The endpoints were not read");
    for (const QString& path : paths) {
        // A path that ends in "/" is followed by what is asked for.
        const auto is_it = [&](const QString& one) {
            return one == path || (path.endsWith('/') && one.startsWith(path));
        };
        if (!out_of_reach.contains(path) && !not_yet_taken.contains(path) && std::ranges::none_of(sent, is_it))
            never << path;
    }
    return never;
}

} // namespace Every_Road
