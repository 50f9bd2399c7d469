#pragma once

// The files of the protective-equipment detector. Each arrives as one object and is written to a file of the data
// folder, not to a table.

#include "core/rows/do.h"

#include <QByteArray>

struct DO_Tflite_Model : DO {
    static inline const QString file_name = "tfliteModel.tflite";

    ROW_BEGIN(DO_Tflite_Model, DO);
    FIELD(QByteArray, data); ///< Base64; blank when the device's copy is current
    ROW_END();
};

struct Do_Tflite_Labels : DO {
    static inline const QString file_name = "labels.txt";

    ROW_BEGIN(Do_Tflite_Labels, DO);
    FIELD(QByteArray, data);
    ROW_END();
};

struct DO_Tflite_Scores : DO {
    static inline const QString file_name = "scores.txt";

    ROW_BEGIN(DO_Tflite_Scores, DO);
    FIELD(QByteArray, data);
    ROW_END();
};

/// A file attached to a mail.
struct FileData {
    RECORD_BEGIN(FileData);
    FIELD(QByteArray, data); ///< Base64
    FIELD(QString, name);
    RECORD_END();
};
