#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <QStringList>

/// The records that a request carries, each named alike in every run of the same day: by its values, without the day's
/// own times, the identifiers that the device makes anew each run, and the durations, which follow the machine's pace.
/// A body that is a list carries a record in each element, so that a record bears the same name however the device
/// grouped its sends. "CL-4102-1.3#1a2b3c4d": the first identifier of the record, then a digest of its values.
QStringList record_names(const QByteArray& body, QDate today);
