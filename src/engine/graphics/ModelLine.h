#pragma once

#include "engine/assets/Reader.h"
#include "engine/graphics/Shape.h"

namespace Korvane {

class Model;

/// One line of a model, as docs/formats/models.md describes it: a shape, or the use of another model.
struct ModelLine {
    SourceLocation where;
    const Model* used = nullptr;
    std::string colorName;
    Shape shape;               ///< Still without its colour. For a used model, only the matrix counts.
    std::vector<Mat4> copies;  ///< Applied after the matrix, once for each time that the line appears in the model.

    void Read(const Node& node, Reader& reader);
};

}  // namespace Korvane
