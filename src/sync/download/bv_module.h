#pragma once

#include <QString>

/// The modules that are downloaded as tables.
enum class BV_Module {
    KEL, ///< asset structure and configuration
    NTF, ///< notifications
    OPC, ///< critical operations
    SAT, ///< technical assistance
    CLD, ///< checklists
    ALM, ///< alarms
    REP, ///< document repository
    SPR, ///< spare parts
};

inline QString to_string(BV_Module module) {
    constexpr const char* names[] = {"KEL", "NTF", "OPC", "SAT", "CLD", "ALM", "REP", "SPR"};
    return names[int(module)];
}
