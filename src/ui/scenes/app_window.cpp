#include "ui/scenes/app_window.h"

#include "core/log.h"
#include "core/words.h"
#include "platform/device.h"
#include "ui/scenes/stage.h"
#include "ui/theme/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr auto toast_time = 3500ms;

std::unique_ptr<QQmlEngine> make_engine() {
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath("qrc:/qt/qml");
    engine->setOutputWarningsToStandardError(false);
    QObject::connect(engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            report_error(warning.toString());
    });
    return engine;
}

} // namespace

App_Window::App_Window(bool animated) : engine_(make_engine()) {
    Theme::load_fonts();
    QQmlComponent component(engine_.get(), QUrl("qrc:/qt/qml/Torvale/Ui/AppWindow.qml"));
    window_.reset(static_cast<QQuickWindow*>(component.createWithInitialProperties({{"animated", animated}})));
    if (!window_)
        qFatal("The window cannot be made: %s", qPrintable(component.errorString()));

    // Between phone and tablet every layout changes at once, and Qt's layouts lose some of the changes made while
    // they are laid out: each is laid out once more when the window has settled.
    auto* theme = engine_->singletonInstance<Theme*>(qmlTypeId("Torvale.Ui", 1, 0, "Theme"));
    connect(theme, &Theme::compact_changed, this, &App_Window::lay_out_anew, Qt::QueuedConnection);

    engine_->setIncubationController(window_->incubationController());
    Stage::Instance().attach(*window_->property("canvas").value<QQuickItem*>());
    connect(&LocalizationManager::Instance(), &LocalizationManager::language_changed, engine_.get(),
            &QQmlEngine::retranslate);
    connect(&device().toasts(), &Toasts::shown, this, &App_Window::show_toast);
}

App_Window::~App_Window() {
    // The scene ends while its window and every service are still there.
    Stage::Instance().clear();
    Stage::Destroy_();
}

void App_Window::lay_out_anew() {
    Stage::lay_out_anew(*window_->contentItem());
}

void App_Window::show_toast(const QString& text) {
    window_->setProperty("toast", text);
    toast_end_.start(toast_time, [this] { window_->setProperty("toast", QString()); });
}
