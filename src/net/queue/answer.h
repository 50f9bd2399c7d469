#pragma once

#include "core/json/reader.h"

#include <QByteArray>
#include <QString>

#include <any>
#include <memory>

/// What one exchange brought: the text as a QByteArray, one row, or a std::vector of rows. Copies share it.
class Answer {
public:
    Answer() = default;

    template <class T>
    static Answer of(T value, int count = 0) {
        Answer answer;
        answer.value_ = std::make_shared<T>(std::move(value));
        answer.count_ = count;
        return answer;
    }

    /// Null when the answer is absent or of another type.
    template <class T>
    T* as() const {
        const auto* held = std::any_cast<std::shared_ptr<T>>(&value_);
        return held ? held->get() : nullptr;
    }

    /// The number of rows; 0 for a text.
    int count() const { return count_; }

private:
    std::any value_;
    int count_ = 0;
};

/// How the answer to a request is read.
struct Answer_Type {
    /// Runs on a worker thread, and throws when the answer is not of this type.
    using Reader = Answer (*)(const Json::Value& json, bool wrapping, Json::Reading reading);

    QString name = "text"; ///< The row class, also for a list.
    bool is_list = false;
    Reader read = nullptr; ///< None delivers the text as it came.

    bool is_text() const { return !read; }
};
