#pragma once

#include "app/application.h"
#include "support/device/test_device.h"
#include "support/journey/screen_area.h"
#include "ui/scenes/templates.h"

#include <gmock/gmock.h>

/// The fixture of a test or a benchmark that drives the whole application in its real window.
///
/// As a `Screen_Area` it is what the user can reach: the topmost pop-up, or else the scene. A QML
/// warning, a missing word or an SQL error fails the test.
class Journey : public testing::Test, public Screen_Area {
public:
    static constexpr QSize phone{412, 824};
    static constexpr QSize tablet{1280, 800};

    /// Without `data_folder` the device makes one of its own.
    explicit Journey(const QString& data_folder = {});

    /// A scene or a template of the test's own, or in place of the application's; `qml` is a path
    /// below tests/. Call them before `start`.
    template <class T = Handler>
    void add_scene(const QString& name, const QString& qml = "support/journey/BlankScene.qml") {
        scenes_.push_back(scene_entry<T>(name, url_of(qml)));
    }
    template <class T>
    void add_template(const QString& path, const QString& qml) {
        templates_.push_back(template_entry<T>(path, url_of(qml)));
    }

    /// Any other registry entries of the test's own.
    void install(std::function<void(Modules&)> entries) { installers_.push_back(std::move(entries)); }
    static QString url_of(const QString& qml);

    /// Starts the application at `first_size`, with no scene loaded.
    void start();
    /// Goes straight to a scene, starting the application if need be.
    void open(const QString& scene);
    /// Ends the run. The device, with its files and its clock, stays for the next `start`.
    void stop();
    void restart();

    void resize(QSize size);
    /// Draws the scene at every width from the phone's to the tablet's, a few pixels apart, at the phone's height: a
    /// layout that loops at one of them reports it, which fails the test.
    void draw_at_every_width();
    void advance(std::chrono::milliseconds time);
    /// Lets the application come to rest, and draws the frame.
    void draw();
    void wait_until(const std::function<bool()>& condition, const QString& what = "the condition");
    void wait_for_scene(const QString& name);

    QString scene() const;
    int pop_up_count() const;
    /// The topmost pop-up, once there is one.
    Screen_Area dialog();
    /// The scene, whatever lies over it.
    Screen_Area page();
    QString toast() const;

    /// Leaves build/screens/SCENE-what-phone.png, or SCENE-what-tablet.png when the journey started on the tablet: a
    /// picture is taken at the first size alone, as the scene's first layout at that size made it. A screen fails the
    /// test where it shows a word of ours in the language it is not in, unless the server holds that very text, or
    /// where its texts and controls overlap.
    void picture(const QString& what);

    QQuickWindow& window() const { return application_->window(); }

    /// Where journeys start: on a phone, or on the tablet when JOURNEY_FIRST_SIZE is "tablet". CTest runs them both
    /// ways, so that each size has its pictures.
    static QSize starting_size();

    Test_Device device;
    /// The size of the window as the application starts, and of its pictures. A journey may choose its own.
    QSize first_size = starting_size();

protected:
    /// The texts that a screen may show as the server sent them, in whichever language they came: none without one.
    virtual QStringList server_texts() { return {}; }

private:
    QList<QQuickItem*> layers() const;

    std::vector<Scene_Entry> scenes_;
    std::vector<Template_Entry> templates_;
    std::vector<std::function<void(Modules&)>> installers_;
    std::unique_ptr<Application> application_;
};
