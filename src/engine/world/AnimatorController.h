#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tov {

struct Sprite;

/// The shared description of a frame animation: named states of sprite frames, the transitions
/// between them on integer parameters, and the events called at frames. Read from
/// `assets/animations/*.json` (see docs/content-formats.md, "Frame animations").
class AnimatorController {
public:
    using PictureLookup = std::function<const Sprite*(std::string_view)>;

    /// A method to call when a frame is reached, with an optional integer.
    struct Event {
        int frame = 0;
        std::string call;
        bool hasArgument = false;
        int argument = 0;
    };
    struct State {
        std::string name;
        std::vector<const Sprite*> frames;
        float fps = 0;
        bool loop = true;
        std::vector<Event> events;  ///< in frame order
    };
    /// Moves to `to` when the parameter compares with the value; `from` -1 means from any state.
    struct Transition {
        enum class Test { Equals, NotEquals, Greater, Less };
        int from = -1;
        int to = 0;
        std::string parameter;
        Test test = Test::Equals;
        int value = 0;

        bool Holds(int parameterValue) const;
    };

    /// Reads the JSON text; on any fault logs an error naming `file` and gives null.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& file,
                                                           const PictureLookup& pictures);

    const std::string& file() const { return fileName; }
    const std::vector<State>& states() const { return stateList; }
    const std::vector<Transition>& transitions() const { return transitionList; }
    int startState() const { return start; }
    /// The index of a state, or -1.
    int Find(std::string_view name) const;

private:
    std::string fileName;
    std::vector<State> stateList;
    std::vector<Transition> transitionList;
    int start = 0;
};

}  // namespace tov
