// A picture that a server sends, decoded as the application shows it: whole, or only as large as a place on the
// screen needs, and upright by its EXIF data; and as a stored signature is read.
//
// The last two bytes of the input give that place's size; a picture file ignores what follows its end. Beyond not
// failing, a picture decoded for a place must never be larger than the whole one.

#include "application.h"
#include "ui/pictures/decoding.h"

#include <QImage>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    set_up_application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage whole = decode_picture(bytes);
    (void)QImage::fromData(bytes);
    if (size < 2)
        return 0;
    const QSize place(1 + data[size - 2] % 128, 1 + data[size - 1] % 128);
    for (const Qt::AspectRatioMode mode : {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding}) {
        const QImage fitted = decode_picture(bytes, place, mode);
        if (!whole.isNull() && !fitted.isNull() &&
            qint64(fitted.width()) * fitted.height() > qint64(whole.width()) * whole.height())
            std::abort(); // decoded larger than the picture is
    }
    return 0;
}
