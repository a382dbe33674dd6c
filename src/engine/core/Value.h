#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Bad content or bad stored data. The message names the file and line where they are known.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A tree of data as read from YAML or JSON. Scalars are kept as text.
struct Value {
    enum class Kind { Null, Literal, Text, List, Map };  // a literal is a JSON number or truth value

    Kind kind = Kind::Null;
    int line = 0;
    const char* file = "";
    std::string key;           // set on the items of a map
    std::string text;          // of a scalar
    std::vector<Value> items;  // of a list or a map

    static Value Of(Kind inKind, std::string inText = {});
    // Both throw DataError.
    static Value FromYaml(const std::string& inText, const std::string& inFileName);
    static Value FromJson(std::string_view inText);
    std::string ToJson() const;

    const Value* Find(std::string_view inKey) const;
    /// Adds an item to a map or replaces it.
    void Set(std::string inKey, Value inValue);

    // Each throws DataError when the value is of another kind. Null counts as empty.
    const std::string& AsText() const;
    const std::vector<Value>& AsList() const;
    const std::vector<Value>& AsMap() const;

    [[noreturn]] void Fail(const std::string& inProblem) const;
};
