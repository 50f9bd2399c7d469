/*
 * Keeps a detection model and its label lists ready and answers requests to analyse a photo,
 * handing file reading, model loading and inference to `Background::compute`. The helpers in the
 * unnamed namespace do the worker's part and turn failures into an error text; the class's own
 * methods take the outcome and change the state. A count of the loads under way links the two:
 * while it is above zero, analyses queue up, and the load that brings it to zero starts them. An
 * analysis that cannot run still answers, with each known label marked as not found.
 */
#include "modules/operations/detector/ssd_detector.h"

#include "core/background.h"
#include "core/log.h"
#include "core/owned.h"
#include "modules/operations/detector/detector_lists.h"
#include "modules/operations/detector/ssd.h"
#include "platform/device.h"

#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(detector_lines, "torvale.detector", QtInfoMsg)

namespace {

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("OC-" + text, Shared::modules::OC);
}

// The test is case-sensitive: "labels" gives "labels.txt" and "labels.txt" stays, but "labels.TXT"
// becomes "labels.TXT.txt".
QString with_suffix(const QString& name, const QString& suffix) {
    return name.endsWith(suffix) ? name : name + suffix;
}

struct Loaded_Model {
    std::shared_ptr<SSD> ssd;
    QStringList log;
    QString error;
};

/// The device's time, which a test moves on, for the deadlines of the interpreter.
SSD::Time device_time() {
    // The function keeps the clock's address, and the SSD keeps the function, so the clock has to
    // outlive each model loaded with it.
    return [clock = &device().clock()] { return clock->elapsed(); };
}

// A null `error` means success: each failing path sets it and leaves `ssd` empty. The log lines
// gathered before a refusal come back as well.
Loaded_Model load_model(const QString& path, SSD::Time time) {
    Loaded_Model loaded;
    QFile file(path);
    if (!file.exists()) {
        loaded.error = "File Does not exists!!";
        return loaded;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.error = "The model cannot be read: " + file.errorString();
        return loaded;
    }
    try {
        loaded.ssd = std::make_shared<SSD>(file.readAll(), &loaded.log, std::move(time));
    } catch (const std::exception& refused) { // the model, or memory for it
        loaded.error = QString("The model was refused: %1").arg(QString::fromUtf8(refused.what()));
    }
    return loaded;
}

struct Loaded_Lists {
    std::shared_ptr<const Detector_Lists> lists;
    QString error;
};

/// The text of a file, as `Detector_Lists::text_of` takes it.
std::optional<QString> text_of(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QString("%1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString why;
    // Reads at most one byte past the limit, which is enough to tell a file that is too long from
    // one of exactly the allowed length without taking all of it into memory.
    std::optional<QString> text = Detector_Lists::text_of(file.read(Detector_Lists::largest_file + 1), why);
    if (!text)
        error = QString("%1 is refused: %2").arg(path, why);
    return text;
}

Loaded_Lists read_lists(const QString& labels_path, const QString& scores_path) {
    Loaded_Lists loaded;
    const std::optional<QString> labels = text_of(labels_path, loaded.error);
    const std::optional<QString> scores = labels ? text_of(scores_path, loaded.error) : std::nullopt;
    if (!labels || !scores)
        return loaded;
    auto lists = std::make_shared<Detector_Lists>(Detector_Lists::read(*labels, *scores));
    // This is the one case that gives both lists and an error: the detector then holds the lists
    // while the `done` of the load hears false.
    if (const QString twice = lists->duplicate(); !twice.isNull())
        loaded.error = QString("The label %1 occurs twice").arg(twice);
    loaded.lists = std::move(lists);
    return loaded;
}

// A load that fails in any way still ends, so that the analyses waiting for it go on.
Loaded_Lists load_lists(const QString& labels_path, const QString& scores_path) {
    try {
        return read_lists(labels_path, scores_path);
    } catch (const std::exception& failure) {
        return {.error =
                    QString("The labels and thresholds cannot be read: %1").arg(QString::fromUtf8(failure.what()))};
    }
}

Detector_Answer not_analysed(const Detector_Lists* lists, const QString& error) {
    Detector_Answer answer{.analysed = false, .error = error};
    if (lists)
        for (const QString& label : lists->labels)
            answer.found.emplace(label, false);
    return answer;
}

} // namespace

SsdDetector::SsdDetector(QObject* parent) : QObject(parent) {}

