#include "engine/scene/node.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/routine/routine.h"
#include "engine/scene/scene.h"

namespace vantor {
namespace {

/// The components that a change of activity reaches. Their hooks switch other nodes on and off, so
/// changes nest; each depth keeps its list, and each list its room, for the next change: pooled
/// copies come and go by the hundred in a frame.
class AffectedComponents {
 public:
  AffectedComponents() : list(depth < lists.size() ? lists[depth] : lists.emplace_back()) {
    ++depth;
  }
  ~AffectedComponents() {
    list.clear();
    --depth;
  }
  AffectedComponents(const AffectedComponents&) = delete;
  AffectedComponents& operator=(const AffectedComponents&) = delete;

  std::vector<Component*>& list;

 private:
  /// A deque, so that a deeper list does not move those in use.
  static inline std::deque<std::vector<Component*>> lists;
  static inline std::size_t depth = 0;
};

}  // namespace

void Node::SetActive(bool on) {
  activeSelf = on;
  RefreshActivity();
}

void Node::Destroy() {
  if (destroyed) return;
  destroyed = true;
  Scene::Current().doomedNodes.emplace_back(this);
  RefreshActivity();
}

bool Node::IsDestroyed() const { return destroyed || (parent && parent->IsDestroyed()); }

void Node::BeginNewLife() {
  EndLife();
  for (const auto& component : components) component->EndLife();
  for (const auto& child : children) {
    if (child) child->BeginNewLife();
  }
}

void Node::KeepAcrossScenes() { SetParent(Scene::Current().kept.Get()); }

void Node::RefreshActivity() {
  const bool on = activeSelf && !destroyed && !dormant && (!parent || parent->active);
  if (on == active) return;
  // Components are freed only between frames, so hooks may rearrange the tree under this list.
  const AffectedComponents affected;
  SpreadActivity(on, affected.list);
  for (Component* component : affected.list) {
    if (on) {
      component->Create();
    } else {
      StopRoutinesOf(*component);
    }
  }
  for (Component* component : affected.list) component->Reconcile();
}

void Node::SpreadActivity(bool on, std::vector<Component*>& affected) {
  SetActivity(on);
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) {
    if (child && child->activeSelf && !child->destroyed && !child->dormant) {
      child->SpreadActivity(on, affected);
    }
  }
}

void Node::SetParent(Node* newParent, Keep keep) {
  Node& home = newParent ? *newParent : Scene::Current().Stage();
  if (&home == parent) return;
  if (home.IsWithin(*this)) throw std::logic_error("'" + name + "' cannot be put under itself");

  if (keep == Keep::Local) {
    home.Adopt(Detach());
    return RefreshActivity();
  }
  const Vec2 position = Position();
  const float angle = Rotation();
  const Vec2 worldScale = WorldScale();
  const Vec2 size = Size();
  home.Adopt(Detach());
  const Vec2 inherited = home.WorldScale();
  if (inherited.x != 0 && inherited.y != 0) SetScale(worldScale / inherited);
  SetRotation(angle);
  SetSize(size);
  SetPosition(position);
  RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  // A list that children keep leaving, and that nobody counts, must not grow without end.
  if (holes > children.size() / 2) SqueezeChildren();
  child->parent = this;
  child->slot = static_cast<std::uint32_t>(children.size());
  child->NoteAnchoring();
  // A rectangle that does not stretch with its parent's keeps its size wherever it goes, and so do
  // those under it: pooled copies are handed from parent to parent by the hundred in a frame.
  if (child->anchorMin != child->anchorMax) child->ForgetRect();
  child->Invalidate();
  child->ForgetCanvasUnits();
  Node& adopted = *child;
  children.push_back({std::move(child), adopted.active});
  if (adopted.active) {
    ++activeChildren;
    anyActiveChild = true;
  }
  NoteSoleChild();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent->children;
  parent->NoteChildActivity(slot, false);
  std::unique_ptr<Node> self = siblings[slot].Release();
  ++parent->holes;
  // Holes at the end cost nothing to drop, and the last child is the one that most often leaves.
  while (!siblings.empty() && !siblings.back()) {
    siblings.pop_back();
    --parent->holes;
  }
  parent->NoteSoleChild();
  parent = nullptr;
  atParentPivot = false;
  return self;
}

void Node::SqueezeChildren() const {
  std::erase_if(children, [](const Held& child) { return !child; });
  for (std::size_t i = 0; i < children.size(); ++i) {
    children[i]->slot = static_cast<std::uint32_t>(i);
  }
  holes = 0;
  NoteSoleChild();
}

Node& Node::AddChild(std::string childName) {
  Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
  child.SetActivity(active);
  return child;
}

