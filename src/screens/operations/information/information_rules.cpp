/*
 * Holds the decisions of the creation form as plain functions without state: which colleagues are
 * offered and in what order, what a filter lets through, how names and roles are written, and what
 * is still lacking. Many of them tell a null text, meaning absent, from an empty one, so callers
 * must keep that difference.
 */
#include "screens/operations/information/information_rules.h"

#include "core/app_config.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

/// Two absent groups are the same group.
bool same_group(const QString& a, const QString& b) {
    // In Qt a null string equals an empty one under `==`, so nullness is compared first; otherwise
    // an absent group would match a group with an empty name.
    return a.isNull() ? b.isNull() : !b.isNull() && a == b;
}

/// Sorted by the member; ties keep their order.
void sort_by(std::vector<DO_Mates>& mates, QString DO_Mates::* key) {
    // Positions are sorted instead of rows, and the lower position wins a tie. Keys B, A, A give
    // the order 1, 2, 0. The rows are moved only after the sort, since the comparison still reads
    // them.
    std::vector<size_t> order(mates.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const int compared = QString::compare(mates[a].*key, mates[b].*key);
        return compared != 0 ? compared < 0 : a < b;
    });
    std::vector<DO_Mates> sorted;
    sorted.reserve(mates.size());
    for (const size_t i : order)
        sorted.push_back(std::move(mates[i]));
    mates = std::move(sorted);
}

bool has_part(const QString& value, const QString& filter) {
    // An empty value fails whenever something has been typed.
    return filter.isEmpty() || (!value.isEmpty() && value.contains(filter, Qt::CaseInsensitive));
}

} // namespace

namespace OC_Information_Rules {

bool of_organisation(const DO_Mates& mate, const QString& orgid) {
    // This is a test for a part of the text, so an empty `orgid` admits everyone whose own is not
    // null.
    return !mate.orgid.isNull() && mate.orgid.contains(orgid);
}

std::vector<DO_Mates> offered_mates(const std::vector<DO_Mates>& all, const QString& orgid, const QString& own_group) {
    std::vector<DO_Mates> own;
    std::vector<DO_Mates> others;
    std::vector<DO_Mates> of_none;
    for (const DO_Mates& mate : all) {
        if (!of_organisation(mate, orgid))
            continue;
        // Tested first, so that for a user without a group the colleagues without one count as
        // their own. For a user of group B, colleagues of C, none, B and A are offered as B, A, C,
        // none.
        if (same_group(mate.defaultpersongroup, own_group))
            own.push_back(mate);
        else if (!mate.defaultpersongroup.isNull())
            others.push_back(mate);
        else
            of_none.push_back(mate);
    }
    sort_by(own, &DO_Mates::personid);
    sort_by(others, &DO_Mates::defaultpersongroup);
    sort_by(of_none, &DO_Mates::personid);
    std::vector<DO_Mates> offered = std::move(own);
    offered.insert(offered.end(), others.begin(), others.end());
    // Without a group of the user's own, `of_none` is empty, as those colleagues are already in
    // `own`.
    if (!own_group.isNull())
        offered.insert(offered.end(), of_none.begin(), of_none.end());
    return offered;
}

bool matches(const DO_Mates& mate, const Mate_Filter& filter) {
    // A typed name is sought in "first last", so it can span both, and someone lacking either part
    // is found only while that filter is empty.
    const bool named = !mate.firstname.isEmpty() && !mate.lastname.isEmpty();
    return has_part(mate.personid, filter.code) && has_part(mate.description, filter.group) &&
           (filter.user.isEmpty() || (named && has_part(mate.firstname + ' ' + mate.lastname, filter.user)));
}

bool matches(const DO_OT_Search& order, const Work_Order_Filter& filter) {
    return has_part(order.WORKORDER_CODE, filter.code) && has_part(order.DESCRIPTION, filter.description);
}

QString colleague_text(const DO_Mates& mate) {
    const QString last = mate.lastname.isEmpty() ? QString() : mate.lastname + ", ";
    return last + mate.firstname + " (" + mate.personid + ")";
}

QString full_name(const DO_Mates& mate) {
    // Names that are empty or only spaces are dropped before joining, so no stray space is left.
    return QStringList{mate.firstname, mate.lastname}.filter(QRegularExpression("\\S")).join(' ');
}

QString role_name(const DO_User_Auth& user) {
    // Two passes are needed: a full-service entry with a name wins even when another entry of the
    // module comes before it.
    for (const auto& module : user.Modulos)
        if (module.CodigoModulo == App_Config::codigo_Modulo && module.CodigoRol == App_Config::rol_Full_Service &&
            !module.NombreRol.isEmpty())
            return module.NombreRol;
    for (const auto& module : user.Modulos)
        if (module.CodigoModulo == App_Config::codigo_Modulo)
            return module.NombreRol;
    return {};
}

Missing missing(const Form& form) {
    // An absent level counts as chosen: only one withdrawn, which is the empty text, is marked.
    const auto withdrawn = [](const QString& uid) { return !uid.isNull() && uid.isEmpty(); };
    // A null machine uid gives `machine` false and `unplaced` true, while an empty one gives the
    // reverse; any() is true in both cases. A blank work order is lacking only for a user who is
    // not full-service.
    return {.deployment = withdrawn(form.deployment_uid),
            .machine = withdrawn(form.machine_uid),
            .technician = form.technician.isEmpty(),
            .supervisor = form.supervisor.isEmpty(),
            .work_order = form.work_order.trimmed().isEmpty() && !form.full_service,
            .date = !form.date_readable,
            .unplaced = form.deployment_uid.isNull() || form.machine_uid.isNull()};
}

} // namespace OC_Information_Rules
