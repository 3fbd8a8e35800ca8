/*
 * Turns YAML text into one tree of nodes for each document that is not empty. ParseYaml hands the
 * text to the parser, which calls YamlBuilder back for each event: a list or map goes onto the
 * stack `open` when it starts and comes off when it ends. Finished values pass through Add, which
 * puts them into the innermost open collection, or into `documents` when none is open. Errors from
 * the parser leave as AssetError with file and line, like the builder's own.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/assets/Node.h"

namespace Korvane {

/// Builds our own nodes straight from the parser's events, which is much faster than going through its tree.
class YamlBuilder final : public YAML::EventHandler {
public:
    explicit YamlBuilder(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    SourceLocation At(const YAML::Mark& mark) const { return {file, std::max(mark.line, 0) + 1}; }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // The parser does not get past some stray characters, and reports empty documents there for ever.
        if (std::exchange(documentStart, mark.pos) == mark.pos) throw AssetError(At(mark), "unexpected character");
        // An anchor can be used only within its own document.
        anchors.clear();
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add({Node::Kind::Null, At(mark)}, anchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add({Node::Kind::Scalar, At(mark), text}, anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A list or map gets its anchor in Close, so an alias inside it finds nothing here yet.
        if (!anchors.contains(anchor)) throw AssetError(At(mark), "a value cannot contain itself");
        Add(anchors.at(anchor), YAML::NullAnchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Node(Node::Kind::List, At(mark)), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Node(Node::Kind::Map, At(mark)), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    std::vector<Node> documents;

private:
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // Set while a map has received a key but not yet its value.
        std::optional<Node> key;
    };

    void Close() {
        // Taken off the stack before Add runs, so that Add sees the enclosing collection on top
        // and not this one.
        Open closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        // The copy for later aliases must be made before the node is moved away below.
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            if (!node.IsNull()) documents.push_back(std::move(node));
            return;
        }
        Open& outer = open.back();
        if (outer.node.IsList()) {
            outer.node.Append(std::move(node));
        } else if (!outer.key) {
            // Keys and values of a map arrive in turn; with no key waiting, this node is the next
            // key.
            if (outer.node.Find(node.Text())) node.Fail(fmt::format("\"{}\" appears twice", node.Text()));
            outer.key = std::move(node);
        } else {
            // The parser places an empty value at whatever follows it.
            if (node.IsNull()) node.where = outer.key->where;
            outer.node.entries.push_back({std::move(*outer.key), std::move(node)});
            outer.key.reset();
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Node> anchors;
    int documentStart = -1;
};

std::vector<Node> ParseYaml(const std::string& fileName, const std::string& text) {
    YamlBuilder builder(fileName);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) continue;
    } catch (const YAML::Exception& error) {
        throw AssetError(builder.At(error.mark), error.msg);
    }
    // A member is not moved by a plain return, so without the move every node would be copied.
    return std::move(builder.documents);
}

}  // namespace Korvane
