// The check of a model file's detection post-processing, which reads the file from the back end before the
// interpreter does: on any bytes it must answer, reading nothing outside them. The seed is the test detector's file.

#include "modules/operations/detector/model_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray model = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)post_processing_fault(model);
    return 0;
}
