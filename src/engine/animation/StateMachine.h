#pragma once

#include "engine/scene/LiveList.h"

class StateMachine;

/// Logic on a state of a graph. It is a component, so it has fields and is registered like one: the machine puts a
/// disabled one on its own object for each use in the graph.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(StateMachine& /*inMachine*/) {}
    /// Every frame but the one of entry.
    virtual void OnStateUpdate(StateMachine& /*inMachine*/) {}
    virtual void OnStateExit(StateMachine& /*inMachine*/) {}

    COMPONENT(StateBehaviour, Component)
};

/// States, their behaviours and the transitions between them (docs/formats.md).
struct StateGraph {
    enum class ParameterType { Bool, Float, Int, Trigger };
    BOOST_DESCRIBE_NESTED_ENUM(ParameterType, Bool, Float, Int, Trigger)

    struct Parameter {
        std::string name;
        ParameterType type;
    };
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        size_t parameter;
        Test test;
        float operand;
    };
    struct Transition {
        size_t target;
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        Value behaviours;
        std::vector<Transition> transitions;
    };

    /// Null, silently, when there is no such resource; null with a logged error when it is broken.
    static const StateGraph* Load(std::string_view inPath);
    /// Throws DataError.
    static StateGraph Parse(const Value& inValue, std::string inName);

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;  // the first is where the machine starts
    std::vector<Transition> fromAnyState;
};

/// Runs a graph: each frame it takes a requested jump, or else the first transition whose conditions hold, or else
/// updates the state. Disabled, it stands still; hidden, it forgets its state and parameters.
class StateMachine final : public Component {
public:
    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;

    /// Starts over with new behaviours, unless it is the graph that is installed already.
    void SetGraph(const StateGraph* inGraph);
    const StateGraph* Graph() const { return graph; }
    /// Back to before the first state, with cleared parameters; no behaviour hears of it.
    void Rewind();
    /// Jumps there in this frame's step, or the next if that is past; a jump to the current state enters it anew.
    void Play(std::string_view inState);
    bool HasState(std::string_view inState) const;
    /// Empty before the first step.
    std::string_view StateName() const;
    /// Where a jump asked for and not yet taken leads; empty when none is pending.
    std::string_view RequestedName() const;

    // A parameter that the graph lacks is passed over and reads as 0.
    void SetBool(std::string_view inName, bool inValue) { SetFloat(inName, inValue); }
    void SetInt(std::string_view inName, int inValue) { SetFloat(inName, float(inValue)); }
    void SetFloat(std::string_view inName, float inValue);
    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view inName) { SetFloat(inName, 1); }
    void ResetTrigger(std::string_view inName) { SetFloat(inName, 0); }
    bool GetBool(std::string_view inName) const { return GetFloat(inName) != 0; }
    int GetInt(std::string_view inName) const { return int(GetFloat(inName)); }
    float GetFloat(std::string_view inName) const;

    template <class T>
    std::vector<T*> Behaviours() const {
        std::vector<T*> all;
        for (const auto& ofState : behaviours)
            for (StateBehaviour* behaviour : ofState)
                if (T* found = dynamic_cast<T*>(behaviour)) all.push_back(found);
        return all;
    }

private:
    void Step();
    std::optional<size_t> TakeTransition(const std::vector<StateGraph::Transition>& inTransitions);
    void Notify(size_t inState, void (StateBehaviour::*inCallback)(StateMachine&));

    const StateGraph* graph = nullptr;
    std::vector<std::vector<Ref<StateBehaviour>>> behaviours;  // by state
    std::vector<float> values;                                 // by parameter
    std::optional<size_t> current;
    std::optional<size_t> requested;

    COMPONENT(StateMachine, Component)
};
