#pragma once

#include "ui/controls/form_focus.h"
#include "ui/scenes/handler.h"

#include <QImage>
#include <QPointer>

#include <functional>

/// The dialog in which a step that cannot be done is given its reason and a photo, with the way to its pending jobs.
/// It never closes on its own accept: whoever opened it decides, and closes it once the step is stored.
class Pop_Up_Handler_Photo : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by Create_Comment_OC")
    Q_PROPERTY(bool has_photo READ has_photo NOTIFY photo_changed FINAL)

public:
    static constexpr const char* path = "00_Pop_Ups/Pop_Up_Photo_And_Comment";

    struct Answers {
        /// The comment, the photo (null when none was taken), whether a pending job is required, and the dialog.
        std::function<void(const QString& comment, const QImage& photo, bool pj_mandatory, Pop_Up_Handler_Photo&)>
            accept;
        std::function<void()> photo;
        std::function<void()> cancel;
        std::function<void()> new_pending_job;
        std::function<void()> show_pending_jobs;
    };

    /// Starts with the photo and comment that `Shared` kept, or none.
    static QPointer<Pop_Up_Handler_Photo> Create_Comment_OC(const QString& title, const QString& message,
                                                            bool photo_mandatory, bool comment_mandatory,
                                                            Answers answers);

    CONTROL(Label, txt_Title)
    CONTROL(Label, txt_Comment_Title)
    CONTROL(Input, if_Comment)
    CONTROL(Button, btn_Photo)
    CONTROL(Picture, img_Comment)
    CONTROL(Toggle, tgl_Pending_Job_Option)
    CONTROL(Button, btn_Add_Pending_Jobs)
    CONTROL(Button, btn_Show_Pending_Jobs)
    CONTROL(Button, btn_Accept)
    CONTROL(Button, btn_Cancel)
    CONTROL(Form_Focus, first_wrong)

    bool pj_mandatory() const { return pj_mandatory_; }
    const QImage& photo() const { return photo_; }
    bool has_photo() const { return !photo_.isNull(); }

    /// The count of the step's pending jobs, on the show button.
    void show_pending_job_count(int count);

    Q_INVOKABLE void Btn_Accept_OnClick();
    Q_INVOKABLE void Btn_Cancel_OnClick();
    Q_INVOKABLE void Btn_Photo_OnClick();
    Q_INVOKABLE void Btn_Add_Pending_Jobs_OnClick();
    Q_INVOKABLE void Btn_Show_Pending_Jobs_OnClick();

signals:
    void photo_changed();

private:
    void Start() override;
    void set_photo(const QImage& photo);
    /// Keeps what was entered, for the dialog to open again as it is after a visit to the pending-job screens.
    void keep_entries();

    Answers answers_;
    bool photo_mandatory_ = true;
    bool comment_mandatory_ = true;
    bool pj_mandatory_ = true;
    QImage photo_;
};
