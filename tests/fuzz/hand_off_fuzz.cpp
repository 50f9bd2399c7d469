// The hand-off as the application reads it at start and at each resume.
//
// An input that begins with '!' is the rest taken as the payload itself, as the launcher would pass it. Any other is
// the text of a user record, which is encrypted with the key as the launcher does, so that the reading gets past the
// decryption.

#include "application.h"
#include "launcher/hand_off.h"
#include "net/start_up/intentreceiver.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QString key = QByteArray(32, '\x5a').toBase64();

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    set_up_application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool as_payload = input.startsWith('!');
    const QString payload = as_payload ? QString::fromLatin1(input.sliced(1)) : launcher::encrypt(input, key);

    if (const auto user = IntentReceiver::read_user(payload, key)) {
        if (user->UPN.isEmpty() || !user->ExpiresOn)
            std::abort(); // a user that names nobody, or whose sign-in has no end, must be refused
        (void)user->ExpiresOn->to_string("yyyy-MM-dd'T'HH:mm:ss");
    }
    return 0;
}
