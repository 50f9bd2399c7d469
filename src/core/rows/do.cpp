#include "core/rows/do.h"

DO::~DO() = default;

std::shared_ptr<DO> row_detail::adopt(DO* row) {
    return std::shared_ptr<DO>(row);
}
