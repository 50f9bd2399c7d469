#pragma once

#include <QString>

#include <map>

/// What the fields of a filter hold, by the module's own enumeration: the text typed, a day as
/// "yyyy-MM-dd", or the code of an option. An empty text is no condition.
class Field_Selection {
public:
    QString operator[](auto key) const {
        const auto found = values_.find(static_cast<int>(key));
        return found == values_.end() ? QString() : found->second.code;
    }

    /// The value as the user reads it.
    QString shown(auto key) const {
        const auto found = values_.find(static_cast<int>(key));
        return found == values_.end() ? QString() : found->second.shown;
    }

    void set(auto key, const QString& code, const QString& shown = {}) {
        if (code.isEmpty())
            values_.erase(static_cast<int>(key));
        else
            values_[static_cast<int>(key)] = {code, shown.isEmpty() ? code : shown};
    }

    bool empty() const { return values_.empty(); }

    /// Whether a row's text passes the field's condition; without one, every text does.
    bool contained_in(auto key, const QString& text, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) const {
        return (*this)[key].isEmpty() || text.contains((*this)[key], sensitivity);
    }
    bool equals(auto key, const QString& text) const { return (*this)[key].isEmpty() || text == (*this)[key]; }

private:
    struct Value {
        QString code;
        QString shown;
    };

    std::map<int, Value> values_;
};
