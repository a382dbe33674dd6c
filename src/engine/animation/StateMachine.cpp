/*
 * Moves each machine on by one step: Step picks the next state from a pending Play, the any-state
 * transitions or the current state's own, and Notify passes the event to that state's behaviours.
 * A handler may rewind the machine or give it another graph, so both check that the state still
 * stands before they go on. SetGraph makes one list of behaviours per state and Rewind one value
 * per parameter, in the graph's order, so the graph's indices serve for these too.
 */
#include "engine/animation/StateMachine.h"

REGISTER_COMPONENT(StateBehaviour)
REGISTER_COMPONENT(StateMachine)

namespace {

LiveList<StateMachine> stateMachines;

bool Holds(const StateGraph::Condition& inCondition, float inValue) {
    using Test = StateGraph::Condition::Test;
    switch (inCondition.test) {
        case Test::Equal: return inValue == inCondition.operand;
        case Test::NotEqual: return inValue != inCondition.operand;
        case Test::Less: return inValue < inCondition.operand;
        case Test::Greater: return inValue > inCondition.operand;
    }
    return false;
}

}  // namespace

void StateMachine::StepAll() {
    stateMachines.ForEach([](StateMachine& ioMachine) { ioMachine.Step(); });
}

void StateMachine::OnEnable() {
    stateMachines.Add(*this);
}

void StateMachine::OnDisable() {
    if (!Object().IsShown()) Rewind();
}

void StateMachine::SetGraph(const StateGraph* inGraph) {
    if (inGraph == graph) return;
    for (StateBehaviour* old : Behaviours<StateBehaviour>()) {
        old->StopAllRoutines();
        old->Remove();
    }
    behaviours.clear();
    graph = inGraph;
    // Has to follow the assignment, since it sizes the values by the new graph.
    Rewind();
    if (!graph) return;

    for (const StateGraph::State& state : graph->states) {
        behaviours.emplace_back();
        for (const Value& setting : state.behaviours.items) {
            const ComponentKind& kind = *ComponentKind::Find(setting.key);
            auto* behaviour = static_cast<StateBehaviour*>(kind.make());
            Object().Attach(behaviour);
            // Disabled and configured before Awaken, so code that runs on awakening finds the
            // fields set.
            behaviour->SetEnabled(false);
            kind.Configure(*behaviour, setting);
            SceneObject::Awaken({behaviour});
            behaviours.back().push_back(behaviour);
        }
    }
}

void StateMachine::Rewind() {
    current.reset();
    requested.reset();
    values.assign(graph ? graph->parameters.size() : 0, 0);
}

// Only records the index. A later call before the next step replaces it, and an unknown name
// leaves an earlier request pending.
void StateMachine::Play(std::string_view inState) {
    for (size_t i = 0; graph && i < graph->states.size(); ++i) {
        if (graph->states[i].name != inState) continue;
        requested = i;
        return;
    }
    Log::Warning("{} has no state '{}'", graph ? graph->name : Object().Path(), inState);
}

std::string_view StateMachine::RequestedName() const {
    return requested ? std::string_view(graph->states[*requested].name) : std::string_view();
}

bool StateMachine::HasState(std::string_view inState) const {
    return graph && std::any_of(graph->states.begin(), graph->states.end(),
                                [&](const StateGraph::State& inOwn) { return inOwn.name == inState; });
}

std::string_view StateMachine::StateName() const {
    return current ? std::string_view(graph->states[*current].name) : std::string_view();
}

void StateMachine::SetFloat(std::string_view inName, float inValue) {
    // Without a graph there are no values, so the loop does not touch the null pointer.
    for (size_t i = 0; i < values.size(); ++i)
        if (graph->parameters[i].name == inName) values[i] = inValue;
}

float StateMachine::GetFloat(std::string_view inName) const {
    for (size_t i = 0; i < values.size(); ++i)
        if (graph->parameters[i].name == inName) return values[i];
    return 0;
}

std::optional<size_t> StateMachine::TakeTransition(const std::vector<StateGraph::Transition>& inTransitions) {
    for (const auto& [target, conditions] : inTransitions) {
        // Without this, an any-state transition whose conditions go on holding would enter its
        // state anew on every step. A state's own list may lead back to itself.
        if (&inTransitions == &graph->fromAnyState && target == current) continue;
        if (!std::all_of(conditions.begin(), conditions.end(), [&](const StateGraph::Condition& inCondition) {
                return Holds(inCondition, values[inCondition.parameter]);
            }))
            continue;
        // Only the transition taken uses up its triggers. In 'Jump if jump grounded', with jump a
        // trigger, jump stays 1 while grounded is 0 and drops to 0 once both hold.
        for (const StateGraph::Condition& condition : conditions)
            if (graph->parameters[condition.parameter].type == StateGraph::ParameterType::Trigger)
                values[condition.parameter] = 0;
        return target;
    }
    return std::nullopt;
}

void StateMachine::Notify(size_t inState, void (StateBehaviour::*inCallback)(StateMachine&)) {
    // A behaviour may hide the object or install another graph, after which the rest hear nothing.
    const StateGraph* const notified = graph;
    // The checks on graph and current come first, as inState may be out of range for the lists of
    // a new graph.
    for (size_t i = 0; graph == notified && current == inState && i < behaviours[inState].size(); ++i)
        World::Guarded(*behaviours[inState][i],
                       [&](Component& inBehaviour) { (static_cast<StateBehaviour&>(inBehaviour).*inCallback)(*this); });
}

void StateMachine::Step() {
    if (!graph) return;
    // Emptied before any handler runs, so a Play called by a handler waits for the next step.
    std::optional<size_t> next = std::exchange(requested, {});
    // The first step enters state 0 unless a jump is pending. After this line an empty next means
    // that current is set, which the lines below rely on.
    if (!next && !current) next = 0;
    if (!next) next = TakeTransition(graph->fromAnyState);
    if (!next) next = TakeTransition(graph->states[*current].transitions);
    if (!next) return Notify(*current, &StateBehaviour::OnStateUpdate);

    if (current) {
        Notify(*current, &StateBehaviour::OnStateExit);
        // The exit handler has rewound the machine, perhaps by changing the graph, and next may be
        // an index into the old one.
        if (!current) return;
    }
    current = next;
    Notify(*current, &StateBehaviour::OnStateEnter);
}
