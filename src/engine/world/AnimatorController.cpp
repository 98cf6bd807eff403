/*
 * Turns the JSON text of a frame animation into a checked, read-only controller, finds states by
 * name and decides whether a transition's test holds. Parse reads the states first, then the start
 * state and the transitions, because those name states and are stored as indices into the finished
 * list. The helpers throw ReadError for faults in the content, and the JSON library throws its own
 * exceptions. Parse catches both, logs them with the file name and returns null, so a caller gets
 * a whole controller or none.
 */
#include "engine/world/AnimatorController.h"
#include <algorithm>
#include <nlohmann/json.hpp>
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace tov {

using Json = nlohmann::ordered_json;

namespace {

struct ReadError {
    std::string what;
};

[[noreturn]] void Fail(std::string what) { throw ReadError{std::move(what)}; }

// A missing key gives the fallback, but a key whose value cannot be converted fails the whole
// read, so a mistyped setting is never quietly replaced by its default.
template <class T>
T Value(const Json& j, const char* key, T fallback)
{
    const auto it = j.find(key);
    if (it == j.end())
        return fallback;
    try {
        return it->get<T>();
    } catch (const Json::exception&) {
        Fail(fmt::format("\"{}\" has the wrong kind of value", key));
    }
}

// Counts the test keys present, so that none and several are both refused: a transition with
// "greater" and "less" counts two and fails.
AnimatorController::Transition::Test TestOf(const Json& t)
{
    using Test = AnimatorController::Transition::Test;
    static constexpr std::pair<const char*, Test> kTests[] = {
        {"equals", Test::Equals},
        {"notEquals", Test::NotEquals},
        {"greater", Test::Greater},
        {"less", Test::Less}};
    int found = 0;
    Test test = Test::Equals;
    for (const auto& [key, kind] : kTests)
        if (t.contains(key)) {
            ++found;
            test = kind;
        }
    if (found != 1)
        Fail("a transition needs one of \"equals\", \"notEquals\", \"greater\" or \"less\"");
    return test;
}

// The inverse of TestOf. Both must use the same key names, because Parse reads the number to
// compare with under the key given here.
const char* KeyOf(AnimatorController::Transition::Test test)
{
    using Test = AnimatorController::Transition::Test;
    switch (test) {
    case Test::Equals:
        return "equals";
    case Test::NotEquals:
        return "notEquals";
    case Test::Greater:
        return "greater";
    case Test::Less:
        return "less";
    }
    return "equals";
}

}  // namespace

// The parameter stands on the left: Greater with a value of 3 holds for 4 but not for 3.
bool AnimatorController::Transition::Holds(int v) const
{
    switch (test) {
    case Test::Equals:
        return v == value;
    case Test::NotEquals:
        return v != value;
    case Test::Greater:
        return v > value;
    case Test::Less:
        return v < value;
    }
    return false;
}

int AnimatorController::Find(std::string_view name) const
{
    for (size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i].name == name)
            return int(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json,
                                                                    const std::string& file,
                                                                    const PictureLookup& pictures)
{
    auto out = std::make_shared<AnimatorController>();
    out->fileName = file;
    try {
        auto read = ReadJson<Json>(json);
        if (!read)
            Fail("the file " + read.error);
        const Json& root = *read.value;
        const Json& states = root.at("states");
        if (!states.is_object() || states.empty())
            Fail("\"states\" must name at least one state");
        for (const auto& [name, s] : states.items()) {
            State state;
            state.name = name;
            for (const Json& f : s.at("frames")) {
                const std::string picture = f.get<std::string>();
                // The controller keeps plain pointers and does not own the sprites. Without a
                // lookup the frames are null, but their number still serves the event check below.
                state.frames.push_back(pictures ? pictures(picture) : nullptr);
            }
            state.fps = Value(s, "fps", 0.f);
            state.loop = Value(s, "loop", true);
            // A missing fps was read as 0, so it is refused here along with negative ones.
            if (state.frames.empty() || !(state.fps > 0))
                Fail(fmt::format("state \"{}\" needs frames and an fps above zero", name));
            for (const Json& e : Value(s, "events", Json::array())) {
                Event event{Value(e, "frame", 0), Value(e, "call", std::string()), e.contains("int"),
                            Value(e, "int", 0)};
                // Frames count from 0, so a state of 4 frames takes events at 0 to 3. The negative
                // test comes before the cast, which would turn -1 into a huge number.
                if (event.call.empty() || event.frame < 0 || size_t(event.frame) >= state.frames.size())
                    Fail(fmt::format("state \"{}\": an event needs a method and a frame it has", name));
                // Kept in frame order; events of one frame stay in the order the file gives them.
                const auto at = std::upper_bound(state.events.begin(), state.events.end(), event.frame,
                                                 [](int frame, const Event& e) { return frame < e.frame; });
                state.events.insert(at, std::move(event));
            }
            out->stateList.push_back(std::move(state));
        }
        const auto stateIndex = [&](const std::string& name) {
            const int i = out->Find(name);
            if (i < 0)
                Fail(fmt::format("no state \"{}\"", name));
            return i;
        };
        // The ordered JSON type keeps the file's order, so without a "start" key the state written
        // first is the start.
        out->start = stateIndex(Value(root, "start", out->stateList.front().name));
        for (const Json& t : Value(root, "transitions", Json::array())) {
            Transition tr;
            const std::string from = Value(t, "from", std::string("any"));
            tr.from = from == "any" ? -1 : stateIndex(from);
            tr.to = stateIndex(t.at("to").get<std::string>());
            tr.parameter = t.at("when").get<std::string>();
            tr.test = TestOf(t);
            tr.value = t.at(KeyOf(tr.test)).get<int>();
            out->transitionList.push_back(std::move(tr));
        }
    } catch (const ReadError& e) {
        Log::Error("{}: {}", file, e.what);
        return nullptr;
    } catch (const Json::exception& e) {
        // Required keys that are absent, such as "frames", "to" or "when", end up here, since at()
        // throws the library's own exception.
        Log::Error("{}: {}", file, e.what());
        return nullptr;
    }
    return out;
}

}  // namespace tov
