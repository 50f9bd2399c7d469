#include "core/json/json_parser.h"

bool JSON_Parser::read_record(const QByteArray& json, const Value_Type& type, void* record) {
    try {
        const Json::Document document(json);
        const Json::Value root = document.root();
        if (root.is_object())
            Json::read_into(root, type, record, Json::Reading::lenient);
        else if (const Row_Field* items = type.record().find("items"))
            Json::read_into(root, *items->type, items->member_of(record), Json::Reading::lenient);
        return true;
    } catch (const Json::Error&) {
        return false;
    }
}
