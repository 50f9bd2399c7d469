// Writes the test detector's model, labels and thresholds into a folder, under the names that the download gives them.

#include "test_model/test_model.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const std::pair<QString, QByteArray> files[] = {
        {"tfliteModel.tflite", Test_Model{}.bytes()},
        {"labels.txt", test_model_labels},
        {"scores.txt", test_model_scores},
    };
    for (const auto& [name, content] : files) {
        QFile file(folder + '/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
