// Draws models and templates side by side into a PNG, for whoever is working on them.

#include <fmt/core.h>

#include <set>

#include "Studio.h"
#include "app/Application.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Model.h"
#include "engine/scene/World.h"
#include "platform/graphics/Display.h"

namespace Korvane::Preview {

namespace {

// Models and templates share one set, so an id that names both comes out once, and the ids come
// out sorted. A template counts only if a Drawable is found in it, inactive parts included.
std::set<std::string> IdsBeginningWith(const std::string& prefix) {
    std::set<std::string> ids;
    for (const Model* model : Assets().All<Model>()) ids.insert(model->Id());
    for (const auto& [id, original] : Assets().Templates()) {
        if (original->FindInChildren<Drawable>(Search::IncludeInactive)) ids.insert(id);
    }
    std::erase_if(ids, [&](const std::string& id) { return !id.starts_with(prefix); });
    if (ids.empty()) throw std::runtime_error(fmt::format("nothing begins with \"{}\"", prefix));
    return ids;
}

// A plain id passes through unchecked, and Studio::Show throws if nothing has that name. An id
// reached through two patterns is kept twice and drawn twice.
std::vector<std::string> Expand(const std::vector<std::string>& patterns) {
    std::vector<std::string> ids;
    for (const std::string& pattern : patterns) {
        std::ranges::copy(pattern.ends_with('/') ? IdsBeginningWith(pattern) : std::set{pattern},
                          std::back_inserter(ids));
    }
    return ids;
}

void Run(const Options& options) {
    Documents documents = Documents::FromFolder(options.assets);
    // Has to precede LoadAssets, because the Studio constructor looks its floor model up in
    // Assets().
    documents.Add("preview", Studio::Documents);
    World world;
    world.LoadAssets(Runvale::Application::Types(), documents);

    Display display({.size = {options.cell, options.cell}, .offscreen = true});
    WorldState<Screen>() = display.GetWindow().Size();
    Studio studio(options);

    const std::vector<std::string> ids = Expand(options.ids);
    const std::size_t moments = options.times.size();
    const std::size_t views = options.yaws.size() * moments;
    const int cells = static_cast<int>(ids.size() * views);
    const int columns = std::min(cells, options.columns);
    // Rounds the rows up: 7 cells in 5 columns make (7 + 4) / 5 = 2 rows.
    Picture sheet(columns * options.cell, (cells + columns - 1) / columns * options.cell);
    // Time changes fastest, then yaw, then id. With 2 yaws and 3 times, views is 6, and cell 8
    // shows ids[1] with yaws[0] and times[2].
    for (int cell = 0; cell < cells; ++cell) {
        const std::string& id = ids[cell / views];
        const std::string facts = studio.Show(id, options.yaws[cell % views / moments], options.times[cell % moments]);
        const auto [row, column] = std::div(cell, columns);
        display.Draw();
        // The first row gets the largest y: with two rows of 300 pixels it goes to 300, the second
        // to 0.
        sheet.Paste(display.GetWindow().Capture(), column * options.cell, sheet.height - (row + 1) * options.cell);
        fmt::print("row {}, column {}: {} ({})\n", row + 1, column + 1, id, facts);
    }
    sheet.SavePng(options.out);
}

}  // namespace

}  // namespace Korvane::Preview

int main(int count, char** arguments) {
    using namespace Korvane::Preview;
    try {
        Run(Options(std::span(arguments, count).subspan(1)));
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument&) {
        // Caught ahead of std::exception, its base, which would otherwise take it and leave the
        // usage unprinted.
        fmt::print(stderr, "{}\n", Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
