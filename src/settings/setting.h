#pragma once
// A typed value bound to one member of a JSON document. It is read from the
// document lazily, on the first get, and every set is written straight into
// the document, so the document always holds what must be saved.
#include "settings/setting_conversions.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

template <typename T>
class Setting {
public:
    Setting(std::string key, nlohmann::json* document, T defaultValue)
        : key(std::move(key)), document(document), value(std::move(defaultValue))
    {
    }

    // The value from the document on first use; the default if the document
    // has no such member or its value does not convert. Later changes to the
    // document by other means are not seen.
    const T& get()
    {
        if (!loaded && document != nullptr && !key.empty()) {
            if (document->is_object()) {
                const auto member = document->find(key);
                if (member != document->end()) {
                    T converted = value;
                    if (convertFromJson(*member, converted)) {
                        value = std::move(converted);
                    }
                }
            }
            loaded = true;
        }
        return value;
    }

    void set(T newValue)
    {
        value = std::move(newValue);
        loaded = true;
        if (document != nullptr && !key.empty()) {
            if (document->is_null()) {
                *document = nlohmann::json::object();
            }
            (*document)[key] = convertToJson(value);
        }
    }

    bool isLoaded() const { return loaded; }

private:
    std::string key;
    nlohmann::json* document;
    T value;
    bool loaded = false;
};
