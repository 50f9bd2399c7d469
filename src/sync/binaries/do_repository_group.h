#pragma once

#include "sync/binaries/do_repository.h"
#include "sync/binaries/ordered_map.h"

#include <algorithm>

/// Files that are downloaded together, such as the images, photos and signature of one checklist. It is never stored.
struct DO_Repository_Group : DO, IListable {
    ROW_BEGIN(DO_Repository_Group, DO);
    FIELD(QString, Repository_group_uid, .key = true); // that of the checklist, template or report
    FIELD(QString, Repository_group_name);
    FIELD(DO_repository::Repository_Status, Repository_group_status);
    FIELD(bool, Repository_group_selected);
    FIELD(DO_repository::Module, Repository_group_module);
    ROW_END();

    /// The state of each file, in the order in which they are fetched.
    Ordered_Map<DO_repository::Repository_Status> Dic_repositorys_status;
    /// Where and when the group's work was done, as a report's turbine and start, to tell apart groups of one name;
    /// empty for a group that has no place of its own.
    QString Repository_group_machine;
    QString Repository_group_date;

    int count(DO_repository::Repository_Status status) const {
        return static_cast<int>(
            std::ranges::count_if(Dic_repositorys_status, [=](const auto& file) { return file.second == status; }));
    }
    /// Those that have failed too.
    int count_not_downloaded() const {
        return Dic_repositorys_status.size() - count(DO_repository::Repository_Status::DOWNLOADED);
    }

    int Get_Id() const override { return static_cast<int>(qHash(Repository_group_uid)); }
    QString Get_Text() const override { return Repository_group_name; }
};
