#pragma once

#include <QStringList>

#include <functional>

/// What a file picker says and offers. Beside its filter it always offers all files.
struct File_Request {
    QString title;
    QString accept_text;
    QString cancel_text;
    QString name_placeholder;
    QString search_placeholder;
    QString filter_name;
    QStringList extensions; ///< with their dots
    QString folder;         ///< where it starts, if the device has that folder
};

/// The system's own camera application, gallery and file picker.
class Pickers {
public:
    /// Called once, later, on the main thread. The path is empty when the user gave up or the picker failed.
    using Answer = std::function<void(const QString& path)>;

    virtual ~Pickers() = default;

    /// What the camera application answers, once, later, on the main thread: the photo's file, or no path when the
    /// user gave up or when it could not take one, which `failed` tells apart.
    struct Photo {
        QString path;
        bool failed = false;
    };
    using Photo_Answer = std::function<void(const Photo& photo)>;

    virtual void take_photo(int longest_side, Photo_Answer answer) = 0;
    virtual void pick_picture(Answer answer) = 0;
    virtual void pick_file(const File_Request& request, Answer answer) = 0;
};
