#pragma once

#include "backend/api/api.h"
#include "backend/fleet/fleet.h"
#include "backend/server/faults.h"
#include "backend/server/journal.h"

#include <condition_variable>
#include <mutex>

/// The back end behind its socket: takes a request through journal, faults, checks and endpoint.
/// Paths under "control/" are the tests' own, and pass by all four.
class Service {
public:
    struct Options {
        Fleet_Plan fleet;
        QDateTime now;      ///< the system's time when not valid
        QString state_file; ///< where the tables are kept between runs, if anywhere
        QString log_file;   ///< where the path of each request is appended, if anywhere
    };

    explicit Service(Options options);

    Response answer(const Request& request);

private:
    /// A response whose JSON is still to be written, which needs no lock.
    struct Outcome {
        QJsonValue json = QJsonValue::Undefined;
        Response response = {};
    };

    Outcome serve(const Request& request);
    Outcome meet_fault(const Request& request, const QStringList& records, qsizetype entry,
                       std::unique_lock<std::mutex>& lock);
    Outcome apply(const Request& request, qsizetype entry);
    Outcome obey(const Request& request);
    void serve_control_path();
    void wait_for_release(std::unique_lock<std::mutex>& lock);
    void keep_state();

    const Options options_;
    Store store_;
    Api api_{store_};
    Api control_{store_};
    Journal journal_{options_.log_file};
    Faults faults_;
    qint64 saved_revision_ = 0;

    std::mutex mutex_;
    std::condition_variable released_;
    int releases_ = 0;
    int held_ = 0;
};
