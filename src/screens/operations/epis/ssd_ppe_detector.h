#pragma once

#include "modules/operations/detector/ssd_detector.h"
#include "screens/operations/epis/ppe_detector.h"

/// The detector of the device: the model, labels and thresholds that the download has written.
class Ssd_PPE_Detector : public PPE_Detector {
public:
    void load(QObject* owner, Loaded done) override;
    void analyse(QObject* owner, const QImage& photo, Analysed done) override;

private:
    SsdDetector detector_;
};
