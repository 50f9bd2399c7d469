#pragma once

#include <QIODevice>

#include <cstring>

/// A request body that cannot be rewound. When a connection closes before the answer, Qt silently posts a rewindable
/// body again, and a server that had already applied it would create the same ticket twice. With this one the exchange
/// fails, and the caller decides.
class One_Shot_Body : public QIODevice {
public:
    explicit One_Shot_Body(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return bytes_.size(); }
    bool reset() override { return pos() == 0; }

protected:
    qint64 readData(char* data, qint64 wanted) override {
        const qint64 length = std::min(wanted, size() - pos());
        std::memcpy(data, bytes_.constData() + pos(), size_t(length));
        return length;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
};
