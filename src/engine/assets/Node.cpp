/*
 * Gives checked access to one value of a parsed asset file, and the edits for code that writes
 * documents. Scalars stay text until an accessor parses them, so the form asked for decides what
 * is valid. A mismatch goes through FailExpecting to Fail, which throws with the node's own
 * location, so callers need no checks of their own. Maps are vectors searched from the front, and
 * keep their entries in the order they were added.
 */
#include "engine/assets/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Korvane {
namespace {

template <class Number>
bool Parse(const std::string& text, Number& value) {
    // The whole text must be consumed: "12abc" parses as 12 but stops at "a", so it is refused.
    // Empty text and values out of range fail through the error code.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

AssetError::AssetError(const SourceLocation& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file ? *where.file : "?", where.line, problem)) {}

Node::Node(Kind nodeKind, SourceLocation location, std::string scalar)
    : kind(nodeKind), where(std::move(location)), text(std::move(scalar)) {}

const std::string& Node::Text() const {
    if (!IsScalar()) FailExpecting("a text");
    return text;
}

bool Node::Boolean() const {
    // Only these two spellings count, so "yes", "True" and "1" are refused.
    if (text != "true" && text != "false") FailExpecting("true or false");
    return text == "true";
}

int Node::Integer() const {
    int value = 0;
    if (!Parse(text, value)) FailExpecting("a whole number");
    return value;
}

float Node::Number() const {
    float value = 0;
    // std::from_chars accepts "inf" and "nan", so the finite check is what keeps them out.
    if (!Parse(text, value) || !std::isfinite(value)) FailExpecting("a number");
    return value;
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsNull()) FailExpecting("a list");
    return items;
}

const std::vector<Node::Entry>& Node::Entries() const {
    if (!IsMap() && !IsNull()) FailExpecting("a map");
    return entries;
}

const Node* Node::Find(std::string_view key) const {
    // Entries() makes this throw on a scalar or a list, while an empty value just finds nothing.
    // The pointer leads into the vector, so a later Set or Erase on this node can invalidate it.
    for (const Entry& entry : Entries()) {
        if (entry.key.text == key) return &entry.value;
    }
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (!value) Fail(fmt::format("expected an entry \"{}\"", key));
    return *value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.text) != keys.end()) continue;
        // Fails at the key's own line, not at the start of the map.
        entry.key.FailExpecting(fmt::format("one of {}", fmt::join(keys, ", ")));
    }
}

void Node::Fail(std::string_view problem) const {
    throw AssetError(where, problem);
}

void Node::FailExpecting(std::string_view what) const {
    const std::string found = IsScalar() ? fmt::format("\"{}\"", text)
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

Node& Node::Append(Node item) {
    // An empty node becomes a list here, so a list can be built from a default Node. The returned
    // reference may dangle after the next Append.
    kind = Kind::List;
    return items.emplace_back(std::move(item));
}

Node& Node::Set(std::string_view key, Node value) {
    kind = Kind::Map;
    for (Entry& entry : entries) {
        if (entry.key.text == key) return entry.value = std::move(value);
    }
    // The new key borrows the value's location. The value is moved from only inside emplace_back,
    // after that location has been copied.
    return entries.emplace_back(Node(Kind::Scalar, value.where, std::string(key)), std::move(value)).value;
}

void Node::Erase(std::string_view key) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.key.text == key; });
}

}  // namespace Korvane
