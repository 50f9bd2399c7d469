#pragma once

#include "core/shared_enums.h"
#include "core/singleton.h"

#include <functional>
#include <optional>
#include <source_location>
#include <vector>

/// Reports something that should never happen, such as a failed statement or a missing word, from any
/// thread. It reaches the console and the day's log, and fails the test in which it happens.
void report_error(const QString& message, std::source_location where = std::source_location::current());

/// Registry entry: gives the switch that the back end has set for a channel ("CLD"), if it has set one.
struct Log_Switch_Source {
    std::function<std::optional<int>(const QString& channel)> read;
};

/// The log files in the data folder, one for each day. A channel writes only while its switch is on, and
/// all are off until `Init_Debug`. Writing is safe from any thread, and a failure to write is ignored.
class Debug_Handler : public Singleton<Debug_Handler> {
public:
    /// What one module still had to send when the user changed.
    struct Unsent_Item {
        QString alerta;
        QString description;
    };

    ~Debug_Handler() override;

    /// Names the day's file, removes old ones, reads the switches and starts capturing errors.
    void Init_Debug();

    /// 1 is on, any other value off.
    void set_switch(Shared::modules channel, int value);

    /// The channels ERROR, SN and EMAIL take no messages: use `report_error` for an error.
    static void Debug_Message_Show(const QString& message, Shared::modules module);

    /// Appends to the day's record of user changes, whatever the switches say.
    static void Init_Debug_Change_User(const QString& new_user, const std::vector<Unsent_Item>& send_Pending);
};
