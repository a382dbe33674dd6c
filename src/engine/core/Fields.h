/*
 * Connects C++ types with Value trees at compile time. ReadValue, ValueAs and WriteValue pick a
 * Codec by the type, and the codecs for records and containers call them again for their parts, so
 * a whole tree is handled by recursion. A record takes part by having ListFields, which the FIELDS
 * macros generate. The ReadContext is handed down to the parts, so leniency asked for at the top
 * holds for nested records too.
 */
#pragma once

#include <array>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <memory>
#include <type_traits>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

/// Lists a record's fields by name, for tables, JSON, saves and templates. `record.ListFields(visit)` then calls
/// `visit("name", field)` for each, in this order.
#define FIELDS(...)                                       \
    template <class Visitor>                              \
    void ListFields([[maybe_unused]] Visitor&& inVisit) { \
        __VA_OPT__(FIELDS_VISIT_ALL(__VA_ARGS__))         \
    }
// The derived ListFields hides the base's, so the base's fields need this explicit call; they come
// first.
#define FIELDS_WITH_BASE(Base, ...)               \
    template <class Visitor>                      \
    void ListFields(Visitor&& inVisit) {          \
        Base::ListFields(inVisit);                \
        __VA_OPT__(FIELDS_VISIT_ALL(__VA_ARGS__)) \
    }
// FIELDS(use, any) becomes inVisit("use", use); inVisit("any", any); so renaming a member also
// renames its key in the data.
#define FIELDS_VISIT_ALL(...) BOOST_PP_SEQ_FOR_EACH(FIELDS_VISIT, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define FIELDS_VISIT(r, data, field) FIELDS_VISIT_NAMED(field)
#define FIELDS_VISIT_NAMED(field) inVisit(#field, field);

class SceneObject;
class ObjectCopies;

struct ReadContext {
    bool isStrict = true;           // an unknown key is an error
    SceneObject* origin = nullptr;  // where the search for a referenced object starts
};

/// How a type is read from and written to a Value. Read throws DataError. A type that holds scene references also has
/// Redirect, which points them into a copy.
template <class T>
struct Codec;

#define DECLARE_CODEC(Type)                                                         \
    template <>                                                                     \
    struct Codec<Type> {                                                            \
        static void Read(const Value& inValue, Type& outField, const ReadContext&); \
        static Value Write(const Type& inField);                                    \
    }
DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Vec2);  // vectors read from a list, a map of x, y and z, or one number for all
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec2i);
DECLARE_CODEC(Vec3i);
DECLARE_CODEC(Color);
DECLARE_CODEC(Color32);
DECLARE_CODEC(Value);

// Reads into the field as it stands, so what the codec does not set keeps its value. ValueAs
// starts from a fresh object instead.
template <class T>
void ReadValue(const Value& inValue, T& outField, const ReadContext& inContext = {}) {
    Codec<T>::Read(inValue, outField, inContext);
}

template <class T>
T ValueAs(const Value& inValue, const ReadContext& inContext = {}) {
    T result{};
    ReadValue(inValue, result, inContext);
    return result;
}

template <class T>
Value WriteValue(const T& inField) {
    return Codec<T>::Write(inField);
}

template <class T>
void RedirectReferences(T& ioField, const ObjectCopies& inCopies) {
    // For a type without Redirect this compiles to nothing, so callers can pass any field.
    if constexpr (requires { Codec<T>::Redirect(ioField, inCopies); }) Codec<T>::Redirect(ioField, inCopies);
}

template <class T>
std::string ToJson(const T& inRecord) {
    return WriteValue(inRecord).ToJson();
}

/// Absent keys keep their defaults and unknown ones are passed over. Throws DataError.
template <class T>
T FromJson(std::string_view inText) {
    return ValueAs<T>(Value::FromJson(inText), {.isStrict = false});
}

/// Written as a number; read from a name or a number.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    // Names are tried before numbers: both Out and 2 read as Ease::Out. As Write stores the
    // number, moving an enumerator changes the meaning of data already written.
    static void Read(const Value& inValue, E& outField, const ReadContext& inContext) {
        const auto named = ParseEnum<E>(inValue.AsText());
        outField = named ? *named : E(ValueAs<int>(inValue, inContext));
    }
    static Value Write(E inField) { return WriteValue(int(inField)); }
};

