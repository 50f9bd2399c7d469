#pragma once

#include <QByteArray>

#include <optional>
#include <string>

/// Why TensorFlow Lite could not run a model's detection post-processing safely, or none when it can. The operator's
/// options are read by the interpreter without a check of their own: options that do not hold a well-formed map, or
/// whose counts of detections and of classes per detection are not positive with a product of the model's 50
/// detections, are the ones that crash it.
std::optional<std::string> post_processing_fault(const QByteArray& model);
