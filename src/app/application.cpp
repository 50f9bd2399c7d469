/*
 * Builds the application from its modules and then its window, and takes it down from the window
 * to the services.
 */
#include "app/application.h"

#include "app/install.h"
#include "core/modules.h"
#include "screens/login/start/sh_start.h"
#include "ui/scenes/app_window.h"
#include "ui/scenes/navigation.h"

Application::Application(const Options& options) {
    if (options.install_first)
        options.install_first(Modules::Instance());
    install_modules(Modules::Instance());
    window_ = std::make_unique<App_Window>(options.animated);
}

Application::~Application() {
    // Reset by hand, because a member is otherwise destroyed only after this body, when the
    // services are already shut down.
    window_.reset();
    Services::shut_down();
}

void Application::begin() {
    Navigation::To_Next_Scene_Whitout_Tracking(SH_Start::scene);
}

QQuickWindow& Application::window() const {
    return window_->window();
}
