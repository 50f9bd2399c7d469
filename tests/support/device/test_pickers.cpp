#include "support/device/test_pickers.h"

#include "platform/files.h"

void Test_Pickers::choose(const QString& name, const QByteArray& content) {
    if (!folder_)
        folder_.emplace();
    ASSERT_TRUE(write_atomically(folder_->filePath(name), content));
    answer(folder_->filePath(name));
}

void Test_Pickers::answer(const QString& path) {
    if (std::exchange(open_, Open::none) == Open::none)
        throw std::runtime_error("No picker is open");
    std::exchange(answer_, {})(path);
}

void Test_Pickers::open_as(Open kind, Answer answer) {
    open_ = kind;
    answer_ = std::move(answer);
}
