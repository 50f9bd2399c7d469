#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace Json {

/// A text that is no JSON, or JSON that does not fit the type that it is read into.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A place in a parsed Document, for JSON that has no fixed shape. It is valid while its document lives.
class Value {
public:
    bool is_null() const;
    bool is_string() const;
    bool is_array() const;
    bool is_object() const;

    /// The text form of a string, number or boolean; a null text for anything else.
    QString text() const;
    /// The number of elements or members; 0 for a single value.
    int size() const;
    /// Empty unless this is an array.
    std::vector<Value> elements() const;
    /// In the document's order; empty unless this is an object.
    std::vector<std::pair<QString, Value>> members() const;
    std::optional<Value> member(std::string_view exact_key) const;

private:
    Value() = default;
    const void* element_[2] = {}; // the parser's own handle, whose header is too heavy to include here
};

/// A parsed JSON text. Parse once where the same answer is looked at in several ways.
class Document {
public:
    /// Throws Error when the text is malformed, cut or nested too deeply.
    explicit Document(const QByteArray& text);
    Document(Document&&) noexcept;
    ~Document();

    Value root() const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

} // namespace Json
