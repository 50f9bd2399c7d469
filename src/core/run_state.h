#pragma once

/// Declares a variable that belongs to one run of the application, in a named or an unnamed namespace.
/// `Services::shut_down` puts it back to its initial value. A type with a comma in it needs an alias.
///
///     RUN_STATE(bool, first_Time, true);
#define RUN_STATE(Type, name, ...)                                                                                     \
    inline Type name{__VA_ARGS__};                                                                                     \
    inline const Run_State name##_reset([] { name = Type{__VA_ARGS__}; })

/// One link in the chain of everything that `RUN_STATE` declared.
class Run_State {
public:
    explicit Run_State(void (*reset)()) : reset_(reset), next_(first_) { first_ = this; }

    static void reset_all() {
        for (const Run_State* state = first_; state; state = state->next_)
            state->reset_();
    }

private:
    static inline constinit const Run_State* first_ = nullptr;
    void (*reset_)();
    const Run_State* next_;
};
