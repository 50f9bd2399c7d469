#pragma once

#include "backend/api/download.h"
#include "backend/fleet/fleet.h"

// Documents ("repository"), alarms ("alarm") and spare parts ("sparepart") are tied to the structure in
// the same way: by a table for each level, such as "alarm_machine_links" with the key "alarm_machine_uid".

/// Serves a kind's nine link tables, each as `like` says.
void serve_links(Api& api, const QString& kind, Download like);

/// The rows of a level whose text begins like this.
struct Place {
    const char* level;
    const char* name;
};

/// Makes the links of one kind.
class Linker {
public:
    /// Every link also gets the `extra` members.
    Linker(Fleet& fleet, QString kind, Row extra = {});

    void link(int id, const std::vector<Place>& places);
    /// To a row of each level in turn, chosen at random.
    void link_anywhere(int id);

private:
    void add(int id, const QString& level, int level_id);

    Fleet& fleet_;
    QString kind_;
    Row extra_;
    int turn_ = 0;
};
