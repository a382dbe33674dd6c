/*
 * Gathers the meshes below the object, then on fixed steps copies the widget's queue, shifted by
 * one, to their materials.
 */
#include "data/widgets/RenderQueueModifier.h"

#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(RenderQueueModifier)

namespace {

constexpr int MostGatherRetries = 30;

}  // namespace

void RenderQueueModifier::OnFirstFrame() {
    StartRoutine(&RenderQueueModifier::Cor_Gather);
}

void RenderQueueModifier::OnFixedStep() {
    if (!m_target || m_target->RenderQueue() == 0 || _renderers.empty()) return;
    // With the widget at 3000, FRONT gives 3001 and BACK 2999.
    const int queue = m_target->RenderQueue() + (m_type == RenderType::FRONT ? 1 : -1);
    if (queue == _lastQueue) return;
    _lastQueue = queue;
    for (const Ref<MeshRenderer>& renderer : _renderers)
        if (renderer) renderer->material.renderQueue = queue;
}

void RenderQueueModifier::Init() {
    const auto renderers = Object().GetAllInChildren<MeshRenderer>();
    _renderers.assign(renderers.begin(), renderers.end());
    // Makes the next fixed step write the queue again, for the newly found meshes.
    _lastQueue = 0;
}

Routine RenderQueueModifier::Cor_Gather() {
    Init();
    // Meshes may appear later, so an empty result is retried on up to 30 further frames.
    for (int retry = 0; retry < MostGatherRetries && _renderers.empty(); ++retry) {
        co_await NextFrame();
        Init();
    }
}
