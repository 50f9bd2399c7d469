#pragma once

#include "backend/api/download.h"

#include <QSet>

/// Where the documents ("repository"), alarms ("alarm") or spare parts ("sparepart") apply, for the turbines that a
/// person has chosen. One applies wherever the templates and models that it is linked to are used; one that is also
/// linked to particular wind farms, turbines, systems or subsystems applies only there; one without links applies
/// everywhere. Whoever has never chosen, or has chosen every turbine, is served all of them.
class Reach {
public:
    Reach(Store& store, const QString& kind, const QString& personid);

    const QString& kind() const { return kind_; }

    /// Whether the one with that id applies to a chosen turbine.
    bool applies(const QJsonValue& id) const;
    /// Whether a link is served: that of one that applies, to a chosen turbine unless it is to a template or a
    /// model. A disabled link is always served, so that none is left behind on a device.
    bool serves_link(const Row& link) const;

private:
    QString kind_;
    bool restricted_ = false;
    QHash<QString, QSet<int>> reached_; ///< by level, the rows that lead to a chosen turbine
    QSet<QString> elsewhere_;           ///< the ids of those that apply to no chosen turbine
};

/// The rows of a kind's list that apply to the choice of the user whose alias the body gives in that member. A
/// disabled row is always served.
Scope applying(const QString& kind, const QString& alias_member);
/// The same for the kind's links.
Scope applying_links(const QString& kind, const QString& alias_member);

/// Serves a kind's list, as `list` says, and its links, both to the user that the body names in "user" and as far as
/// that user's choice reaches.
void serve_by_choice(Api& api, const QString& kind, Download list);
