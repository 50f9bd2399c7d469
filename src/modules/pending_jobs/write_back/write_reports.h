#pragma once

#include <QString>

class WebRequest;
struct Error_Package;

/// Tells the log, and whoever counts unsent work, how a request for Maximo has ended. `kind` is the class of its row.
namespace Write_Reports {

void answered(const QString& kind, const WebRequest& request, const QByteArray& answer);
void failed(const QString& kind, const WebRequest& request, const Error_Package& error);

} // namespace Write_Reports
