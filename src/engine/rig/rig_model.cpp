/*
 * Builds a RigModel from a rig's JSON file and the SVG picture that it names. Read works in an
 * order that its later steps rely on: the picture gives the size and the group names, those and
 * the listed bones become the model's bones, and only then can skins and clips refer to bones by
 * index. Clips are gathered as drafts, layer by layer, and turned into finished clips at the end.
 * Bad input is reported through the Document that it came from, and Named keeps the result in the
 * asset cache.
 */
#include "engine/rig/rig_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "engine/assets/asset_cache.h"
#include "engine/assets/document.h"
#include "platform/platform.h"

namespace vantor {
namespace {

// A name's index here is cast to RigTrack::Property in AddTrack, so the two must keep the same
// order.
constexpr std::array<std::string_view, 5> kPropertyNames{"move", "turn", "scale", "alpha", "show"};
// Bounds both chains of parents and motions within motions: depths 0 to 15 pass and 16 fails,
// which turns a cycle into an error instead of endless recursion.
constexpr int kDeepestNesting = 16;

Vec2 YUp(Vec2 point) { return {point.x, -point.y}; }

std::vector<Document> ItemsOf(const Document& owner, std::string_view key) {
  return owner.Has(key) ? owner[key].Items() : std::vector<Document>();
}

std::vector<std::pair<std::string, Document>> MembersOf(const Document& owner,
                                                        std::string_view key) {
  if (!owner.Has(key)) return {};
  return owner[key].Members();
}

/// What a rig needs to know of its picture, none of which takes drawing.
struct Artwork {
  Vec2 size;
  // Only the top-level groups, in the file's order, which becomes the order in which the pieces
  // are drawn.
  std::vector<std::string> groups;
};

Artwork ReadArtwork(const std::string& art, const Document& namedBy) {
  const auto file = Engine::Current().GetPlatform().assetDirectory / "art" / (art + ".svg");
  pugi::xml_document svg;
  if (!svg.load_file(file.c_str())) namedBy.Fail(fmt::format("cannot read the picture {}", art));
  const pugi::xml_node root = svg.document_element();
  Artwork artwork{{root.attribute("width").as_float(), root.attribute("height").as_float()}, {}};
  for (const pugi::xml_node group : root.children("g")) {
    artwork.groups.emplace_back(group.attribute("id").value());
    namedBy.Require(!artwork.groups.back().empty(), "a group of its picture has no id");
  }
  namedBy.Require(!artwork.groups.empty(), "its picture has no groups");
  return artwork;
}

/// Adds a bone after its ancestors, and gives its index.
int AddBone(RigModel& model, const Document& file, const std::string& name, int depth = 0) {
  // A bone may have been added already, as the parent of an earlier one.
  if (const int known = model.BoneNamed(name); known >= 0) return known;
  const bool isRoot = name == "root";
  int parent = isRoot ? -1 : 0;
  // A bone without a row hangs from the root, at index 0, and shares its pivot, so the root has to
  // be added first.
  Vec2 pivot = isRoot ? model.origin : model.bones.front().pivot;
  if (file.Has("bones") && file["bones"].Has(name)) {
    const Document row = file["bones"][name];
    const std::vector<Document> items = row.Items();
    row.Require(items.size() == 2 || (items.size() == 3 && !isRoot), "expected [x, y, parent]");
    row.Require(depth < kDeepestNesting, "the bone is its own ancestor");
    pivot = YUp({items[0].Float(), items[1].Float()});
    if (items.size() == 3) {
      const std::string parentName = items[2].Text();
      row.Require(model.BoneNamed(parentName) >= 0 || file["bones"].Has(parentName),
                  "its parent is not among the bones");
      // The parent is pushed before its child, so its index is the lower one, which
      // Rig::PlaceBones needs to place the bones in one pass.
      parent = AddBone(model, file, parentName, depth + 1);
    }
  }
  model.bones.push_back({name, pivot, parent});
  return static_cast<int>(model.bones.size()) - 1;
}

void SetShown(const RigModel& model, RigModel::Skin& skin, const std::vector<Document>& names,
              bool shown) {
  for (const Document& name : names) {
    const int bone = model.BoneNamed(name.Text());
    name.Require(bone >= 0, "there is no such piece");
    skin.shown[bone] = shown;
  }
}

void ReadSkins(RigModel& model, const Document& file, const std::string& art,
               const Artwork& artwork) {
  RigModel::Skin plain{art, kWhite, std::vector(model.bones.size(), true)};
  SetShown(model, plain, ItemsOf(file, "hidden"), false);
  model.skins.emplace("", plain);
  for (const auto& [name, row] : MembersOf(file, "skins")) {
    // Starts from the plain skin's visibility, so `show` and `hide` list only the differences; a
    // name in both ends up hidden.
    RigModel::Skin skin{row.Or("art", art), row.Or("tint", kWhite), plain.shown};
    // The skins share one list of pieces, so both the names and their order must match. The rig's
    // own picture is not read again.
    row.Require(skin.art == art || ReadArtwork(skin.art, row).groups == artwork.groups,
                "its picture must have the same groups as the rig's");
    SetShown(model, skin, ItemsOf(row, "show"), true);
    SetShown(model, skin, ItemsOf(row, "hide"), false);
    model.skins.emplace(name, std::move(skin));
  }
}

/// Gathers a rig's clips from its motion files and its own, each layer over the ones before.
class ClipLayers {
 public:
  explicit ClipLayers(const RigModel& model) : model(model) {}

