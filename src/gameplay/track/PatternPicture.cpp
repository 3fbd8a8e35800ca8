/*
 * Turns the drawn rows of a piece into a template: a `Pattern` with its length and entrance masks,
 * and a child cell for each character. The constructor reads the legend, the piece's own symbols
 * and then the rows, which it widens by their margins; `ToTemplate` looks the characters up and
 * builds the nodes. Scenery is drawn from a generator seeded with the piece's id, so the order in
 * which cells are built affects the result.
 */
#include "gameplay/track/PatternPicture.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/core/Random.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/track/Legend.h"

namespace Korvane::Runvale {
namespace {

/// An entrance mask must stay positive.
constexpr int WidestPiece = 31;

float AuthoredTileSize(const Documents& documents) {
    const auto settings = std::ranges::find(documents.All(), "GameSettings", &Document::kind);
    const Node* tileSize = settings == documents.All().end() ? nullptr : settings->body.Find("tileSize");
    return tileSize ? tileSize->Number() : GameSettings().tileSize;
}

/// Gives each piece scenery of its own that never changes.
std::uint64_t SeedOf(std::string_view id) {
    std::uint64_t seed = 0;
    // The text "ab" gives 97 * 31 + 98 = 3105. Long ids wrap around, which is well defined for an
    // unsigned type, and the cast keeps bytes above 127 from counting as negative.
    for (const char character : id) seed = seed * 31 + static_cast<unsigned char>(character);
    return seed;
}

// Keeps a reference to the piece's `rows` node, so it must not outlive the document.
class Picture {
public:
    Picture(const Document& piece, const Documents& documents)
        : text(piece.body.At("rows")),
          legend(piece.body.At("legend"), documents),
          tileSize(AuthoredTileSize(documents)),
          scatter(SeedOf(piece.id)) {
        piece.body.AllowOnly({"legend", "symbols", "rows"});
        // Must come before the rows are read, because `Margin` already looks up symbols.
        if (const Node* own = piece.body.Find("symbols")) legend.AddSymbols(*own);
        // Columns 0 to 30 fill the bits below the sign of an `int`; one more could make the mask
        // negative, and `CanFollow` tests for more than zero.
        if (legend.width < 1 || legend.width > WidestPiece) text.Fail("the legend needs a width from 1 to 31");

        std::istringstream lines(text.Text());
        for (std::string line; std::getline(lines, line);) {
            // `Length()` is the number of rows accepted so far and thus the index of this one.
            // Since the width is at least 1, a line that passes has a front and a back.
            if (std::ssize(line) != legend.width) FailAt(Length(), fmt::format("expected {} characters", legend.width));
            rows.push_back(Margin(legend.leftMargin, line.front(), Left) + line +
                           Margin(legend.rightMargin, line.back(), Right));
        }
        if (rows.empty()) text.FailExpecting("at least one row");
    }

    Node ToTemplate() {
        Node piece = Empty();
        Node& pattern = Entry(Entry(piece, "components"), "Pattern");
        pattern.Set("length", Scalar(Length()));
        pattern.Set("entrancesTop", Scalar(Entrances(0)));
        pattern.Set("entrancesBottom", Scalar(Entrances(Length() - 1)));

        Node& cells = Entry(piece, "children");
        for (int row = 0; row < Length(); ++row) {
            for (int column = 0; column < std::ssize(rows[row]); ++column) {
                cells.Set(CellName(row, column), Cell(row, column));
            }
        }
        return piece;
    }

private:
    enum Side { Left, Right };

    static std::string CellName(int row, int column) { return fmt::format("{},{}", row, column); }

    int Length() const { return static_cast<int>(rows.size()); }
    int FirstColumn() const { return static_cast<int>(legend.leftMargin.size()); }

    [[noreturn]] void FailAt(int row, std::string_view problem) const {
        throw AssetError({text.Where().file, text.Where().line + 1 + row}, problem);
    }

    Legend::Symbol SymbolAt(int row, int column) const {
        const std::optional<Legend::Symbol> symbol = legend.Find(rows[row][column]);
        if (!symbol) FailAt(row, fmt::format("the legend has no symbol '{}'", rows[row][column]));
        return *symbol;
    }

    /// The symbol at the end of a row may carry on outwards, as a river does.
    std::string Margin(const std::string& usual, char outermost, Side side) const {
        const std::optional<Legend::Symbol> symbol = legend.Find(outermost);
        // An unknown character is let through here; `SymbolAt` reports it with its row when the
        // template is built.
        if (!symbol || !symbol->margins) return usual;
        if (symbol->margins->Text().size() != 2) symbol->margins->FailExpecting("a left and a right character");
        // The width stays the usual one, so `FirstColumn` holds for every row. With margins "ab"
        // and a usual width of 3, the left side gets "aaa" and the right side "bbb".
        return std::string(usual.size(), symbol->margins->Text()[side]);
    }

