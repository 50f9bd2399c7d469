/*
 * Tests the photo detector at three levels: SsdDetector, which loads its files and answers through
 * callbacks; SSD, which hands a photo to an interpreter running as a separate process; and
 * Detector_Lists, which turns detections into found labels. The fixture writes model, labels and
 * thresholds into the test device's data folder, and its load() and analyse() wait for the
 * callbacks. The process tests find the interpreter in /proc by name and parent, then stop or kill
 * it to see it replaced, ended at the deadline or gone with the application. What could bring down
 * the test program runs in a child process, which reports through its exit status.
 */
#include "core/background.h"
#include "modules/operations/detector/detector_lists.h"
#include "modules/operations/detector/model_check.h"
#include "modules/operations/detector/ssd_detector.h"
#include "support/backend/test_backend.h"
#include "support/device/test_device.h"
#include "test_model/test_model.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <tuple>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

namespace {

/// A grey photo with squares of colour, each filling one cell of the model's 4 × 4 grid.
QImage photo(const std::vector<std::tuple<int, int, QColor>>& squares, QSize size = {320, 320},
             QColor background = QColor(128, 128, 128)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    // Squares are given as row, then column, while painting takes x first. In a photo of 1024 ×
    // 768, row 2 and column 3 start at x = 3 × 1024 / 4 = 768 and y = 2 × 768 / 4 = 384, and the
    // cell measures 256 × 192.
    for (const auto& [row, column, colour] : squares)
        painter.fillRect(column * size.width() / 4, row * size.height() / 4, size.width() / 4, size.height() / 4,
                         colour);
    return image;
}

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

struct Detector : testing::Test {
    // The assertion leaves just this function: the test is marked as failed but runs on. The file
    // is closed on return, so its content is written out before a load starts.
    void write(const QString& name, const QByteArray& content) {
        QFile file(device.folders().in_data(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void write_files(const Test_Model& model = {}, const QByteArray& labels = test_model_labels,
                     const QByteArray& scores = test_model_scores) {
        write("tfliteModel.tflite", model.bytes());
        write("labels.txt", labels);
        write("scores.txt", scores);
    }

    // The callback's word must agree with Init(). The result tells whether the detector is ready,
    // not whether the latest files were accepted: it is also true when a refused model leaves an
    // earlier one in use.
    bool load() {
        std::optional<bool> ready;
        detector.Load([&](bool init) { ready = init; });
        EXPECT_TRUE(eventually([&] { return ready.has_value(); }));
        EXPECT_EQ(*ready, detector.Init());
        return detector.Init();
    }

    // When the wait runs out, the test has failed already and the caller gets an answer made by
    // default, so that its own checks can still run.
    Detector_Answer analyse(const QImage& image) {
        std::optional<Detector_Answer> answer;
        detector.AnalyzeImage(image, [&](Detector_Answer given) { answer = std::move(given); });
        EXPECT_TRUE(eventually([&] { return answer.has_value(); }));
        return answer.value_or(Detector_Answer{});
    }

    // Declared before the detector, so that it is destroyed after it: the detector reads its files
    // from this device's folders.
    Test_Device device;
    SsdDetector detector;
};

TEST_F(Detector, finds_the_colours_of_the_photo_on_the_real_interpreter) {
    write_files();
    ASSERT_TRUE(load());
    // The photo has neither the size nor the proportions of the model's 320 × 320 input, so
    // finding both squares also covers the scaling.
    const Detector_Answer answer = analyse(photo({{0, 0, red}, {2, 3, blue}}, {1024, 768}));
    EXPECT_TRUE(answer.analysed);
    EXPECT_THAT(answer.found, ElementsAre(Pair("blue", true), Pair("green", false), Pair("red", true)));
    // One line for each of the 50 detection slots, used or not. The id in a line is the label's
    // place in the file, counted from 0, so blue, the third label, has id 2; an unused slot shows
    // -1 and a question mark.
    ASSERT_EQ(answer.lines.size(), 50);
    EXPECT_TRUE(answer.lines[0].startsWith(" Result ID: 0 \nWith name: red\nHas been found True \nWith Score: 1"))
        << answer.lines[0].toStdString();
    EXPECT_TRUE(answer.lines[1].startsWith(" Result ID: 2 \nWith name: blue\nHas been found True"));

    // Each analysis starts anew: the entries past the model's count hold nothing of the previous photo.
    EXPECT_THAT(analyse(photo({{1, 1, blue}})).found,
                ElementsAre(Pair("blue", true), Pair("green", false), Pair("red", false)));
    const Detector_Answer nothing = analyse(photo({}));
    EXPECT_THAT(nothing.found, ElementsAre(Pair("blue", false), Pair("green", false), Pair("red", false)));
    EXPECT_TRUE(nothing.lines[0].startsWith(" Result ID: -1 \nWith name: ?\nHas been found False"));
}

/// The demo's own: the model, labels and thresholds that its back end serves, and the pictures it ships for a device
/// without a camera.
struct Demo_Detector : Detector {
    // Runs after the members are built, so the back end can already be asked. The model's row goes
    // under the detector's default file name and the other rows under their own name with .txt;
    // all of them hold base64.
    Demo_Detector() {
        for (const nlohmann::json& file : backend.rows("oc_models")) {
            const QString name = QString::fromStdString(file["name"].get<std::string>());
            const QString content = QString::fromStdString(file["data"].get<std::string>());
            write(name == "model" ? SsdDetector::defaultFileName : name + ".txt",
                  QByteArray::fromBase64(content.toLatin1()));
        }
    }

    // Must come before the back end, whose constructor is given this folder's path.
    QTemporaryDir pictures;
    Test_Backend backend{{.pictures = pictures.path()}};
};

TEST_F(Demo_Detector, finds_the_helmet_and_the_gloves_in_the_demos_equipment_photo_and_nothing_in_its_other_photo) {
    ASSERT_TRUE(load());
    const std::pair<const char*, std::map<QString, bool>> cases[] = {
        {"equipment.jpg", {{"gloves", true}, {"harness", false}, {"helmet", true}}},
        {"photo.jpg", {{"gloves", false}, {"harness", false}, {"helmet", false}}},
    };
    for (const auto& [name, found] : cases) {
        SCOPED_TRACE(name);
        const QImage image(pictures.filePath(name));
        ASSERT_FALSE(image.isNull());
        const Detector_Answer answer = analyse(image);
        EXPECT_TRUE(answer.analysed) << answer.error.toStdString();
        // Looks only at the labels named in the case, and at() throws if the detector does not
        // report one of them.
        for (const auto& [label, expected] : found)
            EXPECT_EQ(answer.found.at(label), expected) << label.toStdString();
    }
}

TEST_F(Detector, a_photo_taken_after_the_worker_that_loaded_the_model_has_ended_is_analysed) {
    write_files();
    ASSERT_TRUE(load());
    // The interpreter was started from a worker thread, and the detector must still answer once
    // that thread is gone.
    Background::wait_for_workers(); // which ends them, as half a minute without work does
    const Detector_Answer answer = analyse(photo({{0, 0, red}}));
    EXPECT_TRUE(answer.analysed) << answer.error.toStdString();
    EXPECT_TRUE(answer.found.at("red"));
}

// The whole map of found labels is compared, so a label too many or too few fails as well. The
// last field is the name in the line of the first detection, a question mark where its class has
// no label.
struct Lists_Case {
    const char* name;
    QByteArray labels;
    QByteArray scores;
    std::vector<std::tuple<int, int, QColor>> squares;
    std::map<QString, bool> found;
    QString first_line_name;
};

TEST_F(Detector, reads_labels_and_thresholds_as_the_download_writes_them) {
    // A square scores by the strength of its colour: 153 / 255 = 0.6. Against a threshold of 0.8
    // it fails where full red, scoring 1, passes, and it must not undo what the stronger one
    // found.
    const QColor dim_red(153, 0, 0); // scores 0.6
    const Lists_Case cases[] = {
        {"CR LF line ends, and an empty last label",
         "red\r\ngreen\r\nblue\r\n",
         "0.5\r\n0.5\r\n0.5\r\n",
         {{0, 0, red}},
         {{"", false}, {"blue", false}, {"green", false}, {"red", true}},
         "red"},
        {"labels are text, whatever they hold",
         "%2 red <b>\ngreen\nblue",
         "0.5\n0.5\n0.5",
         {{0, 0, red}},
         {{"%2 red <b>", true}, {"blue", false}, {"green", false}},
         "%2 red <b>"},
        {"a score equal to its threshold is found",
         "red\ngreen\nblue",
         "1\n0.5\n1.0001",
         {{0, 0, red}, {1, 1, blue}},
         {{"blue", false}, {"green", false}, {"red", true}},
         "red"},
        {"a weaker second detection of a class keeps it found",
         "red\ngreen\nblue",
         "0.8\n0.5\n0.5",
         {{0, 0, red}, {3, 3, dim_red}},
         {{"blue", false}, {"green", false}, {"red", true}},
         "red"},
        {"a class id without a label finds nothing",
         "red\ngreen",
         "0.5\n0.5\n0.5",
         {{0, 0, blue}},
         {{"green", false}, {"red", false}},
         "?"},
        {"a class id without a threshold finds nothing",
         "red\ngreen\nblue",
         "0.5\n0.5",
         {{0, 0, blue}},
         {{"blue", false}, {"green", false}, {"red", false}},
         "blue"},
        {"a threshold that is no number finds nothing",
         "red\ngreen\nblue",
         "0.5\n0.5\nhalf",
         {{0, 0, blue}},
         {{"blue", false}, {"green", false}, {"red", false}},
         "blue"},
    };
    for (const Lists_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same detector loads every case, so lists left over from the previous round would
        // show up in the comparison below.
        write_files({}, c.labels, c.scores);
        ASSERT_TRUE(load());
        const Detector_Answer answer = analyse(photo(c.squares));
        EXPECT_TRUE(answer.analysed);
        EXPECT_EQ(answer.found, c.found);
        ASSERT_EQ(answer.lines.size(), 50);
        EXPECT_TRUE(answer.lines[0].contains("With name: " + c.first_line_name + "\n"))
            << answer.lines[0].toStdString();
    }
}

TEST_F(Detector, a_failed_inference_finds_nothing_and_says_so) {
    // Full white sets off this model's failure and pure red does not. The photo with red is
    // analysed first, so the failed answer also proves that nothing is carried over from it.
    write_files({.fails_on_full_colour = true});
    ASSERT_TRUE(load());
    EXPECT_EQ(analyse(photo({{0, 0, red}})).found["red"], true);

    const Detector_Answer failed = analyse(photo({}, {320, 320}, Qt::white));
    EXPECT_FALSE(failed.analysed);
    // A failed analysis still names each label, as not found; without any lists, the map would be
    // empty.
    EXPECT_THAT(failed.found, ElementsAre(Pair("blue", false), Pair("green", false), Pair("red", false)));
    EXPECT_TRUE(failed.error.startsWith("Error during tensor: ")) << failed.error.toStdString();
    EXPECT_TRUE(failed.lines.isEmpty());

    EXPECT_FALSE(analyse(QImage()).analysed);
}

TEST_F(Detector, accepts_only_a_model_with_the_inputs_and_outputs_of_a_detector) {
    // The models built here differ from the accepted default in one property each, so that
    // property is the cause of the refusal.
    const std::pair<const char*, QByteArray> refused[] = {
        {"not a model", QByteArray("PK\3\4 a zip file, not a model")},
        {"an empty file", QByteArray()},
        {"a picture larger than 1024", Test_Model{.height = 1028}.bytes()},
        {"one colour channel", Test_Model{.channels = 1}.bytes()},
        {"ten detections", Test_Model{.max_detections = 10}.bytes()},
        {"no detection outputs", Test_Model{.cells_only = true}.bytes()},
    };
    for (const auto& [name, bytes] : refused) {
        SCOPED_TRACE(name);
        // A new detector for each case, because one that already held a model would keep it and
        // stay ready.
        SsdDetector fresh;
        write_files();
        write("tfliteModel.tflite", bytes);
        std::optional<bool> loaded;
        fresh.LoadTFliteFile("tfliteModel", [&](bool ok) { loaded = ok; });
        ASSERT_TRUE(eventually([&] { return loaded.has_value(); }));
        EXPECT_FALSE(*loaded);
        // Sound lists are offered too, yet Init() must stay false for want of a model. No callback
        // is passed, so the test lets the pending work settle instead of waiting for an answer.
        fresh.LoadLabelsScores("labels", "scores");
        settle();
        EXPECT_FALSE(fresh.Init());
    }

    // A refused model leaves the one held before.
    write_files();
    ASSERT_TRUE(load());
    write("tfliteModel.tflite", "garbage");
    // True although the new file was refused: the detector is still ready with the earlier model,
    // as the analysis on the next line confirms.
    EXPECT_TRUE(load());
    EXPECT_TRUE(analyse(photo({{0, 0, red}})).found["red"]);
}

TEST_F(Detector, without_its_files_it_is_not_ready_and_analyses_nothing) {
    EXPECT_FALSE(load());
    Detector_Answer answer = analyse(photo({{0, 0, red}}));
    EXPECT_FALSE(answer.analysed);
    // With no labels loaded there is nothing to list, not even as not found.
    EXPECT_TRUE(answer.found.empty());

    write("tfliteModel.tflite", Test_Model{}.bytes()); // still without labels and thresholds
    EXPECT_FALSE(load());
    write("labels.txt", "red\ngreen\nblue");
    EXPECT_FALSE(load());
    write("scores.txt", test_model_scores);
    EXPECT_TRUE(load());
    EXPECT_EQ(detector.GetLabelName(2), "blue");
    // Label names are looked up by class id; one past the last label or below zero gives a
    // question mark instead of failing.
    EXPECT_EQ(detector.GetLabelName(3), "?");
    EXPECT_EQ(detector.GetLabelName(-1), "?");
}

TEST_F(Detector, an_analysis_asked_for_during_the_load_waits_for_it) {
    write_files();
    detector.Load();
    std::optional<Detector_Answer> answer;
    // Asked for without waiting for the load. The answer must come from the model being loaded,
    // not from a detector that is not ready yet.
    detector.AnalyzeImage(photo({{0, 0, red}}), [&](Detector_Answer given) { answer = std::move(given); });
    ASSERT_TRUE(eventually([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->analysed);
    EXPECT_TRUE(answer->found["red"]);
}

TEST_F(Detector, a_label_given_twice_is_reported_and_counted_once) {
    write_files({}, "red\ngreen\nred", "0.5\n0.5\n0.5");
    std::optional<bool> loaded;
    detector.LoadTFliteFile("tfliteModel.tflite");
    detector.LoadLabelsScores("labels.txt", "scores.txt", [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(eventually([&] { return loaded.has_value(); }));
    settle();
    // The callback says false because of the repeated label, yet the lists are taken and the
    // detector is ready. Classes 0 and 2 share one entry in the map, so red is found through class
    // 0 although class 2 detected nothing.
    EXPECT_FALSE(*loaded);
    EXPECT_TRUE(detector.Init());
    EXPECT_THAT(analyse(photo({{0, 0, red}})).found, ElementsAre(Pair("green", false), Pair("red", true)));
}

TEST_F(Detector, labels_or_thresholds_that_are_not_whole_utf8_text_are_refused) {
    // In UTF-8, c3 opens a character of two bytes and e2 80 are the first two of three, so both
    // files end within a character; ff does not occur in UTF-8 at all.
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"a labels file cut inside its last character", "red\ngreen\narn\xc3", "0.5\n0.5\n0.5"},
        {"a thresholds file cut inside its last character", "red\ngreen\nblue", "0.5\n0.5\n0.5\xe2\x80"},
        {"a byte that begins no character", "red\n\xffgreen\nblue", "0.5\n0.5\n0.5"},
    };
    for (const auto& [name, labels, scores] : cases) {
        SCOPED_TRACE(name);
        write_files({}, labels, scores);
        SsdDetector fresh;
        std::optional<bool> loaded;
        fresh.LoadLabelsScores("labels.txt", "scores.txt", [&](bool ok) { loaded = ok; });
        ASSERT_TRUE(eventually([&] { return loaded.has_value(); }));
        EXPECT_FALSE(*loaded);
        // A question mark also in the case where the labels are sound and the thresholds are cut:
        // the two files are taken together or not at all.
        EXPECT_EQ(fresh.GetLabelName(2), "?");
    }
}

TEST_F(Detector, labels_or_thresholds_past_the_largest_size_are_refused) {
    // Lines of a single space: each is a label of its own, and no number.
    const QByteArray labels = "red\ngreen\nblue\n" + QByteArray(Detector_Lists::largest_file - 15, ' ');
    // The text before the padding is 12 bytes here and 15 in the labels, so both files come to
    // exactly the largest size.
    const QByteArray scores = "0.5\n0.5\n0.5\n" + QByteArray(Detector_Lists::largest_file - 12, '\n');
    ASSERT_EQ(labels.size(), Detector_Lists::largest_file);
    ASSERT_EQ(scores.size(), Detector_Lists::largest_file);
    // The limit itself is still accepted. One byte more in either file refuses both, so the third
    // label stays unknown even when its own file fits.
    const std::tuple<const char*, QByteArray, QByteArray, bool> cases[] = {
        {"both of the largest size", labels, scores, true},
        {"labels one byte past it", labels + " ", scores, false},
        {"thresholds one byte past it", labels, scores + "\n", false},
    };
    for (const auto& [name, labels, scores, taken] : cases) {
        SCOPED_TRACE(name);
        write_files({}, labels, scores);
        SsdDetector fresh;
        std::optional<bool> loaded;
        fresh.LoadLabelsScores("labels.txt", "scores.txt", [&](bool ok) { loaded = ok; });
        ASSERT_TRUE(eventually([&] { return loaded.has_value(); }));
        EXPECT_EQ(*loaded, taken);
        EXPECT_EQ(fresh.GetLabelName(2), taken ? "blue" : "?");
    }
}

TEST(Detector_Model, reads_the_photo_top_row_first_and_only_the_detections_it_counts) {
    SSD ssd(Test_Model{}.bytes());
    EXPECT_EQ(ssd.width(), 320);
    EXPECT_EQ(ssd.height(), 320);
    SSD::Results results;
    QString error;
    ASSERT_TRUE(ssd.Invoke(photo({{0, 3, red}}, {640, 480}), results, error)) << error.toStdString();
    EXPECT_EQ(results[0].classID, 0);
    EXPECT_FLOAT_EQ(results[0].score, 1);
    // The top right cell, with y measured upwards from the bottom edge.
    EXPECT_NEAR(results[0].rect.x(), 0.75, 1e-5);
    // Positions are fractions of the photo. Row 0 has its top edge at y = 1 - 0 / 4 = 1; a photo
    // read bottom row first would put the square in row 3, at y = 1 - 3 / 4 = 0.25.
    EXPECT_NEAR(results[0].rect.y(), 1.0, 1e-5);
    EXPECT_NEAR(results[0].rect.width(), 0.25, 1e-5);
    EXPECT_NEAR(results[0].rect.height(), 0.25, 1e-5);
    // The model counted one detection, so the remaining slots must be marked as empty.
    for (size_t n = 1; n < results.size(); ++n)
        EXPECT_EQ(results[n].classID, -1) << n;
}

/// The models whose detection post-processing crashes TensorFlow Lite: at its load, or at the first photo with two
/// detections.
const std::pair<const char*, Test_Model> damaged_models[] = {
    {"options whose root points outside them", {.options_root_outside = true}},
    {"counts of detections and classes whose product is 50 in 32 bits",
     {.max_detections = 3, .max_classes_per_detection = 1'431'655'782}},
};

// These are exit codes, by which a child process tells its outcome to the test that started it.
enum Outcome { analysed = 0, refused = 3, not_analysed = 4 };

/// Loads a model and analyses a photo of two detections, then ends the process with the outcome.
[[noreturn]] void analyse_alone(const QByteArray& model) {
    // The constructor reports a refused model by throwing, before there is anything to invoke.
    // _Exit skips destructors and exit handlers, so nothing that runs at the end can change the
    // code.
    try {
        SSD ssd(model);
        SSD::Results results;
        QString error;
        std::_Exit(ssd.Invoke(photo({{0, 0, red}, {1, 1, blue}}), results, error) ? analysed : not_analysed);
    } catch (const Model_Refused&) {
        std::_Exit(refused);
    }
}

TEST(Detector_Model, a_model_whose_post_processing_would_crash_the_interpreter_is_refused) {
    // In this style the child starts the test program anew up to the death test instead of going
    // on from a bare fork, which would copy a process with threads but keep just one of them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [name, model] : damaged_models) {
        SCOPED_TRACE(name);
        // The check is first asked directly, then through the constructor in a child process,
        // since a model that slipped past it could crash the process that loads it.
        EXPECT_TRUE(post_processing_fault(model.bytes()));
        EXPECT_EXIT(analyse_alone(model.bytes()), testing::ExitedWithCode(refused), "");
    }
    // The sound model gives the code for analysed along the same path, so the refusals above do
    // not come from a child that cannot run a model at all.
    EXPECT_EXIT(analyse_alone(Test_Model{}.bytes()), testing::ExitedWithCode(analysed), "");

    // The product has to be 50 without any wrapping: 3 × 1,431,655,782 is 4,294,967,346, which is
    // 2^32 + 50 and so becomes 50 in 32 bits. In the last row the class count alone wraps to 1,
    // and -50 × -1 is 50 from two counts that are no counts.
    const std::tuple<int, long long, bool> counts[] = {
        {50, 1, true},
        {25, 2, true},
        {1, 50, true},
        {10, 1, false},
        {50, 0, false},
        {-50, -1, false},
        {51, 1, false},
        {3, 1'431'655'782, false},
        {50, (1LL << 32) + 1, false},
    };
    for (const auto& [detections, classes, sound] : counts) {
        SCOPED_TRACE(testing::Message() << detections << " x " << classes);
        const Test_Model model{.max_detections = detections, .max_classes_per_detection = classes};
        EXPECT_EQ(!post_processing_fault(model.bytes()), sound);
    }
    EXPECT_TRUE(post_processing_fault("not a model at all"));
}

/// The interpreters that this process has started.
std::vector<pid_t> interpreters() {
    std::vector<pid_t> found;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + pid + "/stat");
        // A process can end between the listing and this line, and some folders in /proc belong to
        // no process.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state parent ...
        const QByteArray line = stat.readAll();
        // The name may itself hold spaces and brackets, so the fields are counted from the last
        // closing bracket: "12 (name) S 7" leaves S, the state, and then 7, the parent. State Z is
        // a process that has ended but was not collected yet, which does not count as running.
        const QList<QByteArray> after_name = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (line.contains("(torvale-detecto") && // names are cut at 15 characters
            after_name.size() > 1 && after_name[0] != "Z" && after_name[1].toInt() == ::getpid())
            found.push_back(pid.toInt());
    }
    return found;
}

/// Sends `signal` to the interpreters that this process has started, and tells how many there were.
int signal_interpreters(int signal) {
    int sent = 0;
    for (const pid_t pid : interpreters())
        sent += ::kill(pid, signal) == 0;
    return sent;
}

/// Sends `signal` to every process numbered past `after` that this one has started, from the moment it is started:
/// numbers are given in order, and a look at those past a number is far faster than an interpreter starts. With
/// `interpreter_only`, only once the process has become the interpreter: one stopped before that holds the thread
/// that starts it inside the start itself, where no deadline reaches, and only a test could stop it there. Tells
/// their numbers.
std::vector<pid_t> signal_children(pid_t after, int signal, bool interpreter_only = false) {
    std::vector<pid_t> signalled;
    DIR* processes = ::opendir("/proc");
    while (const dirent* entry = processes ? ::readdir(processes) : nullptr) {
        // Names that are no number give 0, which is never past a process number and so is skipped.
        const pid_t pid = std::atoi(entry->d_name);
        if (pid <= after)
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
        const int file = ::open(path, O_RDONLY);
        if (file < 0)
            continue;
        char line[512];
        const ssize_t size = ::read(file, line, sizeof line - 1);
        ::close(file);
        // A failed read returns -1; taken as 0 it leaves an empty text, which has no closing
        // bracket and matches nothing. The read leaves one byte free for this terminator.
        line[std::max<ssize_t>(size, 0)] = 0;
        if (interpreter_only && !std::strstr(line, "(torvale-detecto"))
            continue;
        // pid (name) state parent ...
        const char* name_end = std::strrchr(line, ')');
        int parent = 0;
        // The state letter is read but not stored, so a count of 1 means that the parent's number
        // was read.
        if (name_end && std::sscanf(name_end + 2, "%*c %d", &parent) == 1 && parent == ::getpid() &&
            ::kill(pid, signal) == 0)
            signalled.push_back(pid);
    }
    if (processes)
        ::closedir(processes);
    return signalled;
}

/// Whether the interpreter of that number has ended: gone, or ended and not yet waited for by whoever took it in.
bool has_ended(pid_t pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
    // A number can be given out again, so a process of another name under it also means that the
    // interpreter has ended.
    return !line.contains("(torvale-detecto") || state == "Z" || state == "X";
}

bool finds_red(SSD& ssd, QString& error) {
    // Red is the first label of the test model, hence class 0. An analysis that ran but found
    // something else gives false without an error text.
    SSD::Results results;
    return ssd.Invoke(photo({{0, 0, red}}), results, error) && results[0].classID == 0;
}

/// An interpreter started by a thread that has ended since, as a worker of the pool ends after a while without work.
std::unique_ptr<SSD> started_by_an_ended_thread() {
    std::unique_ptr<SSD> ssd;
    // join() returns after the thread has ended, so the caller gets an interpreter whose starting
    // thread is already gone.
    std::thread([&] { ssd = std::make_unique<SSD>(Test_Model{}.bytes()); }).join();
    return ssd;
}

TEST(Detector_Model, an_interpreter_that_ends_between_two_photos_is_started_again_for_the_next) {
    // A signal of 0 marks the case in which none is sent and just the starting thread ends.
    const std::tuple<const char*, bool, int> endings[] = {
        {"the thread that started it ends", true, 0},
        {"it is killed", false, SIGKILL},
        {"it crashes", false, SIGSEGV},
        {"it is asked to end", false, SIGTERM},
    };
    for (const auto& [name, by_an_ended_thread, signal] : endings) {
        SCOPED_TRACE(name);
        const std::unique_ptr<SSD> ssd =
            by_an_ended_thread ? started_by_an_ended_thread() : std::make_unique<SSD>(Test_Model{}.bytes());
        if (signal != 0)
            for (const pid_t pid : interpreters()) {
                ASSERT_EQ(::kill(pid, signal), 0);
                // Waits for the end, so that the photo meets an interpreter already gone rather
                // than one still dying; the next test covers an end during the photo.
                ASSERT_TRUE(eventually([pid] { return has_ended(pid); }));
            }
        QString error;
        EXPECT_TRUE(finds_red(*ssd, error)) << error.toStdString();
        // The second photo must be served as well, and by the same process: the count below would
        // show an interpreter left over from a restart.
        EXPECT_TRUE(finds_red(*ssd, error)) << error.toStdString();
        EXPECT_EQ(interpreters().size(), 1u);
    }
}

TEST(Detector_Model, an_interpreter_that_ends_on_the_photo_is_started_again_once_for_it) {
    const std::unique_ptr<SSD> ssd = started_by_an_ended_thread();
    QString error;
    ASSERT_TRUE(finds_red(*ssd, error)) << error.toStdString();

    // Held still while the photo is on its way, then killed.
    ASSERT_EQ(signal_interpreters(SIGSTOP), 1);
    auto photo_on_its_way = std::async(std::launch::async, [&] { return finds_red(*ssd, error); });
    // Running out of time is the expected result here: it shows that the photo is still waiting
    // for the stopped process when that is killed. SIGKILL takes effect on a stopped process too.
    EXPECT_EQ(photo_on_its_way.wait_for(200ms), std::future_status::timeout);
    ASSERT_EQ(signal_interpreters(SIGKILL), 1);
    // The photo itself succeeds, so it was given to a new interpreter without the caller asking
    // again.
    EXPECT_TRUE(photo_on_its_way.get()) << error.toStdString();

    // Each one started for the photo ends as well: the photo is not analysed, and the next one starts it again.
    ASSERT_EQ(interpreters().size(), 1u);
    const pid_t held = interpreters()[0];
    std::atomic<bool> analysed = false;
    // Must be running before the held interpreter is killed, so that it is already looking when
    // the replacement starts. It goes after numbers past the held one, which is killed separately
    // below.
    std::thread killer([&] {
        while (!analysed)
            signal_children(held, SIGKILL);
    });
    ASSERT_EQ(::kill(held, SIGKILL), 0);
    SSD::Results results;
    // Filled with a plausible detection first, so that the check for -1 proves that a failed call
    // clears the results it was given.
    results.fill({.classID = 2, .score = 1});
    const bool ran = ssd->Invoke(photo({{0, 0, red}}), results, error);
    // The killer has to stop and be joined before the last photo, or it would end that photo's
    // interpreter too.
    analysed = true;
    killer.join();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(std::ranges::all_of(results, [](const SSD::Result& r) { return r.classID == -1; }));
    EXPECT_TRUE(finds_red(*ssd, error)) << error.toStdString();
}

// An interpreter held still no longer reads, as one stuck on a model would not: its end of the socket stays open.
TEST_F(Detector, an_interpreter_that_stops_reading_or_never_answers_is_ended_at_the_deadline) {
    enum Held { on_the_model, on_the_picture, on_the_answer };
    // Each case blocks a different part of the exchange. The picture takes 320 × 320 × 3 channels
    // × 4 bytes = 1,228,800 bytes, so sending it stalls; one of 8 × 8 takes 768 bytes and is sent
    // whole, which leaves the wait for the answer.
    const std::tuple<const char*, Held, Test_Model> cases[] = {
        // Started again for the photo, as after an interpreter that ended between two photos, on a model of a real
        // one's size, far more than the socket holds.
        {"on the model's upload", on_the_model, {.unused_bytes = 32 << 20}},
        {"on the picture", on_the_picture, {}},                      // 1.2 MB
        {"on the answer", on_the_answer, {.height = 8, .width = 8}}, // a picture that the socket holds whole
    };
    for (const auto& [name, held_on, model] : cases) {
        SCOPED_TRACE(name);
        write_files(model);
        ASSERT_TRUE(load());
        // Shows that this interpreter works before it is held, so the failure below is due to the
        // holding.
        ASSERT_TRUE(analyse(photo({{0, 0, red}})).found["red"]);
        ASSERT_EQ(interpreters().size(), 1u);
        pid_t held = interpreters()[0];

        std::atomic<bool> answered = false;
        std::atomic<pid_t> stopped = 0;
        std::optional<Detector_Answer> answer;
        std::thread holder;
        // The model is sent when an interpreter starts, so the running one is ended first and its
        // successor is stopped by a second thread. That thread keeps its own copy of the old
        // number, because the variable is later set to the new one.
        if (held_on == on_the_model) {
            ASSERT_EQ(::kill(held, SIGKILL), 0);
            ASSERT_TRUE(eventually([&] { return has_ended(held); }));
            holder = std::thread([&, after = held] {
                // Ends once a child has been stopped, or once the flag is set because the main
                // thread has given up waiting; without the flag, the join below could wait
                // forever.
                for (std::vector<pid_t> children; children.empty() && !answered;)
                    if (children = signal_children(after, SIGSTOP, true); !children.empty())
                        stopped = children[0];
            });
        } else {
            ASSERT_EQ(::kill(held, SIGSTOP), 0);
        }
        detector.AnalyzeImage(photo({{0, 0, red}}), [&](Detector_Answer given) { answer = std::move(given); });
        if (holder.joinable()) {
            const bool started_and_stopped = eventually([&] { return stopped > 0 || answer; }, 10s);
            // Set and joined before the assertion on the next lines: leaving the test with the
            // thread still joinable would end the whole program.
            answered = true;
            holder.join();
            ASSERT_TRUE(started_and_stopped && stopped > 0);
            held = stopped;
        }
        // Half a minute at each look: the deadline passes at the first look after the exchange has begun.
        const bool ended = eventually(
            [&] {
                device.clock().move_on(SSD::time_limit);
                return answer.has_value();
            },
            10s);
        if (!ended) // not to leave the worker waiting for it
            ::kill(held, SIGKILL);
        ASSERT_TRUE(ended);
        EXPECT_FALSE(answer->analysed);
        EXPECT_FALSE(answer->found.at("red"));
        EXPECT_TRUE(answer->error.contains("took longer than 30 s")) << answer->error.toStdString();
        // Giving up on the answer is not enough: the stopped process itself must be gone, and the
        // next photo must be served by one with another number.
        EXPECT_TRUE(eventually([&] { return has_ended(held); }));

        const Detector_Answer next = analyse(photo({{0, 0, red}}));
        EXPECT_TRUE(next.analysed) << next.error.toStdString();
        EXPECT_TRUE(next.found.at("red"));
        EXPECT_THAT(interpreters(), testing::Not(testing::Contains(held)));
    }
}

/// Where the process of a death test tells its interpreter's number, which a process of its parent's number reads.
QString interpreter_file(pid_t test) {
    return QDir::temp().filePath(QString("torvale-detector-test-%1").arg(test));
}

/// Starts an interpreter from a thread that then ends, analyses a photo, tells the interpreter's number, and ends
/// the process in the way given.
void analyse_then(const std::function<void()>& end) {
    const std::unique_ptr<SSD> ssd = started_by_an_ended_thread();
    QString error;
    const std::vector<pid_t> started = interpreters();
    QFile told(interpreter_file(::getppid()));
    // Exit code 3 matches none of the endings that the test expects, so a failed preparation is
    // not mistaken for the ending under test.
    if (!finds_red(*ssd, error) || started.size() != 1 || !told.open(QIODevice::WriteOnly) ||
        told.write(QByteArray::number(started[0])) <= 0)
        std::_Exit(3);
    // Closed before the end, because a process that is killed or aborts runs no destructors and
    // would lose the number still in the buffer.
    told.close();
    end();
}

TEST(Detector_Model, an_interpreter_ends_with_the_application_however_it_ends) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString told = interpreter_file(::getpid());
    // Needs a real number: a missing file gives 0, for which has_ended() would find no process and
    // answer true. The file is removed so that the next ending cannot read this one's number.
    const auto ended = [&] {
        QFile file(told);
        const pid_t pid = file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : 0;
        file.remove();
        return pid > 0 && eventually([pid] { return has_ended(pid); });
    };
    // Each ending comes with the exit status that proves it took place: a normal exit, a kill that
    // no handler sees, and an abort.
    const std::tuple<const char*, std::function<void()>, std::function<bool(int)>> endings[] = {
        {"it returns", [] { std::exit(0); }, testing::ExitedWithCode(0)},
        {"it is killed", [] { ::raise(SIGKILL); }, testing::KilledBySignal(SIGKILL)},
        {"it crashes", [] { std::abort(); }, testing::KilledBySignal(SIGABRT)},
    };
    for (const auto& [name, end, how] : endings) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(analyse_then(end), how, "");
        EXPECT_TRUE(ended());
    }
}

TEST(Detector_Rule, a_detection_with_a_negative_or_unreadable_class_id_finds_nothing) {
    const Detector_Lists lists = Detector_Lists::read("red\ngreen\nblue", " 0.5\r\n0.5\n0.5");
    SSD::Results results;
    results[0] = {.classID = -1, .score = 0.9f};
    // A comparison with NaN is false, so this score does not reach the threshold of 0.5.
    results[1] = {.classID = 0, .score = std::nanf("")};
    results[2] = {.classID = 0, .score = 0.5f}; // the threshold's line has white space around it
    const Detector_Answer answer = lists.answer(results);
    EXPECT_TRUE(answer.found.at("red"));
    EXPECT_TRUE(answer.lines[0].contains("With name: ?\nHas been found False"));
    EXPECT_TRUE(answer.lines[1].contains("Has been found False"));

    // With the third detection lowered to 0.4 red is no longer found, so it was this one that
    // found it above and not the unreadable score.
    results[2].score = 0.4f;
    EXPECT_FALSE(lists.answer(results).found.at("red"));
}

TEST(Detector_Rule, a_score_equal_to_its_threshold_is_found_and_one_just_below_is_not) {
    // The nearest float to 0.7 is about 0.69999999, just below the decimal value. A threshold kept
    // in double precision would refuse the score that equals it, so both sides must be compared as
    // floats.
    const std::pair<const char*, float> cases[] = {{"0.7", 0.7f}, {"0.9", 0.9f},   {"0.45", 0.45f}, {"0.65", 0.65f},
                                                   {"0.5", 0.5f}, {"0.55", 0.55f}, {"1\r", 1.f}};
    for (const auto& [threshold, score] : cases) {
        SCOPED_TRACE(threshold);
        const Detector_Lists lists = Detector_Lists::read("red", threshold);
        SSD::Results results;
        results.fill({.classID = -1});
        results[0] = {.classID = 0, .score = score};
        EXPECT_TRUE(lists.answer(results).found.at("red"));
        // The closest float below: for a score of 1 it is about 0.99999994, so no tolerance may
        // creep into the comparison.
        results[0].score = std::nextafter(score, 0.f);
        EXPECT_FALSE(lists.answer(results).found.at("red"));
    }
}

} // namespace
