#pragma once

#include "core/singleton.h"

#include <QPointer>

#include <functional>

/// Registry entry: ends a service that works for the signed-in user, when the application returns to the login.
struct On_Return_To_Login {
    std::function<void()> run;
};

/// Registry entry: forgets what has been downloaded in this run, when the user is about to choose their sites anew.
struct On_Reconfiguration {
    std::function<void()> run;
};

/// Registry entry: starts the downloads again, after the user has had the databases emptied.
struct On_Resynchronisation {
    std::function<void()> run;
};

/// What the sign-in needs to know of the screens, and has to tell them, whichever scene is open.
class Session : public Singleton<Session> {
    Q_OBJECT

public:
    /// The handler of the login scene, while that is open.
    QPointer<QObject> login_scene;

signals:
    /// Emitted at every test that finds it so.
    void sign_in_expired();
    /// The launcher has handed over nobody, or something unreadable.
    void hand_off_refused();
    /// The user's state has been discarded, and the login scene is to be opened.
    void returned_to_login();
};
