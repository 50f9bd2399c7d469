/*
 * Sets the request queue between a test device and a test back end and records what happens on
 * both sides. Each request made by named carries its name in the body, so received gives the order
 * of arrival at the server and outcomes the order of the callbacks. A test that wants rows or its
 * own callback sets it on the request afterwards, which replaces the text callback and keeps the
 * failure one.
 */
#pragma once

#include "core/json/writer.h"
#include "net/queue/request_manager.h"
#include "support/backend/test_backend.h"
#include "support/device/test_device.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// The queue before a server whose path "echo" answers what it is sent.
struct Queue_Fixture : testing::Test {
    static Request_Manager& queue() { return Request_Manager::Instance(); }

    /// A request whose body is {"name": name}, and whose outcome is noted in `outcomes`.
    template <class Kind = WebRequest_Basic>
    Request_Ptr named(const QString& name, const QString& oid = {}, const QStringList& blockers = {}) {
        const Request_Ptr request = std::make_shared<Kind>("echo", Json::Object().add("name", name).text());
        request->OID = oid;
        request->Blocking_requests = blockers;
        request->expect_text(&owner, [this, name](const QByteArray&) { outcomes << name; });
        request->on_failure(&owner, [this, name](const Error_Package& error) {
            outcomes << name + " failed";
            last_error = error.error;
        });
        return request;
    }

    // The returned id can be passed as a blocker of a later request.
    QString send(const QString& name, const QString& oid = {}, const QStringList& blockers = {}) {
        return queue().Create_Request(named(name, oid, blockers));
    }

    /// The names that reached the server, in order.
    QStringList received() {
        QStringList names;
        for (const Received_Request& request : backend.requests("echo"))
            names << request.json()["name"].get<QString>();
        return names;
    }

    void reconnect() {
        device.set_online(true);
        device.clock().advance(6s);
    }

    [[nodiscard]] bool drained() {
        return eventually([] { return queue().All_Request_Done(); });
    }
    // At least this many, since several answers may arrive between two looks.
    [[nodiscard]] bool answered(int count) {
        return eventually([&] { return outcomes.size() >= count; });
    }
    [[nodiscard]] bool server_holds(int count) {
        return eventually([&] { return backend.held() == count; });
    }

    Test_Device device;
    Test_Backend backend;
    QObject owner;
    QStringList outcomes;
    // Keeps the last failure until a test clears it; a success does not touch it.
    Error_Package::Error_Struct last_error;
};
