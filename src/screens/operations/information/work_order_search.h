#pragma once

#include "modules/checklists/rows/do_ot.h"

#include <functional>
#include <vector>

class QObject;

/// The search of a turbine's open work orders in Maximo, made from the creation form and from the edit panel.
namespace Work_Order_Search {

using On_Found = std::function<void(std::vector<DO_OT_Search>&)>;
using On_Failed = std::function<void()>;

/// Whether Maximo can be asked for the turbine's work orders: it is stored, and its code has a site and a location of
/// two parts.
bool searchable(const QString& machine_uid);

/// Queues the search; its answer goes to `owner`'s callbacks. False when it could not be asked, and nothing then
/// calls back.
bool request(QObject* owner, const QString& machine_uid, On_Found found, On_Failed failed);

} // namespace Work_Order_Search
