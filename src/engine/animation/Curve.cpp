/*
 * Splits a written key such as "0.25 OutBack" into a time and an ease, and refuses a negative
 * time.
 */
#include "engine/animation/Curve.h"

namespace Korvane {

KeyTiming KeyTiming::Parse(const Node& key, Ease usualEase) {
    const std::string& text = key.Text();
    const std::size_t space = text.find(' ');
    // Without a space, `substr` takes the whole text and the usual ease stays.
    KeyTiming timing{Node(Node::Kind::Scalar, key.Where(), text.substr(0, space)).Number(), usualEase};
    if (timing.time < 0) key.FailExpecting("a time that is not negative");
    if (space != std::string::npos) {
        const Node easeName(Node::Kind::Scalar, key.Where(), text.substr(text.rfind(' ') + 1));
        timing.ease = static_cast<Ease>(Detail::ReadEnumerator(easeName, EnumNames<Ease>));
    }
    return timing;
}

}  // namespace Korvane