// Does nothing; it serves to ask whether a type has ListFields.
struct IgnoreFields {
    template <class T>
    void operator()(const char*, T&) const {}
};

// Fits any type whose ListFields accepts a visitor. A type that also had a mapped_type would fit
// the map codec too, and the choice would be ambiguous.
template <class T>
requires requires(T inRecord) {
    inRecord.ListFields(IgnoreFields{});
}
struct Codec<T> {
    static void Read(const Value& inValue, T& outRecord, const ReadContext& inContext) {
        // The data leads, and the fields are searched for each of its keys, so a field without a
        // key keeps what it held before.
        for (const Value& item : inValue.AsMap()) {
            bool isKnown = false;
            outRecord.ListFields([&](const char* inName, auto& outField) {
                if (item.key != inName) return;
                isKnown = true;
                ReadValue(item, outField, inContext);
            });
            if (!isKnown && inContext.isStrict) item.Fail("unknown key '" + item.key + "'");
        }
    }
    static Value Write(const T& inRecord) {
        Value map = Value::Of(Value::Kind::Map);
        // ListFields is not const, but this visitor takes each field as const, so the record is
        // not changed.
        const_cast<T&>(inRecord).ListFields(
            [&](const char* inName, const auto& inField) { map.Set(inName, WriteValue(inField)); });
        return map;
    }
    static void Redirect(T& ioRecord, const ObjectCopies& inCopies) {
        ioRecord.ListFields([&](const char*, auto& ioField) { RedirectReferences(ioField, inCopies); });
    }
};

template <class Sequence>
struct SequenceCodec {
    using Item = typename Sequence::value_type;

    static void Read(const Value& inValue, Sequence& outItems, const ReadContext& inContext) {
        const auto& items = inValue.AsList();
        // A vector takes on the list's size; an array cannot, so the list must match it.
        if constexpr (requires { outItems.resize(0); })
            outItems = Sequence(items.size());
        else if (items.size() != outItems.size())
            inValue.Fail("expected " + std::to_string(outItems.size()) + " items");
        // Each item is built apart and then assigned, which also works for a vector of bool, whose
        // elements cannot be bound to a bool reference.
        for (size_t i = 0; i < items.size(); ++i) outItems[i] = ValueAs<Item>(items[i], inContext);
    }
    static Value Write(const Sequence& inItems) {
        Value list = Value::Of(Value::Kind::List);
        for (const auto& item : inItems) list.items.push_back(WriteValue<Item>(item));
        return list;
    }
    static void Redirect(Sequence& ioItems, const ObjectCopies& inCopies) {
        // Numbers and enumerations hold no references. The test also keeps the loop from being
        // compiled for a vector of bool.
        if constexpr (std::is_class_v<Item>)
            for (Item& item : ioItems) RedirectReferences(item, inCopies);
    }
};
template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {};
template <class T, size_t Count>
struct Codec<std::array<T, Count>> : SequenceCodec<std::array<T, Count>> {};

template <class Map>
requires requires {
    typename Map::mapped_type;
}
struct Codec<Map> {
    static void Read(const Value& inValue, Map& outMap, const ReadContext& inContext) {
        // Filled apart and moved in at the end, so earlier entries are dropped, and a read that
        // throws leaves the old map as it was.
        Map map;
        for (const Value& item : inValue.AsMap()) {
            // As a value of its own the key can go through its type's codec, so numbers and
            // enumerations can be keys. File and line go along for error messages.
            Value key = Value::Of(Value::Kind::Text, item.key);
            key.file = item.file, key.line = item.line;
            ReadValue(item, map[ValueAs<typename Map::key_type>(key)], inContext);
        }
        outMap = std::move(map);
    }
    static Value Write(const Map& inMap) {
        Value map = Value::Of(Value::Kind::Map);
        // Only the text of the written key is used, so a key type must write itself as text or a
        // literal, not as a map or list.
        for (const auto& [key, item] : inMap) map.Set(WriteValue(key).text, WriteValue(item));
        return map;
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& inValue, std::shared_ptr<T>& outField, const ReadContext& inContext) {
        // A value that is not null makes a new object, so two pointers to one object are written
        // twice and read back as two separate ones.
        outField = inValue.kind == Value::Kind::Null ? nullptr : std::make_shared<T>(ValueAs<T>(inValue, inContext));
    }
    static Value Write(const std::shared_ptr<T>& inField) { return inField ? WriteValue(*inField) : Value{}; }
};
