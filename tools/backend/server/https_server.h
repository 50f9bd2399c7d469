#pragma once

#include "backend/server/exchange.h"

#include <functional>
#include <memory>

class Certificate;

/// Takes POST requests on the loopback address. The handler is called from many threads.
class Https_Server {
public:
    Https_Server(const Certificate& certificate, std::function<Response(const Request&)> handler);
    ~Https_Server();

    /// Port 0 takes any free one. Gives the port, or 0 when it cannot be had.
    int bind(int port);
    /// Serves until the process ends.
    void run();

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};
