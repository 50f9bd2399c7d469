#pragma once

#include <QVariantList>

#include <functional>

/// Mixed into a panel of a composite screen, which reports its events to the screen's mediator and knows no other
/// panel. What the value and the extra arguments mean is agreed between the two.
template <class T>
class Colleague {
public:
    using Mediator_Callback = std::function<void(const T& parameters, const QVariantList& more_parameters)>;

    virtual ~Colleague() = default;

    virtual void Mediator_Register(Mediator_Callback callback) { Notify_Mediator_ = std::move(callback); }

protected:
    void Notify_Mediator(const T& parameters, const QVariantList& more_parameters = {}) const {
        if (const Mediator_Callback callback = Notify_Mediator_) // a copy: the mediator may close this panel
            callback(parameters, more_parameters);
    }

private:
    Mediator_Callback Notify_Mediator_;
};

/// Marks the handler that coordinates the panels of a composite screen.
class Mediator {};
