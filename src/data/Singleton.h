#pragma once

#include <boost/core/demangle.hpp>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/World.h"

/// Base of the scene-wide managers. It never keeps its object across scenes: a manager that needs that asks for it.
template <class T>
class Singleton : public Component {
public:
    /// The known live one, else the one that the scene holds, else a new one.
    static T& Instance() {
        if (!instance) instance = World::Find<T>();
        if (!instance) instance = &SceneObject::Create(boost::core::demangle(typeid(T).name())).Add<T>();
        return *instance;
    }

    /// Neither searches nor creates.
    static bool IsInit() { return instance.Get(); }

private:
    static inline Ref<T> instance;
};