  void Add(const Document& file, int depth = 0) {
    file.Require(depth < kDeepestNesting, "the motion includes itself");
    // Motions go in first, so that the file's own clips can amend, copy or, with a null, remove
    // theirs.
    for (const Document& motion : ItemsOf(file, "motions")) {
      const std::string path = fmt::format("rigs/motions/{}.json", motion.Text());
      Add(AssetCache<Document>::Get(path, [&path] { return Document::LoadAsset(path); }),
          depth + 1);
    }
    for (const auto& [name, row] : MembersOf(file, "clips")) {
      if (row.IsNull()) {
        drafts.erase(name);
      } else {
        AddClip(name, row, depth > 0);
      }
    }
  }

  std::map<std::string, RigClip, std::less<>> Finish() const {
    std::map<std::string, RigClip, std::less<>> clips;
    for (const auto& [name, draft] : drafts) {
      RigClip& clip = clips[name] = {name, draft.seconds, draft.events, {}};
      for (const auto& [target, track] : draft.tracks) clip.tracks.push_back(track);
    }
    return clips;
  }

 private:
  struct Draft {
    float seconds = 0;
    std::vector<RigClip::Event> events;
    std::map<std::string, RigTrack> tracks;
  };

  void AddClip(const std::string& name, const Document& row, bool shared) {
    // A clip known from an earlier layer is amended, not replaced: what the row leaves out keeps
    // its value, unless `from` first puts a copy of another clip in its place.
    Draft& draft = drafts[name];
    if (row.Has("from")) {
      const auto original = drafts.find(row["from"].Text());
      row["from"].Require(original != drafts.end(), "there is no such clip yet");
      draft = original->second;
    }
    draft.seconds = row.Or("length", draft.seconds);
    row.Require(draft.seconds > 0, "the length must be above 0");
    if (row.Has("events")) draft.events = ReadEvents(row["events"]);
    // The events are sorted, so the last is the latest. This also catches an inherited event at
    // 0.8 when the row shortens the clip to 0.5.
    row.Require(draft.events.empty() || draft.events.back().seconds <= draft.seconds,
                "an event comes after the end");
    for (const auto& [target, keys] : MembersOf(row, "keys")) AddTrack(draft, target, keys, shared);
  }

  void AddTrack(Draft& draft, const std::string& target, const Document& keys, bool shared) const {
    // The last dot divides the two, so "arm.left.turn" is the property turn of the bone arm.left.
    const std::size_t dot = target.rfind('.');
    const auto property = std::ranges::find(kPropertyNames, target.substr(dot + 1));
    keys.Require(property != kPropertyNames.end(), "there is no such property");
    const int bone = model.BoneNamed(target.substr(0, dot));
    keys.Require(bone >= 0 || shared, "there is no such bone");
    // A shared motion may move bones that this rig lacks; those tracks are dropped.
    if (bone < 0) return;
    const auto kind = static_cast<RigTrack::Property>(property - kPropertyNames.begin());
    // A target's keys are replaced as a whole, not merged with those of an earlier layer.
    draft.tracks.insert_or_assign(target, RigTrack(bone, kind, keys));
  }

  static std::vector<RigClip::Event> ReadEvents(const Document& table) {
    std::vector<RigClip::Event> events;
    for (const auto& [name, times] : table.Members()) {
      for (const Document& time : times.IsList() ? times.Items() : std::vector{times}) {
        events.push_back({time.Float(), name});
      }
    }
    // Events at the same time keep the order of the table.
    std::ranges::stable_sort(events, {}, &RigClip::Event::seconds);
    return events;
  }

  const RigModel& model;
  std::map<std::string, Draft> drafts;
};

}  // namespace

const RigModel& RigModel::Named(std::string_view name) {
  return AssetCache<RigModel>::Get(
      name, [name] { return Read(name, Document::LoadAsset(fmt::format("rigs/{}.json", name))); });
}

RigModel RigModel::Read(std::string_view name, const Document& file) {
  RigModel model;
  model.name = name;
  const std::string art = file.Or("art", model.name);
  const Artwork artwork = ReadArtwork(art, file);
  model.size = artwork.size;
  model.origin = YUp(file.Or("origin", artwork.size / 2.f));
  model.scale = file.Or("scale", 1.f);

  AddBone(model, file, "root");
  for (const std::string& group : artwork.groups) {
    const bool listed = file.Has("bones") && file["bones"].Has(group);
    if (!listed) AddBone(model, file, group);  // first, so that listed bones may hang from it
  }
  for (const auto& [bone, row] : MembersOf(file, "bones")) AddBone(model, file, bone);
  // Holds bone indices in the order of the groups, since the bones themselves are ordered by
  // parentage.
  for (const std::string& group : artwork.groups) model.pieces.push_back(model.BoneNamed(group));
  ReadSkins(model, file, art, artwork);

  ClipLayers layers(model);
  layers.Add(file);
  model.clips = layers.Finish();
  return model;
}

int RigModel::BoneNamed(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace vantor
