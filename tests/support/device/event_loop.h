#pragma once

#include <chrono>
#include <functional>

/// Turns the event loop until nothing is posted and no worker is busy. It does not wait for the network.
void settle();

/// Turns the event loop until `condition` holds. The patience only keeps a failing test from hanging.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::seconds patience = std::chrono::seconds(60));
