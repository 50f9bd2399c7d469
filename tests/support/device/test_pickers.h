#pragma once

#include "platform/pickers.h"

#include <QTemporaryDir>

#include <optional>

/// A camera application, a gallery and a file picker that stay open until the test answers for the user.
class Test_Pickers : public Pickers {
public:
    enum class Open { none, camera, gallery, files };

    void take_photo(int, Photo_Answer answer) override;
    void pick_picture(Answer answer) override { open_as(Open::gallery, std::move(answer)); }
    void pick_file(const File_Request&, Answer answer) override { open_as(Open::files, std::move(answer)); }

    Open open() const { return open_; }

    /// Answers with a file of that name and content.
    void choose(const QString& name, const QByteArray& content);
    void answer(const QString& path);
    void cancel() { answer({}); }
    /// The camera application could not take a photo.
    void fail();

    bool present = true;

private:
    void open_as(Open kind, Answer answer);

    std::optional<QTemporaryDir> folder_;
    Open open_ = Open::none;
    Answer answer_;
    Photo_Answer photo_answer_;
};
