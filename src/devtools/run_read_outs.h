#pragma once

#include <string>
#include <vector>

#include "data/kinds/powerup_type.h"
#include "devtools/tool_page.h"
#include "engine/render/picture.h"

namespace vantor {

class Image;
class Label;

/// A page that describes the running battle: a summary over a list of pictured lines.
class RunReadOut : public ToolPage {
 public:
  void Refresh() final;

 protected:
  struct Entry {
    Picture icon;
    std::string text;
  };

  void BuildList();
  virtual std::string Summary() const = 0;
  virtual std::vector<Entry> Entries() const = 0;

 private:
  struct RowView {
    Ref<Node> node;
    Ref<Image> imgIcon;
    Ref<Label> txtDes;
  };

  /// Reuses the rows there are, and hides those left over.
  void Show(const std::vector<Entry>& entries);
  void AddRow();

  Ref<Label> summary;
  Ref<Node> list;
  std::vector<RowView> rows;
};

/// The hero's HP and damage, and the state of every powerup held, in type order.
class PlayerInfoTool final : public RunReadOut {
 public:
  static ToolPage& Build(Node& page);

  /// The rules of a powerup that the run holds; of one it does not, its name and " not active".
  static std::string DescribePowerup(PowerupType type);

 private:
  std::string Summary() const override;
  std::vector<Entry> Entries() const override;
};

/// The run's balls, each with the damage of its place in the volley.
class BallInfo final : public RunReadOut {
 public:
  static ToolPage& Build(Node& page);

 private:
  std::string Summary() const override;
  std::vector<Entry> Entries() const override;
};

}  // namespace vantor
