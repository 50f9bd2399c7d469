#pragma once

#include "sync/binaries/do_repository.h"

#include <QHashFunctions>

#include <map>

/// Files that are downloaded together, such as the images, photos and signature of one checklist. It is never stored.
struct DO_Repository_Group : DO, IListable {
    ROW_BEGIN(DO_Repository_Group, DO);
    FIELD(QString, Repository_group_uid, .key = true); // that of the checklist, template or report
    FIELD(QString, Repository_group_name);
    FIELD(DO_repository::Repository_Status, Repository_group_status);
    FIELD(bool, Repository_group_selected);
    FIELD(DO_repository::Module, Repository_group_module);
    ROW_END();

    /// The state of each file, by its uid.
    std::map<QString, DO_repository::Repository_Status> Dic_repositorys_status;

    int Get_Id() const override { return static_cast<int>(qHash(Repository_group_uid)); }
    QString Get_Text() const override { return Repository_group_name; }
};
