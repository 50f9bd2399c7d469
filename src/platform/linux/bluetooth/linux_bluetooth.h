#pragma once

#include "platform/printer.h"

/// Paired Bluetooth devices and their serial ports (RFCOMM), through Qt Bluetooth and the system's BlueZ.
class Linux_Bluetooth : public Printer_Ports {
public:
    void bonded_devices(QObject* owner, std::function<void(Bonded)> done) override;
    void open(const QString& address, QObject* owner,
              std::function<void(std::unique_ptr<Serial_Link>, QString)> done) override;
};
