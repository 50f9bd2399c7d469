#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

/// The detector of protective equipment on a photo of the technician, as the check scene uses it. Its work runs off
/// the main thread, and every answer comes back on it, or never once the scene that asked is gone.
class PPE_Detector {
public:
    /// What one photo showed.
    struct Analysis {
        std::vector<std::pair<QString, bool>> found; ///< each label of the model, found or not
        QStringList lines;                           ///< a line for each detection, for the results mail
    };
    using Loaded = std::function<void(bool ready)>;
    /// No analysis when the photo could not be analysed.
    using Analysed = std::function<void(std::optional<Analysis>)>;

    virtual ~PPE_Detector() = default;

    /// Reads the model, its labels and their thresholds from the data folder; answers whether it can analyse.
    virtual void load(QObject* owner, Loaded done) = 0;
    virtual void analyse(QObject* owner, const QImage& photo, Analysed done) = 0;
};

/// Registry entry: makes the detector for a visit of the check scene. Without one the scene has none, and every item
/// that a photo would show is taken as not found.
struct PPE_Detector_Maker {
    std::function<std::unique_ptr<PPE_Detector>()> make;
};
