#pragma once

#include <QByteArray>

struct Attach_Write_Data;
struct Pending_Write_Data;

/// What is posted for a write, as the row stands now. A job whose materials cannot be read throws Json::Error.
QByteArray body_of(const Pending_Write_Data& write);
QByteArray body_of(const Attach_Write_Data& write);
