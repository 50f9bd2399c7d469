#pragma once

#include <QByteArray>

/// A small but real single-shot detector, for tests and the demo. It looks at a picture as a grid of 4 × 4 cells, and
/// finds a cell of pure red, green or blue as class 0, 1 or 2, with a score of 1 and the cell as its box. Its last
/// operation is TensorFlow Lite's own detection post-processing.
struct Test_Model {
    int height = 320; ///< of the input picture; a multiple of 4
    int width = 320;
    int channels = 3;
    int max_detections = 50;
    /// Of the detection post-processing's options, which the interpreter multiplies by `max_detections` in 32 bits.
    long long max_classes_per_detection = 1;
    /// Damages the post-processing's options, keeping their length: their root points outside them.
    bool options_root_outside = false;
    /// Bytes written over the post-processing's options from `options_damage_at`, as far as the options go.
    QByteArray options_damage;
    int options_damage_at = 0;
    /// Lists only the averaged cells as output, instead of the four outputs of a detector.
    bool cells_only = false;
    /// Fails inference on a picture whose red, green or blue is full everywhere, such as a white one.
    bool fails_on_full_colour = false;
    /// Bytes of a buffer that no tensor uses, for a file of a real model's size.
    qsizetype unused_bytes = 0;

    /// The bytes of the .tflite file.
    QByteArray bytes() const;
};

/// The minimum score of each class, one a line, for a labels file of "red", "green" and "blue".
inline constexpr const char* test_model_labels = "red\ngreen\nblue";
inline constexpr const char* test_model_scores = "0.5\n0.5\n0.5";
