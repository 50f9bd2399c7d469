#pragma once

#include "platform/printer.h"

#include <QImage>

#include <vector>

/// A label printer within reach, and paired, in the test's hands. It reads every byte it is sent as the printer's
/// commands and fails the test on one it does not know, or on a picture block whose size belies its header. Each
/// feed ends a label, whose picture it rebuilds from the blocks received since the last. Text is taken a line at a
/// time.
class Stand_In_Printer : public Printer_Ports {
public:
    static constexpr const char* address = "00:19:01:2A:3B:4C";
    static constexpr int line_bytes = 48; ///< the head's 384 dots

    void bonded_devices(QObject* owner, std::function<void(Bonded)> done) override;
    void open(const QString& address, QObject* owner,
              std::function<void(std::unique_ptr<Serial_Link>, QString)> done) override;

    // How it is.
    std::vector<Bonded_Device> bonded{{.name = "SPP-R200III", .address = address}};
    bool has_adapter = true;
    bool off = false;
    bool out_of_paper = false;
    bool cover_open = false;
    bool silent = false;   ///< answers no status
    int links_to_drop = 0; ///< the next ones are cut after `drop_after` bytes
    qsizetype drop_after = 300;
    bool fail_on_close = false;

    // What it saw.
    QByteArray received;        ///< every byte, over every link
    std::vector<QImage> labels; ///< one for each feed, black on white
    std::vector<QString> lines; ///< of text
    std::vector<QString> opened_addresses;
    int links_open = 0;
    int closes = 0;

private:
    class Link;
    friend class Link;

    /// Takes what it understands from the front of `pending`; false while a command is still incomplete.
    bool take_command(QByteArray& pending, QByteArray& answers);

    std::vector<QByteArray> rows_; ///< of the label being printed
};
