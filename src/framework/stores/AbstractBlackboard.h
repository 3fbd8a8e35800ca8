/*
 * Keeps integers, strings and floats in three separate maps behind typed read and write calls. All
 * of them go through Entry, which finds a key's value or creates it.
 */
#pragma once

#include <map>
#include <string>

#include "framework/objects/MonoSingleton.h"

namespace Korvane {

/// Values by key that last as long as the component and are never saved. Reading a missing key stores the default.
template <class TBlackboard>
class AbstractBlackboard : public MonoSingleton<TBlackboard> {
public:
    // The first default sticks: reading a missing key with 3 stores 3, and a later read with 5
    // still returns 3.
    int ReadInteger(std::string_view key, int defaultValue) { return Entry(integerData, key, defaultValue); }
    // For a new key Entry already inserts the value; the assignment matters when the key exists.
    void WriteInteger(std::string_view key, int value) { Entry(integerData, key, value) = value; }

    std::string ReadString(std::string_view key, const std::string& defaultValue) {
        return Entry(stringData, key, defaultValue);
    }
    void WriteString(std::string_view key, const std::string& value) { Entry(stringData, key, value) = value; }

    float ReadFloat(std::string_view key, float defaultValue) { return Entry(floatData, key, defaultValue); }
    void WriteFloat(std::string_view key, float value) { Entry(floatData, key, value) = value; }

private:
    // The transparent comparison lets find take a string_view without building a string.
    template <class T>
    using Values = std::map<std::string, T, std::less<>>;

    template <class T>
    static T& Entry(Values<T>& values, std::string_view key, const T& initial) {
        const auto found = values.find(key);
        return found != values.end() ? found->second : values.emplace(key, initial).first->second;
    }

    // One key can hold a separate value in each map.
    Values<int> integerData;
    Values<std::string> stringData;
    Values<float> floatData;
};

}  // namespace Korvane
