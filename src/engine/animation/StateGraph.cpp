/*
 * Builds a StateGraph from its data, with states and parameters referred to by index, so testing a
 * transition takes no name lookup. Load serves all graphs from one cache, and Parse calls it for
 * the graph that this one extends. ParseTransitions resolves names against what the graph holds at
 * that moment, so Parse enters parameters first, then the state names, then the contents of the
 * states. Errors leave through Value::Fail, which the code counts on not to return.
 */
#include "engine/animation/StateMachine.h"
#include "engine/core/ResourceCache.h"

namespace {

// A name that is not found gives the list's size, which callers test for.
template <class Named>
size_t IndexOfName(const std::vector<Named>& inList, std::string_view inName) {
    return size_t(
        std::find_if(inList.begin(), inList.end(), [&](const Named& inItem) { return inItem.name == inName; }) -
        inList.begin());
}

// Use the reference at once, as it lasts only until the list grows. An entry found keeps its
// index, on which stored transitions rely.
template <class Named>
Named& FindOrAdd(std::vector<Named>& ioList, const std::string& inName) {
    const size_t index = IndexOfName(ioList, inName);
    if (index == ioList.size()) ioList.push_back({.name = inName});
    return ioList[index];
}

// A bare name holds when the parameter is not 0, and '!name' when it is. Otherwise the first sign
// splits the text: 'speed>0.5' gives the parameter 'speed', Test::Greater and 0.5.
StateGraph::Condition ParseCondition(const StateGraph& inGraph, std::string_view inText, const Value& inSource) {
    using Test = StateGraph::Condition::Test;
    StateGraph::Condition condition{0, Test::NotEqual, 0};
    if (inText.starts_with('!')) {
        condition.test = Test::Equal;
        inText.remove_prefix(1);
    } else if (const size_t sign = inText.find_first_of("=<>"); sign != inText.npos) {
        const auto operand = Text::ToFloat(inText.substr(sign + 1));
        if (!operand) inSource.Fail(fmt::format("'{}' compares with no number", inText));
        condition.test = inText[sign] == '=' ? Test::Equal : inText[sign] == '<' ? Test::Less : Test::Greater;
        condition.operand = *operand;
        inText = inText.substr(0, sign);
    }
    condition.parameter = IndexOfName(inGraph.parameters, inText);
    if (condition.parameter == inGraph.parameters.size()) inSource.Fail(fmt::format("unknown parameter '{}'", inText));
    return condition;
}

// 'Run if grounded speed>0.5' gives the target Run with two conditions, which must both hold;
// plain 'Run' has none and so always holds.
std::vector<StateGraph::Transition> ParseTransitions(const StateGraph& inGraph, const Value& inList) {
    std::vector<StateGraph::Transition> transitions;
    for (const Value& item : inList.AsList()) {
        const std::vector<std::string_view> words = Text::Words(item.AsText());
        if (words.empty() || (words.size() > 1 && words[1] != "if")) item.Fail("expected 'STATE if CONDITIONS'");
        StateGraph::Transition transition{IndexOfName(inGraph.states, words[0]), {}};
        if (transition.target == inGraph.states.size()) item.Fail(fmt::format("unknown state '{}'", words[0]));
        for (size_t i = 2; i < words.size(); ++i)
            transition.conditions.push_back(ParseCondition(inGraph, words[i], item));
        transitions.push_back(std::move(transition));
    }
    return transitions;
}

// StateMachine::SetGraph looks up and casts these kinds unchecked, so a wrong one has to be
// stopped here. The instance made to test the type is deleted straight away.
void CheckBehaviours(const Value& inBehaviours) {
    for (const Value& item : inBehaviours.AsMap()) {
        const ComponentKind* kind = ComponentKind::Find(item.key);
        if (!kind || !kind->make || !dynamic_cast<StateBehaviour*>(std::unique_ptr<Component>(kind->make()).get()))
            item.Fail("unknown behaviour '" + item.key + "'");
        item.AsMap();
    }
}

struct GraphFile {
    std::string use;
    Value parameters, states, any;

    FIELDS(use, parameters, states, any)
};

struct StateFile {
    Value with, to;

    FIELDS(with, to)
};

}  // namespace

const StateGraph* StateGraph::Load(std::string_view inPath) {
    static ResourceCache<StateGraph> cache(".yaml");
    return cache.Load(inPath);
}

StateGraph StateGraph::Parse(const Value& inValue, std::string inName) {
    const auto file = ValueAs<GraphFile>(inValue);
    StateGraph graph;
    if (!file.use.empty()) {
        const StateGraph* base = Load(file.use);
        if (!base) inValue.Find("use")->Fail("the graph '" + file.use + "' is missing, broken or uses itself");
        graph = *base;
    }
    graph.name = std::move(inName);

    for (const Value& item : file.parameters.AsMap()) ReadValue(item, FindOrAdd(graph.parameters, item.key).type);
    for (const Value& item : file.states.AsMap()) FindOrAdd(graph.states, item.key);
    for (const Value& item : file.states.AsMap()) {
        const auto state = ValueAs<StateFile>(item);
        CheckBehaviours(state.with);
        // A state that the base has too is replaced whole but stays in its place. New ones go to
        // the end, so the base's first state remains the start.
        FindOrAdd(graph.states, item.key) = {item.key, state.with, ParseTransitions(graph, state.to)};
    }
    // The base's own any-state transitions stay in front and are tried first.
    for (Transition& transition : ParseTransitions(graph, file.any))
        graph.fromAnyState.push_back(std::move(transition));
    if (graph.states.empty()) inValue.Fail("a graph needs a state");
    return graph;
}
