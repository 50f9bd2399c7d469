/*
 * Builds the `Answer_Type` of a request from its row class, pairing the class's name with a reader
 * that turns parsed JSON into an `Answer`.
 */
#pragma once

#include "core/json/json_parser.h"
#include "net/queue/answer.h"

/// The shapes of a typed answer, for any row or record.
namespace Answer_Types {

template <class Row>
Answer read_list(const Json::Value& json, bool wrapping, Json::Reading reading) {
    // A wrapper without its items gives an empty list with a count of 0, not an error.
    auto rows = wrapping ? Json::read<Wrapping_Items<Row>>(json, reading).items.value_or(std::vector<Row>())
                         : Json::read<std::vector<Row>>(json, reading);
    // Counted first, because the next line moves the rows away.
    const int count = int(rows.size());
    return Answer::of(std::move(rows), count);
}

// Ignores the wrapping flag: a single record is read from the root as it stands.
template <class Row>
Answer read_one(const Json::Value& json, bool, Json::Reading reading) {
    return Answer::of(Json::read<Row>(json, reading), 1);
}

template <class Row>
Answer_Type list_of() {
    return {Row::described_name, true, read_list<Row>};
}

template <class Row>
Answer_Type one() {
    return {Row::described_name, false, read_one<Row>};
}

} // namespace Answer_Types
