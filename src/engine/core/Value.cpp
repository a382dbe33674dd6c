/*
 * Reads YAML and JSON into one kind of tree and writes the tree back as JSON. YAML arrives as a
 * run of parser events, which a stack of open containers turns into nested values; JSON is parsed
 * whole by the library and then copied over node by node. Values from YAML carry a file and line
 * and those from JSON do not, so Fail names the key for the latter. Parser errors leave both
 * readers as DataError.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t DeepestNesting = 100;

/// Values point at their file's name, so the names are kept for good.
const char* KeepFileName(const std::string& inName) {
    // A set's nodes never move, so each pointer stays good as more names come in, and reading a
    // file again adds nothing.
    static std::set<std::string> names;
    return names.insert(inName).first->c_str();
}

class YamlReader final : public YAML::EventHandler {
public:
    explicit YamlReader(const std::string& inFileName) : file(KeepFileName(inFileName)) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& inMark, YAML::anchor_t inAnchor) override {
        Finish(Make(Value::Kind::Null, inMark), inAnchor);
    }
    // An alias becomes a full copy of the anchored value; items within it keep the lines where
    // they were first written.
    void OnAlias(const YAML::Mark&, YAML::anchor_t inAnchor) override { Finish(anchored[inAnchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& inMark, const std::string&, YAML::anchor_t inAnchor,
                  const std::string& inText) override {
        // Numbers and truth values come in as text too, so ToJson writes them in quotes.
        Value scalar = Make(Value::Kind::Text, inMark);
        scalar.text = inText;
        Finish(std::move(scalar), inAnchor);
    }
    void OnSequenceStart(const YAML::Mark& inMark, const std::string&, YAML::anchor_t inAnchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(Value::Kind::List, inMark), inAnchor});
    }
    void OnMapStart(const YAML::Mark& inMark, const std::string&, YAML::anchor_t inAnchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Value::Kind::Map, inMark), inAnchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Value root;

private:
    struct Container {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key;  // read, and waiting for its value
    };

    Value Make(Value::Kind inKind, const YAML::Mark& inMark) const { return {inKind, inMark.line + 1, file}; }

    void Close() {
        // Taken off the stack first, because Finish treats the last open container as the parent.
        Container closed = std::move(open.back());
        open.pop_back();
        Finish(std::move(closed.value), closed.anchor);
    }

    // Takes each value once it is complete. In a map the calls alternate: the first is held as the
    // key, the next is stored under it. For 'a: [1, 2]' that is a, then 1 and 2 into the list,
    // then the closed list under a.
    void Finish(Value inValue, YAML::anchor_t inAnchor) {
        // Copied before a key is set, so that an alias can stand under another key or in a list.
        if (inAnchor != YAML::NullAnchor) anchored[inAnchor] = inValue;
        if (open.empty()) {
            root = std::move(inValue);
            return;
        }
        Container& parent = open.back();
        if (parent.value.kind == Value::Kind::Map) {
            if (!parent.key) {
                parent.key = std::move(inValue);
                return;
            }
            inValue.key = parent.key->AsText();
            // Errors then point at the key's line, even when the value starts further down or is
            // an alias.
            inValue.line = parent.key->line;
            if (parent.value.Find(inValue.key)) inValue.Fail("the key '" + inValue.key + "' stands twice");
            parent.key.reset();
        }
        parent.value.items.push_back(std::move(inValue));
    }

    const char* file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Value> anchored;
};

Value ValueOfJson(const Json& inJson) {
    if (inJson.is_null()) return {};
    if (inJson.is_string()) return Value::Of(Value::Kind::Text, inJson.get<std::string>());
    // A string is primitive to the library as well, so it has to be tested before this. Numbers
    // take the library's spelling: 1.50 becomes 1.5.
    if (inJson.is_primitive()) return Value::Of(Value::Kind::Literal, inJson.dump());

    Value container = Value::Of(inJson.is_object() ? Value::Kind::Map : Value::Kind::List);
    for (const auto& item : inJson.items()) {
        container.items.push_back(ValueOfJson(item.value()));
        if (inJson.is_object()) container.items.back().key = item.key();
    }
    return container;
}

std::string JsonString(const std::string& inText) {
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    return Json(inText).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Value Value::Of(Kind inKind, std::string inText) {
    return {.kind = inKind, .text = std::move(inText)};
}

Value Value::FromYaml(const std::string& inText, const std::string& inFileName) {
    try {
        std::istringstream stream(inText);
        YamlReader reader(inFileName);
        // Reads the first document only. Empty text has none, and root stays null.
        YAML::Parser(stream).HandleNextDocument(reader);
        return std::move(reader.root);
    } catch (const YAML::Exception& failure) {
        throw DataError(fmt::format("{}:{}: {}", inFileName, failure.mark.line + 1, failure.msg));
    }
}

Value Value::FromJson(std::string_view inText) {
    try {
        return ValueOfJson(Json::parse(inText, [](int inDepth, Json::parse_event_t, Json&) {
            // The outermost container has depth 0. Throwing here stops the parse early and so
            // bounds the recursion in ValueOfJson; DataError is no Json::exception, so the catch
            // below lets it through.
            if (size_t(inDepth) > DeepestNesting) throw DataError("the JSON is nested too deeply");
            return true;
        }));
    } catch (const Json::exception& failure) {
        throw DataError(failure.what());
    }
}

std::string Value::ToJson() const {
    if (kind == Kind::Null) return "null";
    if (kind == Kind::Literal) return text;
    if (kind == Kind::Text) return JsonString(text);

    std::string json = kind == Kind::Map ? "{" : "[";
    for (const Value& item : items) {
        if (&item != items.data()) json += ',';
        if (kind == Kind::Map) json += JsonString(item.key) + ':';
        json += item.ToJson();
    }
    return json + (kind == Kind::Map ? '}' : ']');
}

const Value* Value::Find(std::string_view inKey) const {
    for (const Value& item : items)
        if (item.key == inKey) return &item;
    return nullptr;
}

// A replaced item keeps its place in the order. Adding one may move the items, so pointers from an
// earlier Find are not to be kept.
void Value::Set(std::string inKey, Value inValue) {
    kind = Kind::Map;
    inValue.key = std::move(inKey);
    if (const Value* existing = Find(inValue.key))
        items[size_t(existing - items.data())] = std::move(inValue);
    else
        items.push_back(std::move(inValue));
}

const std::string& Value::AsText() const {
    if (kind == Kind::List || kind == Kind::Map) Fail("expected a single value");
    return text;
}

const std::vector<Value>& Value::AsList() const {
    if (kind != Kind::List && kind != Kind::Null) Fail("expected a list");
    return items;
}

const std::vector<Value>& Value::AsMap() const {
    if (kind != Kind::Map && kind != Kind::Null) Fail("expected a map");
    return items;
}

void Value::Fail(const std::string& inProblem) const {
    if (*file) throw DataError(fmt::format("{}:{}: {}", file, line, inProblem));
    throw DataError(key.empty() ? inProblem : key + ": " + inProblem);
}
