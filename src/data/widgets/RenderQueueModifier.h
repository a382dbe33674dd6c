#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class MeshRenderer;
class Widget;

/// Keeps the meshes below its object drawn just in front of a widget, or just behind it.
class RenderQueueModifier final : public Component {
public:
    enum class RenderType { FRONT, BACK };
    BOOST_DESCRIBE_NESTED_ENUM(RenderType, FRONT, BACK)

    void OnFirstFrame() override;
    void OnFixedStep() override;
    /// Gathers the meshes anew.
    void Init();

private:
    Routine Cor_Gather();

    Ref<Widget> m_target;
    RenderType m_type = RenderType::FRONT;
    std::vector<Ref<MeshRenderer>> _renderers;
    int _lastQueue = 0;

    COMPONENT(RenderQueueModifier, Component, m_target, m_type)
};