    int Entrances(int row) const {
        int mask = 0;
        // Bit 0 is the leftmost drawn column, and margins are left out. Where only '.' is open,
        // "#..#" gives 2 + 4 = 6.
        for (int column = 0; column < legend.width; ++column)
            mask |= SymbolAt(row, FirstColumn() + column).open << column;
        return mask;
    }

    Node Cell(int row, int column) {
        const Legend::Symbol symbol = SymbolAt(row, column);
        // Works on a copy, so the additions below do not reach the legend's node, which other
        // cells share.
        Node cell = !symbol.cell || symbol.cell->IsNull() ? Empty() : *symbol.cell;
        cell.Set("position", Position(row, column));

        Node& grid = Entry(Entry(cell, "components"), "PatternGrid");
        // Neighbours differ by one in row + column, so a list of two choices makes a checkerboard.
        if (symbol.tile) grid.Set("tilePrefab", OneOf(*symbol.tile, row + column));
        if (symbol.prop) grid.Set("propPrefab", Scatter(*symbol.prop, column));
        if (symbol.switches) {
            Entry(Entry(cell, "components"), "ButtonTile")
                .Set("switchConnectedTiles", CellsOf(symbol.switches->Text()));
        }
        return cell;
    }

    /// The picture shows the piece as the player sees it, so its left is +x and its top is -z. A piece of even length
    /// is placed half a tile further on than its middle, and its cells make up for that.
    Node Position(int row, int column) const {
        // A width of 5 puts the drawn columns at 2 down to -2, with margins beyond them. A length
        // of 7 puts the rows at -3 to 3, and a length of 6 at -2 to 3.
        const int across = (legend.width - 1) / 2 - (column - FirstColumn());
        const int along = row - (Length() - 1) / 2;
        Node position = Empty();
        for (const int tiles : {across, 0, along}) position.Append(Scalar(static_cast<float>(tiles) * tileSize));
        return position;
    }

    Node CellsOf(std::string_view characters) const {
        Node paths = Empty();
        for (int row = 0; row < Length(); ++row) {
            for (int column = 0; column < std::ssize(rows[row]); ++column) {
                // Margin cells match too, and names count them: after a left margin of 2, the
                // first drawn cell of row 0 is "/0,2".
                if (characters.find(rows[row][column]) == std::string_view::npos) continue;
                paths.Append(Scalar("/" + CellName(row, column)));
            }
        }
        return paths;
    }

    /// A list cannot hold nothing, so an empty text stands for that.
    Node OneOf(const Node& choices, int number) const {
        if (!choices.IsList()) return choices;
        if (choices.Items().empty()) choices.FailExpecting("at least one choice");
        // Numbers past the end start over: with 3 choices, number 4 picks the second.
        const Node& choice = choices.Items()[number % choices.Items().size()];
        return choice.Text().empty() ? Empty() : choice;
    }

    /// One at random, but not the entry that the column had last: two windmills in a row would look stamped.
    Node Scatter(const Node& choices, int column) {
        // Shorter lists have no other entry to move on to, and `count - 1` would be zero in the
        // remainder below.
        if (!choices.IsList() || choices.Items().size() < 2) return OneOf(choices, 0);
        const int count = static_cast<int>(choices.Items().size());
        // The starting value is drawn even where the column already has one, so each call that
        // gets here takes two numbers from the generator. Skipping one would change the scenery
        // that follows.
        int& choice = lastChoices.try_emplace(column, scatter.Integer(0, INT_MAX) % count).first->second;
        // The step is from 1 to `count - 1`, so it cannot lead back to the same entry. With 3
        // choices and 2 as the last, a step of 1 gives 0 and a step of 2 gives 1.
        choice = (choice + 1 + scatter.Integer(0, INT_MAX) % (count - 1)) % count;
        return OneOf(choices, choice);
    }

    // Nodes made here carry the place of `rows`, so an error about them points to the picture.
    Node Empty() const { return {Node::Kind::Null, text.Where()}; }
    Node Scalar(const auto& value) const { return {Node::Kind::Scalar, text.Where(), fmt::format("{}", value)}; }

    /// The value under `key`, added empty where there is none.
    Node& Entry(Node& map, std::string_view key) const {
        const Node* existing = map.Find(key);
        // `Find` gives a const node, so the value is set again to get a reference that the caller
        // can change.
        return map.Set(key, existing ? *existing : Empty());
    }

    const Node& text;
    Legend legend;
    float tileSize;
    Random scatter;
    std::map<int, int> lastChoices;  ///< By column.
    std::vector<std::string> rows;   ///< Far edge first, with their margins.
};

}  // namespace

Node ExpandPatternPicture(const Document& piece, const Documents& documents) {
    return Picture(piece, documents).ToTemplate();
}

}  // namespace Korvane::Runvale
