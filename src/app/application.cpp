#include "app/application.h"

#include "app/install.h"
#include "core/modules.h"
#include "ui/scenes/app_window.h"

Application::Application(const Options& options) {
    if (options.install_first)
        options.install_first(Modules::Instance());
    install_modules(Modules::Instance());
    window_ = std::make_unique<App_Window>(options.animated);
}

Application::~Application() {
    window_.reset();
    Services::shut_down();
}

QQuickWindow& Application::window() const {
    return window_->window();
}
