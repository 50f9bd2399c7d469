/*
 * Holds the callback of the open picker until the test answers, cancels or fails it. A photo takes
 * the same path as a file, because take_photo wraps its callback in one that accepts a path.
 */
#include "support/device/test_pickers.h"

#include "platform/files.h"

void Test_Pickers::choose(const QString& name, const QByteArray& content) {
    if (!folder_)
        folder_.emplace();
    // No file is named across folders: a hostile name is one that the technician types.
    ASSERT_FALSE(name.contains('/') || name == ".." || name == ".") << "A picked file is named " << name.toStdString();
    ASSERT_TRUE(write_atomically(folder_->filePath(name), content));
    answer(folder_->filePath(name));
}

void Test_Pickers::take_photo(int, Photo_Answer answer) {
    photo_answer_ = std::move(answer);
    open_as(Open::camera, [this](const QString& path) { std::exchange(photo_answer_, {})({path}); });
}

void Test_Pickers::answer(const QString& path) {
    // The picker is closed, and its callback taken out, before the callback runs, so that it may
    // open another picker.
    if (std::exchange(open_, Open::none) == Open::none)
        throw std::runtime_error("No picker is open");
    std::exchange(answer_, {})(path);
}

void Test_Pickers::fail() {
    if (std::exchange(open_, Open::none) != Open::camera)
        throw std::runtime_error("The camera application is not open");
    // The path callback is dropped because a failure goes straight to the photo callback.
    answer_ = {};
    std::exchange(photo_answer_, {})({.failed = true});
}

void Test_Pickers::open_as(Open kind, Answer answer) {
    open_ = kind;
    answer_ = std::move(answer);
}
