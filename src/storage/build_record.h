#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/transform.h"
#include "engine/gfx/mesh.h"
#include "model/part_state.h"

namespace kastrell {

/// A build as plain data, halfway between the canvas and its file. Entries refer to each other by
/// their place in these lists. See docs/build-file.md.
struct BuildRecord {
  struct Style {
    std::string id;
    Color color;
  };

  struct Part {
    std::string entry;  ///< The id in the catalogue.
    std::string name;
    Placement placement;  ///< Within its group, if it has one.
    int sortingOrder = 0;
    /// Its mesh in `meshes`; its material, as its real style, in `materials`.
    PartStateWith<size_t, size_t> state;
  };

  struct LinePoints {
    std::optional<size_t> lineObject;
    std::vector<Vec3> linePositions;
    std::string lineName;
    int lineInstanceID = 0;
  };

  struct Member {
    bool isGroup = false;
    size_t index = 0;
  };

  struct GroupedObjectToSave {
    Placement placement;
    std::vector<Member> groupedUnits;
  };

  std::vector<GroupedObjectToSave> groups;  ///< An inner group comes before its outer one.
  std::vector<Style> materials;
  std::vector<Mesh> meshes;
  std::vector<LinePoints> lines;
  std::vector<Part> parts;               ///< Back to front.
  std::vector<std::string> missingKeys;  ///< The lists that the file should have had.
};

}  // namespace kastrell
