#pragma once

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QProcess;

namespace httplib {
class Client;
}

/// The stand-in back end as a child process on a port of its own, with a blocking connection to it.
/// The child ends with this object, or with this process however that ends.
class Backend_Process {
public:
    struct Answer {
        int status;
        QByteArray body;
    };

    explicit Backend_Process(const QStringList& arguments);
    /// A connection to a back end that another process started, and that outlives this object.
    Backend_Process(QString address, QString certificate_file);
    ~Backend_Process();

    /// Ends in "/".
    const QString& address() const { return address_; }
    const QString& certificate_file() const { return certificate_file_; }

    /// Nothing when the connection breaks.
    std::optional<Answer> post(const QString& path, const QByteArray& body, const QMap<QString, QString>& headers = {});

private:
    void connect();

    QTemporaryDir folder_;
    QString certificate_file_;
    std::unique_ptr<QProcess> process_;
    QString address_;
    std::unique_ptr<httplib::Client> client_;
};
