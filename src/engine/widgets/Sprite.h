#pragma once

#include "engine/assets/Asset.h"

namespace Korvane {

/// A picture written as SVG. It is rasterised for the size at which it is shown.
class Sprite : public Asset {
public:
    static void Describe(Fields<Sprite>& fields);
    void OnLoaded() override;

    /// A whole SVG document that stretches the drawing over so many pixels.
    std::string SvgOfSize(int width, int height) const;
    /// In the drawing's own units, which are canvas units where the sprite is sliced.
    Vec2 Size() const { return size; }
    /// The edges that do not stretch: left, top, right, bottom.
    Vec4 Border() const { return border; }
    bool IsSliced() const { return border != Vec4(0); }

private:
    struct FileContent {
        void Read(const Node& node, Reader& reader) { text = reader.ReadFile(node); }
        std::string text;
    };

    std::string svg;
    FileContent file;
    Vec2 size{0};
    Vec4 border{0};
};

}  // namespace Korvane