Node& Node::AddDormantChild(std::string childName) {
  Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
  child.dormant = true;
  return child;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) {
    if (child) snapshot.emplace_back(*child.Get());
  }
  return snapshot;
}

Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (!child) continue;
    if (child->name == descendantName) return child.Get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  parent->CloseGaps();
  return static_cast<int>(slot);
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, parent->ChildCount() - 1);
  const auto first = siblings.begin() + std::min(from, to);
  const auto last = siblings.begin() + std::max(from, to) + 1;
  if (from < to) {
    std::rotate(first, first + 1, last);
  } else {
    std::rotate(first, last - 1, last);
  }
  for (auto child = first; child != last; ++child) {
    (*child)->slot = static_cast<std::uint32_t>(child - siblings.begin());
  }
}

void Node::MoveToLast() { SetSiblingIndex(parent->ChildCount()); }

Component& Node::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component& added = *components.emplace_back(std::move(component));
  added.node = this;
  added.role = added.GetDrawRole();
  added.hooks = hooks;
  drawRoles |= RoleBit(added.role);
  if (added.role == DrawRole::Drawable) MarkDrawings();
  if (added.role == DrawRole::Canvas) ForgetCanvasUnits();
  added.Create();
  added.Reconcile();
  return added;
}

void Node::Drop(const Component& component) {
  const DrawRole role = component.role;
  std::erase_if(components, [&component](const auto& part) { return part.get() == &component; });
  drawRoles = 0;
  for (const auto& part : components) drawRoles |= RoleBit(part->role);
  MarkDrawings();
  if (role == DrawRole::Canvas) ForgetCanvasUnits();
}

void Node::MarkDrawings() {
  std::uint32_t count = 0;
  for (const auto& component : components) count += component->role == DrawRole::Drawable;
  loneComponent = nullptr;
  loneKey = 0;
  loneLive = loneSeen = false;
  // Another drawable, or none, has measured nothing.
  rectSeen = false;
  moreDrawings.reset();
  drawingCount = 0;
  if (count > 1) {
    moreDrawings = std::make_unique<Drawing[]>(count);
    drawingCount = count;
  }
  Drawing* copy = moreDrawings.get();
  for (const auto& component : components) {
    if (component->role != DrawRole::Drawable) continue;
    if (count == 1) {
      loneComponent = component.get();
      loneLive = component->live;
    } else {
      copy->component = component.get();
      copy->live = component->live;
      ++copy;
    }
    // It tells what it looks like itself.
    component->NoteLooks();
  }
}

bool Node::IsUnderCanvas() const {
  if (!canvasKnown) {
    // The parent is asked first, whatever this node has, so that nothing is known below a node of
    // which it is not known, and forgetting may stop there.
    const bool parentIs = parent && parent->IsUnderCanvas();
    underCanvas = parentIs || (drawRoles & RoleBit(DrawRole::Canvas)) != 0;
    canvasKnown = true;
  }
  return underCanvas;
}

void Node::ForgetCanvasUnits() {
  if (!canvasKnown) return;
  canvasKnown = false;
  for (const auto& child : children) {
    if (child) child->ForgetCanvasUnits();
  }
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components) {
    if (!component->removed) visit(*component);
  }
  for (const auto& child : children) {
    if (child) child->ForEachComponent(visit);
  }
}

Node& Node::Clone(Node* cloneParent, const std::function<void(Node&)>& prepare) const {
  const auto build = [&](Node& copy) {
    CloneMap map;
    CopyInto(copy, map);
    copy.ForEachComponent([&map](Component& component) { component.Remap(map); });
    if (prepare) prepare(copy);
  };
  return Template{name, build}.Instantiate(cloneParent);
}

void Node::CopyInto(Node& copy, CloneMap& map) const {
  map.copies[this] = &copy;
  copy.tag = tag;
  copy.layer = layer;
  copy.activeSelf = activeSelf;
  copy.anchoredPosition = anchoredPosition;
  copy.rotation = rotation;
  copy.scale = scale;
  copy.anchorMin = anchorMin;
  copy.anchorMax = anchorMax;
  copy.pivot = pivot;
  copy.padding = padding;
  copy.NoteAnchoring();
  copy.ForgetRect();
  for (const auto& component : components) {
    if (component->removed) continue;
    if (auto twin = component->Clone()) {
      map.copies[component.get()] = &copy.Attach(std::move(twin), component->hooks);
    }
  }
  for (const auto& child : children) {
    // A dormant child may be the very clone that is being made.
    if (child && !child->destroyed && !child->dormant)
      child->CopyInto(copy.AddChild(child->name), map);
  }
}

Node& Template::Instantiate(Node* parent) const {
  Node& node = (parent ? *parent : Scene::Current().Stage()).AddDormantChild(name);
  build(node);
  node.dormant = false;
  node.RefreshActivity();
  return node;
}

}  // namespace vantor
