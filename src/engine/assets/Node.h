#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

struct SourceLocation {
    std::shared_ptr<const std::string> file;  ///< Relative to the assets folder.
    int line = 0;
};

/// A fault in an asset file. Its text begins with "file:line: ".
class AssetError : public std::runtime_error {
public:
    AssetError(const SourceLocation& where, std::string_view problem);
};

/// Thrown by `Object::OnLoaded` to refuse authored values; the loader turns it into an `AssetError`.
class InvalidData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in an asset file. Asking it for something that it is not throws an `AssetError` at its line.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    Node() = default;
    Node(Kind nodeKind, SourceLocation location, std::string scalar = {});

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    const SourceLocation& Where() const { return where; }

    const std::string& Text() const;
    bool Boolean() const;
    int Integer() const;
    /// Always finite.
    float Number() const;
    /// An empty value counts as an empty list, or an empty map.
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;

    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;
    /// Refuses a map that has any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected <what>, found <this value>".
    [[noreturn]] void FailExpecting(std::string_view what) const;

    // For code that writes documents.
    Node& Append(Node item);
    /// Replaces the value where the key exists. Returns the stored value.
    Node& Set(std::string_view key, Node value);
    void Erase(std::string_view key);

private:
    friend class YamlBuilder;

    Kind kind = Kind::Null;
    SourceLocation where;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

struct Node::Entry {
    Node key;
    Node value;
};

/// The documents of one YAML file, in order.
std::vector<Node> ParseYaml(const std::string& fileName, const std::string& text);

}  // namespace Korvane
