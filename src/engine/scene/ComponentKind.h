#pragma once

#include <typeinfo>

#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"

struct ComponentKind;

/// Last in a component's class: names its base and the fields that templates set and copies take over.
#define COMPONENT(Type, Base, ...) \
    friend struct ::ComponentKind; \
    using Self = Type;             \
    using BaseKind = Base;         \
    FIELDS(__VA_ARGS__)

/// In the component's source file, with the types that its fields refer to included: makes it known by name.
#define REGISTER_COMPONENT(Type) \
    static const bool BOOST_PP_CAT(isRegistered, __COUNTER__) = ComponentKind::Register<Type>(#Type);

/// One field of one component, with its type hidden.
struct ComponentField {
    const char* name;
    void* address;
    void (*read)(const Value& inValue, void* outField, const ReadContext& inContext);
    void (*copy)(const void* inFrom, void* outTo, const ObjectCopies& inCopies);
};

/// What the engine knows of a component class.
struct ComponentKind {
    const char* name;
    const std::type_info* type;
    const std::type_info* base;
    Component* (*make)();  // null for an abstract class
    void (*listOwnFields)(Component& inComponent, std::vector<ComponentField>& outFields);

    static const ComponentKind* Find(std::string_view inName);
    static const ComponentKind* Find(const std::type_info& inType);
    /// With those of the bases.
    std::vector<ComponentField> FieldsOf(Component& inComponent) const;
    /// Sets fields from a map. A bad one is logged as an error and passed over.
    void Configure(Component& ioComponent, const Value& inFields) const;

    template <class T>
    static bool Register(const char* inName) {
        static_assert(std::is_same_v<typename T::Self, T>, "the class lacks its COMPONENT line");
        ComponentKind kind{inName, &typeid(T), &typeid(typename T::BaseKind), nullptr, &ListOwnFields<T>};
        if constexpr (requires { new T; }) kind.make = []() -> Component* { return new T; };
        return Add(kind);
    }

private:
    static bool Add(const ComponentKind& inKind);

    template <class F>
    static void ReadField(const Value& inValue, void* outField, const ReadContext& inContext) {
        ReadValue(inValue, *static_cast<F*>(outField), inContext);
    }
    template <class F>
    static void CopyField(const void* inFrom, void* outTo, const ObjectCopies& inCopies) {
        RedirectReferences(*static_cast<F*>(outTo) = *static_cast<const F*>(inFrom), inCopies);
    }
    struct FieldCollector {
        std::vector<ComponentField>& fields;

        template <class F>
        void operator()(const char* inName, F& inField) const {
            fields.push_back({inName, &inField, &ReadField<F>, &CopyField<F>});
        }
    };
    template <class T>
    static void ListOwnFields(Component& inComponent, std::vector<ComponentField>& outFields) {
        static_cast<T&>(inComponent).ListFields(FieldCollector{outFields});
    }
};

/// Which object or component of a copy stands for which of the original.
class ObjectCopies {
public:
    void Add(const Referable* inOriginal, Referable* inCopy) { pairs.emplace_back(inOriginal, inCopy); }
    Referable* CopyOf(const Referable* inOriginal) const;

private:
    std::vector<std::pair<const Referable*, Referable*>> pairs;
};

/// The object that a template names, searched for below the origin, then below each of its ancestors; null for "".
SceneObject* ResolveReference(const Value& inValue, const ReadContext& inContext);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& inValue, Ref<T>& outField, const ReadContext& inContext) {
        SceneObject* object = ResolveReference(inValue, inContext);
        if constexpr (std::is_same_v<T, SceneObject>) {
            outField = object;
        } else {
            outField = object ? object->Get<T>() : nullptr;
            if (object && !outField) inValue.Fail("'" + inValue.text + "' lacks the component that is referred to");
        }
    }
    static void Redirect(Ref<T>& ioField, const ObjectCopies& inCopies) {
        if (Referable* copy = inCopies.CopyOf(ioField.Get())) ioField = static_cast<T*>(copy);
    }
};
