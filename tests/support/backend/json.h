#pragma once

#include <QString>

#include <nlohmann/json.hpp>

/// Lets a QString be put into JSON, compared with it and taken from it: `row["name"].get<QString>()`.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(json& out, const QString& text) { out = text.toStdString(); }
    static void from_json(const json& in, QString& text) { text = QString::fromStdString(in.get<std::string>()); }
};

template <std::same_as<nlohmann::json> Value>
bool operator==(const Value& value, const QString& text) {
    return value == Value(text);
}
