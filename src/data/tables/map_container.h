#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace vantor {

class Document;

/// The cells on which a zone's obstacles stand, each as row x 6 + column.
struct ObstacleMap {
  std::vector<int> stones;
  std::vector<int> smoke;

  /// Reads a map row by row from the far side: 0 is an empty cell, 1 a stone and 2 smoke. Any other
  /// character takes no cell.
  static ObstacleMap Parse(std::string_view text);
};

/// The obstacle maps of the campaign.
struct MapContainer {
  static constexpr std::string_view kFile = "tables/obstacles.json";

  explicit MapContainer(const Document& table);

  /// Empty for a zone without obstacles.
  ObstacleMap GetMap(int zone) const;

 private:
  std::map<int, ObstacleMap> maps;
};

}  // namespace vantor
