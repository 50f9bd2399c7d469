#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"

#include <array>

/// An option of the status filter of an open checklist.
struct DO_CLD_Answer_Filter : DO, IListable2 {
    /// From OK to NA they stand for green, yellow, blue, red and white.
    enum class Answer_Filter { All, Answered, Not_Answered, OK, Corregido, Sin_Completar, NO_OK, NA, Not_Validated };

    ROW_BEGIN(DO_CLD_Answer_Filter, DO);
    FIELD(QString, Answer_filter_uid);
    FIELD(Answer_Filter, Answer_filter_description);
    FIELD(bool, Answer_Filter_Status); ///< chosen
    ROW_END();

    QString Get_UID() const override { return Answer_filter_uid; }
    QString Get_Text() const override {
        static constexpr std::array names{"All",           "Answered", "Not_Answered", "OK",           "Corregido",
                                          "Sin_Completar", "NO_OK",    "NA",           "Not_Validated"};
        return names[std::size_t(Answer_filter_description)];
    }
};
