#pragma once

#include <QVariantMap>

/// Usage events and user properties for the analytics service. Nothing is queued: what is given before
/// `Initialize_Firebase` is lost.
namespace Firebase_Manager {

void Initialize_Firebase();
void Set_Property(const std::vector<std::pair<QString, QString>>& properties);
void Log_Event(const QString& event_name, const QVariantMap& event_parameters = {});

} // namespace Firebase_Manager

namespace IH_Firebase {

/// Describes the stored user and records their login. Does nothing while there is no user.
void Register_first_properties_and_login();

} // namespace IH_Firebase