// A worker still running holds its own share of the model and the lists.
SsdDetector::~SsdDetector() = default;

bool SsdDetector::Init() const {
    return ssd_ && lists_;
}

void SsdDetector::Load(std::function<void(bool)> done) {
    // Both loads run at once; the second to end answers.
    auto ended = [this, left = std::make_shared<int>(2), done = std::move(done)](bool) {
        // Both copies of this callback share one counter through the pointer: 2 becomes 1 on the
        // first end and 0 on the second, which alone calls `done`. The flag from each load is
        // ignored, as a model or lists held before may still make `Init()` true.
        if (--*left == 0 && done)
            done(Init());
    };
    LoadTFliteFile(defaultFileName, ended);
    LoadLabelsScores(defaultLabelsName, defaultScoresName, ended);
}

void SsdDetector::LoadTFliteFile(const QString& name, std::function<void(bool)> done) {
    const QString path = device().folders().in_data(with_suffix(name, ".tflite"));
    // Counted before the worker starts, so that an analysis asked for right after this call
    // already waits for the load.
    ++loads_under_way_;
    Background::compute(
        this, [path, time = device_time()] { return load_model(path, time); },
        [this, done = std::move(done)](Loaded_Model loaded) {
            for (const QString& line : loaded.log)
                log(line);
            if (loaded.ssd)
                ssd_ = std::move(loaded.ssd);
            else
                log(loaded.error);
            // Comes after the new model is in place, because it may start the waiting analyses,
            // and before `done` is told.
            load_ended();
            if (done)
                done(loaded.error.isNull());
        });
}

void SsdDetector::LoadLabelsScores(const QString& labelFile, const QString& scoreFile, std::function<void(bool)> done) {
    const QString labels = device().folders().in_data(with_suffix(labelFile, ".txt"));
    const QString scores = device().folders().in_data(with_suffix(scoreFile, ".txt"));
    ++loads_under_way_;
    Background::compute(
        this, [labels, scores] { return load_lists(labels, scores); },
        [this, done = std::move(done)](Loaded_Lists loaded) {
            // A label given twice is reported, and the lists serve all the same: the answer holds it once.
            if (loaded.lists)
                lists_ = std::move(loaded.lists);
            if (!loaded.error.isNull())
                log(loaded.error);
            load_ended();
            if (done)
                done(loaded.error.isNull());
        });
}

void SsdDetector::load_ended() {
    if (--loads_under_way_ > 0)
        return;
    // The queue is emptied before the first analysis starts, so one added during the loop goes to
    // the member and not into the vector being walked.
    for (auto& analysis : std::exchange(waiting_analyses_, {}))
        analysis();
}

void SsdDetector::AnalyzeImage(const QImage& image, std::function<void(Detector_Answer)> done) {
    if (loads_under_way_ > 0)
        waiting_analyses_.push_back(
            [this, image, done = std::move(done)]() mutable { start_analysis(std::move(image), std::move(done)); });
    else
        start_analysis(image, std::move(done));
}

void SsdDetector::start_analysis(QImage image, std::function<void(Detector_Answer)> done) {
    if (!Init()) {
        log("THis was not Init!!!\n Please call LoadTFliteFile(name) First!");
        post(this, [this, done = std::move(done)] {
            done(not_analysed(lists_.get(), "The detector has no model, labels or thresholds"));
        });
        return;
    }
    // The captures share ownership of the model and lists held now, so a load that ends during the
    // analysis replaces the members without touching what this worker uses.
    Background::compute(
        this,
        [ssd = ssd_, lists = lists_, image = std::move(image)] {
            SSD::Results results;
            QString error;
            try {
                if (ssd->Invoke(image, results, error))
                    return lists->answer(results);
            } catch (const std::exception& failure) {
                error = QString::fromUtf8(failure.what());
            }
            return not_analysed(lists.get(), "Error during tensor: " + error);
        },
        [done = std::move(done)](Detector_Answer answer) {
            if (!answer.analysed)
                log(answer.error);
            for (const QString& line : answer.lines)
                qCDebug(detector_lines).noquote() << line;
            // `done` must hold a function here, unlike that of the loads, which may be left empty.
            // The answer is moved last, after its lines have been logged.
            done(std::move(answer));
        });
}

QString SsdDetector::GetLabelName(int id) const {
    return lists_ ? lists_->label_of(id) : QString("?");
}
