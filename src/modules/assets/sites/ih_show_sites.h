#pragma once

#include "core/singleton.h"
#include "modules/assets/sites/location_filter.h"

/// The choice of sites, between the login and the first download. It fetches the machines that the user may work on,
/// sends back the choice, discards the data of an earlier one, and starts the download.
class IH_Show_Sites : public Singleton<IH_Show_Sites> {
    Q_OBJECT

public:
    enum class Failure { no_machines, unreadable_answer, not_cleaned };

    void Get_Windturbines_Permissions();
    /// `locations` holds every permitted machine, chosen or not.
    void Set_Sites_Filter(Locations locations, bool change_Locations);

signals:
    /// With `previous_downloaded`, the machines that arrive chosen are on the device already.
    void choice_due(const Locations& locations, bool previous_downloaded);
    /// The choice has ended without a download. The marks that called for it are still set.
    void failed(IH_Show_Sites::Failure failure);

private:
    void adopt_choice(const QByteArray& answer, bool changed);
};
