#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

class Component;

/// A placement relative to a parent.
struct Transform {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};

    Mat4 ToMatrix() const;
};

/// A named node of the scene tree with a transform and components. The world owns it.
class SceneObject final : public Referable {
public:
    static SceneObject& Create(std::string inName, SceneObject* inParent = nullptr);
    /// A copy of this tree with its components' listed fields, shown or hidden as this is, at the same local transform.
    SceneObject& Clone(SceneObject* inParent) const;
    /// At the end of the frame.
    void Destroy();
    /// Makes this object's root survive scene loads.
    void KeepAcrossScenes();
    ~SceneObject();

    std::string name;
    Layer layer;

    // Showing
    void SetActive(bool inActive);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActive() const { return isActive; }
    /// Active, and so are all its ancestors.
    bool IsShown() const { return isShown; }

    // Tree
    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list before re-parenting its entries.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Keeps the world placement unless told otherwise. A new root belongs to the loaded scene.
    void SetParent(SceneObject* inParent, bool inKeepWorld = true);
    /// The nearest descendant of that name, hidden or not. "A/B" is the nearest B below the nearest A that has one.
    SceneObject* Find(std::string_view inPath) const;
    std::string Path() const;

    // Placement
    const Transform& Local() const { return local; }
    const Vec3& LocalPosition() const { return local.position; }
    const Quat& LocalRotation() const { return local.rotation; }
    const Vec3& LocalScale() const { return local.scale; }
    void SetLocal(const Transform& inLocal);
    void SetLocalPosition(const Vec3& inPosition);
    void SetLocalRotation(const Quat& inRotation);
    void SetLocalScale(const Vec3& inScale);

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& inPosition);
    void SetRotation(const Quat& inRotation);
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    /// Does nothing when the point is the object's own position.
    void LookAt(const Vec3& inPoint);
    /// About the local axes.
    void Rotate(const Vec3& inDegrees) { SetLocalRotation(glm::normalize(local.rotation * Euler(inDegrees))); }
    Vec3 ToWorldPoint(const Vec3& inLocalPoint) const;
    Vec3 ToLocalPoint(const Vec3& inWorldPoint) const;

    // Components. Lookups take subclasses and interfaces too, and give null for none.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T& Add() {
        T* component = new T;
        Attach(component);
        Awaken({component});
        return *component;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// This object first, then depth first, passing over inactive descendants unless asked.
    template <class T>
    T* GetInChildren(bool inHiddenToo = false) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            if (inHiddenToo || children[i]->isActive) found = children[i]->GetInChildren<T>(inHiddenToo);
        return found;
    }
    /// This object's first, then depth first, as GetInChildren looks.
    template <class T>
    std::vector<T*> GetAllInChildren(bool inHiddenToo = false) const {
        std::vector<T*> all;
        CollectInChildren(all, inHiddenToo);
        return all;
    }

private:
    friend class Component;
    friend class ObjectTemplate;
    friend class StateMachine;
    friend class World;

    SceneObject() = default;

    /// Takes ownership; the component hears nothing until Awaken.
    void Attach(Component* inComponent);
    static void Awaken(const std::vector<Component*>& inComponents);
    std::vector<Component*> ComponentsInTree(bool inHiddenToo) const;
    // Straight down the tree: the widgets and words looked up many times a frame pay for no list of every component.
    template <class T>
    void CollectInChildren(std::vector<T*>& ioAll, bool inHiddenToo) const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) ioAll.push_back(found);
        for (const SceneObject* child : children)
            if (inHiddenToo || child->isActive) child->CollectInChildren(ioAll, inHiddenToo);
    }
    void Unlink();
    void UpdateShown();
    void MarkMoved();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform local;
    mutable Mat4 world{1};
    mutable bool isWorldStale = true;
    bool isActive = true;
    bool isShown = true;
    bool isKept = false;
};
