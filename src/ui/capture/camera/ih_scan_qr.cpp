#include "ui/capture/camera/ih_scan_qr.h"

#include "core/words.h"
#include "platform/device.h"
#include "ui/capture/files/picking.h"
#include "ui/capture/image_tools.h"
#include "ui/dialogs/pop_up_handler.h"

#define ZX_USE_UTF8 // texts in UTF-8, instead of wide characters
#include <ZXing/ReadBarcode.h>

namespace {

std::optional<QString> read_qr_code(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result code = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return code.isValid() ? std::optional(QString::fromStdString(code.text())) : std::nullopt;
}

} // namespace

void IH_Scan_QR::Load_Scan_QR(Code_Scan code_scan) {
    Pop_Up_Handler::open<IH_Scan_QR>(path)->Code_Scan_ = std::move(code_scan);
}

void IH_Scan_QR::Start() {
    // The frames that pass while one is being read are only shown.
    connect(&viewfinder, &Picture::content_changed, this, [this] {
        if (!viewfinder.empty() && !scanning_.is_running())
            scanning_ = scan_frame();
    });
    viewfinder.start();
}

void IH_Scan_QR::Btn_Choose_Picture_OnClick() {
    pick_picture(owned(this, &IH_Scan_QR::scan_file));
}

void IH_Scan_QR::Btn_Close_OnClick() {
    Code_Scan_ = {};
    viewfinder.stop();
    Destroy();
}

Routine IH_Scan_QR::scan_frame() {
    if (const auto text = co_await in_background([frame = viewfinder.image()] { return read_qr_code(frame); }))
        qrScanFinished(*text);
}

Routine IH_Scan_QR::scan_file(QString file) {
    if (file.isEmpty())
        co_return;
    if (const auto text = co_await in_background([file] { return read_qr_code(load_picture(file)); }))
        qrScanFinished(*text);
    else
        device().toasts().show(word("txt_QR_Not_Found"));
}

void IH_Scan_QR::qrScanFinished(const QString& datascan) {
    const Code_Scan answer = std::move(Code_Scan_);
    Btn_Close_OnClick();
    if (answer)
        answer(datascan);
}
