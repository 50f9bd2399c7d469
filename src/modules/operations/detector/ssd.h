#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

/// Why a model was refused.
struct Model_Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A single-shot detection model under TensorFlow Lite's interpreter. It takes a float32 picture of [1, height, width,
/// 3] and answers up to 50 detections: scores, boxes (top, left, bottom, right), their count and class ids, in its
/// outputs 0 to 3.
/// The interpreter runs in a program of its own beside the application's, so that a model that crashes it, or runs
/// without end, costs an analysis and never the application. One analysis at a time, on any thread.
class SSD {
public:
    static constexpr int detections = 50;
    static constexpr int largest_side = 1024;

    /// One detection, or for an entry past the count, none: class id -1 and score 0. The rectangle is in fractions of
    /// the picture, its y measured upwards from the bottom edge.
    struct Result {
        int classID = 0;
        float score = 0;
        QRectF rect;
    };
    using Results = std::array<Result, detections>;

    /// Where the deadlines are read: time passed since a moment of its own, which never goes back.
    using Time = std::function<std::chrono::milliseconds()>;

    /// Loads a model from the bytes of its file. Throws `Model_Refused` when the options of its detection
    /// post-processing are unsafe, when the interpreter refuses it, stops on it or takes longer than `time_limit`, or
    /// when its inputs and outputs are not the ones above. `log` receives a line for each tensor. Without `time`, the
    /// deadlines follow the system's steady clock.
    explicit SSD(QByteArray model, QStringList* log = nullptr, Time time = {});
    ~SSD();
    SSD(const SSD&) = delete;
    SSD& operator=(const SSD&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// Runs the model on `picture`, stretched to its input, and gives its detections in `results`. False, with the
    /// interpreter's message in `error`, when there is no picture or the interpreter fails or stops, or when the
    /// exchange with it, from the model's upload to an interpreter started again to the answer, takes longer than
    /// `time_limit`: `results` then holds no detection, never those of an earlier picture. An interpreter found gone,
    /// before the picture or on it, is started again once for it; one ended for being late, for the next picture.
    bool Invoke(const QImage& picture, Results& results, QString& error);

    /// The picture as the model takes it: stretched to its size, each of red, green and blue from 0 to 1, top row
    /// first. False when there is no picture.
    static bool to_input(const QImage& picture, int width, int height, std::vector<float>& input);

    /// How long a picture may take, with the model's upload to an interpreter started for it, and a model's load.
    static constexpr std::chrono::milliseconds time_limit{30'000};

private:
    enum class Exchange { ran, failed, gone, late };
    class Deadline;

    void start(QStringList* log, const Deadline& until);
    void stop();
    /// Whether the interpreter's process is there; one that has ended is waited for.
    bool running();
    /// Runs the model on `input_`. An interpreter that stops, or is late, is stopped.
    Exchange exchange(QString& error, const Deadline& until);
    void clear_outputs();
    void GetResults(Results& results) const;

    QByteArray bytes_; // to start the interpreter again after it has stopped
    Time time_;
    int child_ = -1; // the interpreter's process
    int socket_ = -1;
    int width_ = 0;
    int height_ = 0;
    std::vector<float> input_;
    std::array<float, detections * 4> outputs0_{}; // boxes
    std::array<float, detections> outputs1_{};     // class ids
    std::array<float, detections> outputs2_{};     // scores
    float count_ = 0;                              // of the entries that hold a detection
    std::mutex running_;
};
