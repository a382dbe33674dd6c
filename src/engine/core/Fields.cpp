/*
 * Converts numbers, truth values, strings, vectors and colours to and from Value; the codecs for
 * records and containers reach these for their leaves. A scalar is read from the value's text, and
 * a failed parse becomes an error that quotes it. Numbers and truth values are written as
 * literals, strings and colours as text, and vectors as a map, whichever form they were read from.
 */
#include "engine/core/Fields.h"

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace {

constexpr const char* AxisNames[] = {"x", "y", "z"};

template <class T>
T Required(const std::optional<T>& inParsed, const Value& inValue, const char* inWanted) {
    // The dereference below relies on Fail throwing.
    if (!inParsed) inValue.Fail(fmt::format("'{}' is not {}", inValue.text, inWanted));
    return *inParsed;
}

template <class T>
Value LiteralOf(T inValue) {
    // fmt writes a float with the fewest digits that read back as the same number, so 0.1f gives
    // 0.1.
    return Value::Of(Value::Kind::Literal, fmt::format("{}", inValue));
}

/// A list of two leaves z as it is.
template <class Vector>
void ReadVector(const Value& inValue, Vector& outVector) {
    using Number = typename Vector::value_type;
    if (inValue.kind == Value::Kind::Map) {
        // Axes that the map lacks keep their value, and other keys are passed over even in a
        // strict read.
        for (int axis = 0; axis < Vector::length(); ++axis)
            if (const Value* item = inValue.Find(AxisNames[axis])) ReadValue(*item, outVector[axis]);
    } else if (inValue.kind == Value::Kind::List) {
        const int count = int(inValue.items.size());
        // A Vec2 takes exactly two numbers, a Vec3 two or three.
        if (count < 2 || count > Vector::length()) inValue.Fail(fmt::format("expected {} numbers", Vector::length()));
        for (int axis = 0; axis < count; ++axis) ReadValue(inValue.items[size_t(axis)], outVector[axis]);
    } else {
        outVector = Vector(ValueAs<Number>(inValue));
    }
}

template <class Vector>
Value WriteVector(const Vector& inVector) {
    Value map;
    for (int axis = 0; axis < Vector::length(); ++axis) map.Set(AxisNames[axis], WriteValue(inVector[axis]));
    return map;
}

}  // namespace

void Codec<bool>::Read(const Value& inValue, bool& outField, const ReadContext&) {
    const std::string& text = inValue.AsText();
    // The spelling must be exact: 'True' and '1' fail.
    if (text != "true" && text != "false") inValue.Fail("'" + text + "' is neither true nor false");
    outField = text == "true";
}

Value Codec<bool>::Write(const bool& inField) {
    return LiteralOf(inField);
}

void Codec<int>::Read(const Value& inValue, int& outField, const ReadContext&) {
    // The message speaks of names because an enumeration falls back to this codec when no name
    // fits.
    outField = Required(Text::ToInt(inValue.AsText()), inValue, "a whole number or a known name");
}

Value Codec<int>::Write(const int& inField) {
    return LiteralOf(inField);
}

void Codec<int64_t>::Read(const Value& inValue, int64_t& outField, const ReadContext&) {
    outField = Required(Text::ToInt64(inValue.AsText()), inValue, "a whole number");
}

Value Codec<int64_t>::Write(const int64_t& inField) {
    return LiteralOf(inField);
}

void Codec<float>::Read(const Value& inValue, float& outField, const ReadContext&) {
    outField = Required(Text::ToFloat(inValue.AsText()), inValue, "a number");
}

Value Codec<float>::Write(const float& inField) {
    // JSON has no spelling for infinity or NaN.
    return LiteralOf(std::isfinite(inField) ? inField : 0.0f);
}

void Codec<std::string>::Read(const Value& inValue, std::string& outField, const ReadContext&) {
    outField = inValue.AsText();
}

Value Codec<std::string>::Write(const std::string& inField) {
    // Text rather than Literal keeps the string 12 apart from the number 12.
    return Value::Of(Value::Kind::Text, inField);
}

#define DEFINE_VECTOR_CODEC(Vector)                                                        \
    void Codec<Vector>::Read(const Value& inValue, Vector& outField, const ReadContext&) { \
        ReadVector(inValue, outField);                                                     \
    }                                                                                      \
    Value Codec<Vector>::Write(const Vector& inField) {                                    \
        return WriteVector(inField);                                                       \
    }
DEFINE_VECTOR_CODEC(Vec2)
DEFINE_VECTOR_CODEC(Vec3)
DEFINE_VECTOR_CODEC(Vec2i)
DEFINE_VECTOR_CODEC(Vec3i)

void Codec<Color>::Read(const Value& inValue, Color& outField, const ReadContext&) {
    outField = Required(Color::Parse(inValue.AsText()), inValue, "a colour");
}

Value Codec<Color>::Write(const Color& inField) {
    // Both colour types are written in the same form.
    return WriteValue(Color32::From(inField));
}

void Codec<Color32>::Read(const Value& inValue, Color32& outField, const ReadContext&) {
    outField = Color32::From(ValueAs<Color>(inValue));
}

Value Codec<Color32>::Write(const Color32& inField) {
    // Two hex digits each for red, green, blue and alpha: 255, 128, 0, 255 gives ff8000ff.
    return WriteValue(fmt::format("{:02x}{:02x}{:02x}{:02x}", inField.r, inField.g, inField.b, inField.a));
}

void Codec<Value>::Read(const Value& inValue, Value& outField, const ReadContext&) {
    // The subtree is taken as it is, for fields such as those of GraphFile, whose contents are
    // parsed in a later step.
    outField = inValue;
}

Value Codec<Value>::Write(const Value& inField) {
    return inField;
}
