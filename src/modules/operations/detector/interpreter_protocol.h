#pragma once

// What the detector and its interpreter program, which runs the model in a process of its own, say to each other
// over the socket that is the program's standard input and output. Numbers are in the machine's own order.
//
// Once, the detector sends the model: [u64 size][its bytes][i32 threads]. The program answers [u32 status][u32
// length][text]: when the model is ready, the text describes its tensors, one line each, followed by [i32 height][i32
// width] of its input picture; otherwise it says why the model was refused.
// Then for each picture the detector sends height × width × 3 floats, and the program answers [u32 status], followed
// when it ran by `Interpreter_Outputs`, otherwise by [u32 length][text].

#include <cstdint>

inline constexpr const char* interpreter_program = "torvale-detector";
inline constexpr int interpreter_detections = 50;
inline constexpr int interpreter_largest_side = 1024;

enum class Interpreter_Status : std::uint32_t { ready = 0, refused = 1, failed = 2 };

struct Interpreter_Outputs {
    float boxes[interpreter_detections * 4];
    float classes[interpreter_detections];
    float scores[interpreter_detections];
    float count;
};
