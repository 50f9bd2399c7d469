/*
 * Builds each request's headers in two layers, a version chosen by the path and then the headers a
 * test may edit, and returns the answer raw or parsed.
 */
#pragma once

#include "support/backend/test_backend.h"
#include "support/device/test_device.h"

/// Talks to the stand-in as a registered device would, without the application.
class Backend_Fixture : public testing::Test {
protected:
    using json = nlohmann::json;

    explicit Backend_Fixture(const Backend_Options& options = {}) : backend(options) {}

    std::optional<Backend_Process::Answer> send(const QString& path, const json& body) {
        static const QMap<QString, QString> versions{
            {"common", "1.17.1"},    {"scheme", "1.7.0"}, {"repository", "1.7.0"}, {"notification", "1.3.0"},
            {"checklist", "1.12.0"}, {"alarm", "1.4.0"},  {"sparepart", "1.4.0"}};
        // The second part of the path picks the version: kel/common/user/login gives common and so
        // 1.17.1. A path without one, such as echo, gets an empty value.
        QMap<QString, QString> all{{"API-VERSION", versions.value(path.section('/', 1, 1))}};
        // These overwrite equal keys, so a test can send a version of its own.
        all.insert(headers);
        return backend.connection().post(path, QByteArray::fromStdString(body.dump()), all);
    }

    // Needs an answer: when the connection drops, send returns nothing and value() throws.
    json ask(const QString& path, const json& body) { return json::parse(send(path, body).value().body.toStdString()); }

    Test_Device device;
    Test_Backend backend;
    // Declared after the backend, because its initialiser registers a device there.
    QMap<QString, QString> headers{{"APP-TIMESTAMP", "10/03/2026 10:00:00"},
                                   {"APP-BUNDLE", "com.torvale.field"},
                                   {"APP-VERSION", "1"},
                                   {"APP-LANGUAGE", "es_ES"},
                                   {"API-TOKEN", backend.register_device()}};
};
