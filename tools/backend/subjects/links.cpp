/*
 * Ties alarms, documents and the like to the levels of the structure, with one table of links for
 * each pair of kind and level. serve_links() registers those tables and their downloads, and a
 * Linker fills them. Both must build the names alike: kind "alarm" and level "machine" give
 * "alarm_machine_links".
 */
#include "backend/subjects/links.h"

#include "backend/subjects/structure.h"

void serve_links(Api& api, const QString& kind, Download like) {
    for (const QString& level : linked_levels) {
        like.path = QString("kel/%1/sync/%2/list").arg(kind, level);
        like.table = QString("%1_%2_links").arg(kind, level);
        like.uid = QString("%1_%2_uid").arg(kind, level);
        api.table(like.table, like.uid);
        serve_download(api, like);
    }
}

Linker::Linker(Fleet& fleet, QString kind, Row extra)
    : fleet_(fleet), kind_(std::move(kind)), extra_(std::move(extra)) {}

void Linker::link(int id, const std::vector<Place>& places) {
    for (const Place& place : places) {
        const QString level = place.level;
        // A name may match several rows, and each gets a link.
        for (const Row& row : level_table(fleet_.store, level).rows())
            if (row[level + "_txt"].toString().startsWith(place.name))
                add(id, level, row[level + "_id"].toInt());
    }
}

void Linker::link_anywhere(int id) {
    const QString& level = linked_levels[turn_++ % linked_levels.size()];
    // Relies on the ids of a level running from 1 to the size of its table.
    add(id, level, fleet_.between(1, level_table(fleet_.store, level).size()));
}

void Linker::add(int id, const QString& level, int level_id) {
    const QString name = kind_ + "_" + level;
    fleet_.store[name + "_links"].put(merged(
        {{name + "_uid", fleet_.uid()}, {kind_ + "_id", id}, {level + "_id", level_id}, {"enabled", 1}}, extra_));
}
