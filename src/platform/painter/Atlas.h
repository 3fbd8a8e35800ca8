#pragma once

#include <list>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/widgets/Area.h"
#include "platform/graphics/Gl.h"
#include "platform/painter/Bitmap.h"

namespace Korvane {

/// Rasterised sprites and letters, packed into few textures. Beyond its budget it drops what is no longer shown.
class Atlas {
public:
    struct SpriteKey {
        Handle sprite;
        int width, height;
        auto operator<=>(const SpriteKey&) const = default;
    };
    struct LetterKey {
        char32_t letter;
        int size;
        float widening;
        auto operator<=>(const LetterKey&) const = default;
    };
    using Key = std::variant<SpriteKey, LetterKey>;

    struct Region {
        GLuint texture = 0;
        Area coordinates;  ///< In the texture.
        Area pixels;       ///< In the bitmap's own space.
    };

    /// Calls `makeBitmap` unless the key is known. The region lasts until `EndFrame`.
    template <class Make>
    const Region& Get(const Key& key, Make makeBitmap) {
        auto entry = entries.find(key);
        if (entry == entries.end()) entry = entries.emplace(key, Store(makeBitmap())).first;
        entry->second.page->used = true;
        return entry->second.region;
    }

    void EndFrame();

private:
    /// Filled shelf by shelf, from the bottom.
    struct Page {
        explicit Page(glm::ivec2 pageSize);
        std::optional<glm::ivec2> Reserve(glm::ivec2 wanted);

        glm::ivec2 size;
        Gl::Texture texture;
        glm::ivec2 cursor{0};
        int shelfTop = 0;
        bool used = false;
    };
    struct Entry {
        Page* page;
        Region region;
    };

    Entry Store(const Bitmap& bitmap);
    std::pair<Page*, glm::ivec2> Reserve(glm::ivec2 size);

    std::list<Page> pages;  ///< Oldest first.
    std::map<Key, Entry> entries;
};

}  // namespace Korvane
