#pragma once

#include "engine/scene/Component.h"

/// A tree of objects described by a YAML file (docs/formats.md), parsed once and kept for the life of the process.
class ObjectTemplate {
public:
    /// Null, silently, when there is no such resource; null with a logged error when it is broken.
    static const ObjectTemplate* Load(std::string_view inPath);
    /// Throws DataError.
    static ObjectTemplate Parse(const Value& inValue, std::string inName);

    /// A new tree at the template's own local transform. A bad field value is logged and passed over.
    SceneObject& Instantiate(SceneObject* inParent = nullptr) const;
    /// A new root, placed before its components hear of it.
    SceneObject& Instantiate(const Vec3& inPosition, const Quat& inRotation) const;
    /// Each child as a root of its own; they may refer to each other.
    void InstantiateChildren() const;

    const std::string& Name() const { return name; }

private:
    template <class Node, class AddChildren>
    friend Node* FindNearest(const Node&, std::string_view, AddChildren);

    struct ComponentSetting {
        const ComponentKind* kind;
        Value fields;
    };

    void Apply(const Value& inValue);
    void ApplyComponents(const Value& inWith);
    ObjectTemplate* Find(std::string_view inPath);
    SceneObject& Build(SceneObject* inParent) const;
    void Configure(SceneObject& ioObject) const;

    std::string name;
    std::optional<Layer> layer;  // none: the parent's
    bool isActive = true;
    Transform transform;
    std::vector<ComponentSetting> components;
    std::vector<ObjectTemplate> children;
};

/// A field can hold a template, written as its path.
template <>
struct Codec<const ObjectTemplate*> {
    static void Read(const Value& inValue, const ObjectTemplate*& outField, const ReadContext&);
};
