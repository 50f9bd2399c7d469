/*
 * Runs the whole application in its window for a test, moves it along and checks what it shows.
 * start hands the registry entries collected so far to a new Application, and whatever touches the
 * window needs one running. Most steps go through wait_until, which throws with the texts on the
 * screen when its condition fails to come true, and otherwise settles and draws, so that the
 * caller goes on from a finished frame. layers orders the scene and its pop-ups, and from it the
 * reachable area, the dialog and the page are picked.
 */
#include "support/journey/journey.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/words.h"
#include "support/journey/items.h"
#include "support/journey/spanish_words.h"
#include "ui/scenes/navigation.h"
#include "ui/scenes/stage.h"

#include <QQuickWindow>
#include <QSaveFile>

Journey::Journey(const QString& data_folder)
    : Screen_Area([this] {
          // While no layer is visible, as right after start, the window's whole content stands in.
          const QList<QQuickItem*> shown = layers();
          return shown.isEmpty() ? window().contentItem() : shown.last();
      }),
      device(data_folder) {}

void Journey::start() {
    const auto install = [this](Modules& modules) {
        for (const Scene_Entry& entry : scenes_)
            modules.add(entry);
        for (const Template_Entry& entry : templates_)
            modules.add(entry);
        for (const auto& installer : installers_)
            installer(modules);
    };
    application_ = std::make_unique<Application>(Application::Options{.animated = false, .install_first = install});
    window().resize(first_size);
    window().show();
    window().requestActivate();
    wait_until([this] { return window().isExposed() && window().isActive(); }, "the window");
}

void Journey::open(const QString& scene) {
    if (!application_)
        start();
    Navigation::To_Next_Scene(scene);
    draw();
}

void Journey::stop() {
    // The registered scenes, templates and installers are kept, so the next start adds them again.
    application_.reset();
}

void Journey::restart() {
    // start builds the new Application before it replaces the old one, so without this stop the
    // two would exist at once.
    stop();
    start();
}

void Journey::resize(QSize size) {
    window().resize(size);
    // Without the wait a caller could measure the layout of the old size.
    wait_until([&] { return window().contentItem()->size() == size; }, "the new size");
}

void Journey::draw_at_every_width() {
    // From 412 in steps of 3 the last width is 1279, which makes 290 in all. The window is left at
    // that size.
    for (int width = phone.width(); width <= tablet.width(); width += 3) {
        resize({width, phone.height()});
        draw();
    }
}

void Journey::advance(std::chrono::milliseconds time) {
    device.clock().advance(time);
    draw();
}

void Journey::draw() {
    Items::settle_and_draw(window());
}

void Journey::wait_until(const std::function<bool()>& condition, const QString& what) {
    if (!eventually(condition))
        throw std::runtime_error(
            ("Waited in vain for " + what + ". The screen says: " + texts().join(" | ")).toStdString());
    // The condition is not asked again after this draw, which may set off more work; a caller that
    // needs it to hold still has to check.
    draw();
}

void Journey::wait_for_scene(const QString& name) {
    // Both must hold at once, so a scene that has its name but is still loading keeps this
    // waiting.
    wait_until([&] { return scene() == name && !Stage::Instance().is_loading(); }, name);
}

QString Journey::scene() const {
    return Navigation::Get_Actual_Scene();
}

int Journey::pop_up_count() const {
    return int(Stage::Instance().pop_ups().size());
}

Screen_Area Journey::dialog() {
    wait_until([this] { return pop_up_count() > 0; }, "a dialog");
    return area_of(*layers().last());
}

Screen_Area Journey::page() {
    wait_until([this] { return !layers().isEmpty(); }, "a scene");
    return area_of(*layers().first());
}

QString Journey::toast() const {
    return window().property("toast").toString();
}

void Journey::picture(const QString& what) {
    if (first_size != phone && first_size != tablet) {
        ADD_FAILURE() << "A picture is taken on a phone or on the tablet, not at " << first_size.width() << "x"
                      << first_size.height();
        return;
    }
    const QDir folder(PICTURES_FOLDER);
    folder.mkpath(".");
    // Another size would show the layout of this one stretched, which a device that opens at it never draws.
    const QSize before = window().size();
    resize(first_size);
    const QString size = first_size == tablet ? "tablet" : "phone";
    const QString file = folder.filePath(QStringList{scene(), what, size}.join('-') + ".png");
    // A journey that chooses its first size takes the same pictures in either run, maybe at the same time.
    QSaveFile saved(file);
    // For PNG a higher quality means less compression: a larger file, written faster.
    constexpr int light_compression = 80;
    // QSaveFile writes to a temporary file that commit renames into place, so nobody reads half a
    // picture.
    EXPECT_TRUE(saved.open(QIODevice::WriteOnly) && window().grabWindow().save(&saved, "PNG", light_compression) &&
                saved.commit())
        << file;
    // Takes the whole window, so the language is checked in the scene under a pop-up as well.
    const QStringList texts = area_of(*window().contentItem()).texts();
    const bool in_spanish = LocalizationManager::GetLang() == App_Config::Language_es_ES;
    QStringList foreign = in_spanish ? English_Words::among(texts) : Spanish_Words::among(texts);
    if (!foreign.isEmpty()) {
        const QStringList served = server_texts();
        // Only an exact match with a server text, apart from spaces around it, excuses a foreign
        // one.
        foreign.removeIf([&](const QString& text) { return served.contains(text.trimmed()); });
    }
    EXPECT_TRUE(foreign.isEmpty()) << (in_spanish ? "Our English on the Spanish screen of "
                                                  : "Our Spanish on the English screen of ")
                                   << file.toStdString() << ": " << foreign.join(" | ").toStdString();
    // Each layer is checked alone, or a dialog would count as overlapping the scene it covers.
    for (QQuickItem* layer : layers()) {
        const QStringList overlaps = area_of(*layer).overlaps();
        EXPECT_TRUE(overlaps.isEmpty()) << "Overlaps in " << file.toStdString() << ": "
                                        << overlaps.join(" | ").toStdString();
    }
    // Reached even when a check above has failed, since the EXPECT macros do not leave the
    // function.
    resize(before);
}

QSize Journey::starting_size() {
    const QString size = qEnvironmentVariable("JOURNEY_FIRST_SIZE", "phone");
    // first_size is initialised from here, so a wrong value throws while the journey is being
    // constructed. Unset means phone.
    if (size != "phone" && size != "tablet")
        throw std::invalid_argument(("JOURNEY_FIRST_SIZE is phone or tablet, not " + size).toStdString());
    return size == "tablet" ? tablet : phone;
}

QString Journey::url_of(const QString& qml) {
    return QUrl::fromLocalFile(TESTS_FOLDER "/" + qml).toString();
}

/// The scene and its pop-ups, from the bottom up.
QList<QQuickItem*> Journey::layers() const {
    QList<QQuickItem*> layers = window().property("canvas").value<QQuickItem*>()->childItems();
    // A hidden layer must go, or it could be taken for the topmost one or the page.
    layers.removeIf([](const QQuickItem* layer) { return !layer->isVisible(); });
    std::ranges::sort(layers, {}, &QQuickItem::z);
    return layers;
}
