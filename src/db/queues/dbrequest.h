#pragma once

#include "core/routine.h"

#include <exception>

/// The end of one piece of work queued with DBManager.
class DBRequest_Signal : public QObject {
    Q_OBJECT

public:
    bool is_complete() const { return complete_; }
    bool succeeded() const { return complete_ && !exception_; }
    bool has_listeners() const;

    /// `exception` is null after a success.
    void complete(std::exception_ptr exception);
    /// Throws an error with the work's own nested inside it.
    void throw_if_failed() const;

signals:
    void completed();

private:
    bool complete_ = false;
    std::exception_ptr exception_;
};

/// A result that DBManager will bring to the main thread.
///
///     auto plans = co_await DBManager::Instance().AndroidQuery<DO_Jobplan>(sql, Shared::READ_DB_NAME,
///     site).GetResult();
///
/// To cancel the wait, stop the routine that waits.
template <class T>
class DBRequest {
public:
    /// To be awaited. Throws when the work has failed.
    auto GetResult() const {
        struct Awaiter : Pause {
            DBRequest request;

            bool await_ready() const { return request.signal_->is_complete(); }
            T await_resume() const {
                request.signal_->throw_if_failed();
                return *request.result_;
            }
        };
        return Awaiter{until(signal_.get(), &DBRequest_Signal::completed), *this};
    }

    /// For a caller that is no routine: `handler` is called at completion, unless `owner` is gone.
    void ResultReady(QObject* owner, std::function<void(bool success, const T& result)> handler) const {
        QObject::connect(
            signal_.get(), &DBRequest_Signal::completed, owner,
            [signal = signal_.get(), result = result_, handler] { handler(signal->succeeded(), *result); });
    }

private:
    friend class DBManager;

    std::shared_ptr<DBRequest_Signal> signal_ = std::make_shared<DBRequest_Signal>();
    std::shared_ptr<T> result_ = std::make_shared<T>();
};
