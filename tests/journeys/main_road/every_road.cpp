/*
 * Reads the declared request paths out of the header's source text with a pattern and compares
 * them with the paths that a run sent. A declared path is named when nothing sent matches it and
 * the list below does not excuse it, and also when the list excuses a path that was sent after
 * all. An empty result means that code, list and run agree.
 */
#include "journeys/main_road/every_road.h"

#include <QFile>
#include <QRegularExpression>

namespace Every_Road {
namespace {

/// What the application declares and no code of it sends.
const QStringList sent_by_nothing{
    "kel/instruction/template/header/personal_protective_equipment/list",
    "kel/instruction/binary/raw/put",
    "kel/checklist/answer/header/signature/create/multiple", // a signature goes one by one, and again one by one
    "kel/checklist/maximo/pending_jobs/list",
    "kel/checklist/maximo/pending_jobs/materials",
    "kel/checklist/maximo/pending_jobs/attachment",
    "kel/common/maximo/pending_jobs/list",
    "kel/common/maximo/pending_jobs/materials",
    "kel/common/maximo/pending_jobs/attachment",
    "kel/material/material/sync",
    "kel/material/deployment/sync",
    "kel/material/machine/sync",
    "kel/material/machine_template/sync",
    "kel/material/system_template/sync",
    "kel/material/system_template_model/sync",
    "kel/material/subsystem_model/sync",
    "kel/material/subsystem_template/sync",
    "kel/material/status/sync",
    "kel/material/material_feature/sync",
};

QStringList declared() {
    QFile file(SOURCE_FOLDER "/net/endpoints.h");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the endpoints");
    const QString text = QString::fromUtf8(file.readAll());
    QStringList paths;
    static const QRegularExpression declaration(R"re(constexpr char \w+\[\] =\s*"([^"]+)")re");
    // The white space after the equals sign may hold a line break, so a path on the line below its
    // name is read too.
    for (const QRegularExpressionMatch& match : declaration.globalMatch(text))
        paths << match.captured(1);
    return paths;
}

} // namespace

QStringList never_requested(const QStringList& sent) {
    QStringList never;
    const QStringList paths = declared();
    // Were the pattern to match nothing, no path would be compared and the empty result would look
    // like success.
    if (paths.size() < 100)
        throw std::runtime_error("The endpoints were not read");
    for (const QString& path : paths) {
        // A path that ends in "/" is followed by what is asked for.
        const auto is_it = [&](const QString& one) {
            // With "a/b/" declared, "a/b/7" counts as sent; with "a/b" declared, only "a/b" itself
            // does.
            return one == path || (path.endsWith('/') && one.startsWith(path));
        };
        const bool is_sent = std::ranges::any_of(sent, is_it);
        const bool is_excused = sent_by_nothing.contains(path);
        if (!is_sent && !is_excused)
            never << path;
        else if (is_sent && is_excused)
            never << path + ", excused above but sent: take it off its list";
    }
    return never;
}

} // namespace Every_Road
