#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace vantor {

/// What a node keeps when it moves to another parent.
enum class Keep { World, Local };

/// One thing in the scene: a name, a place, components and children.
///
/// Every node is also a rectangle, anchored to its parent's. Things in the world leave theirs at
/// size zero, so that for them the anchored position is simply the local one.
///
/// Each starts a cache line, so that what the walks of every frame read of a node that has no
/// children fills just that one, and what placing or measuring it reads fills one more.
class alignas(64) Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}
  Node(const Node&) = delete;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// The physics layer, from 0 to 31.
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  // Activity and lifetime.

  /// Its own switch.
  bool IsActiveSelf() const { return activeSelf; }
  /// Whether it and all its ancestors are switched on.
  bool IsActive() const { return active; }
  /// Creation, enable and disable hooks run inside this call.
  void SetActive(bool on);
  /// Deactivates it now. It stays a child until the end of the frame, and is then gone.
  void Destroy();
  /// Whether it or an ancestor awaits destruction.
  bool IsDestroyed() const;
  /// For pools: drops the tweens, delayed calls, routines and `ThisLife` references of the subtree.
  void BeginNewLife();
  /// Moves it out of the present scene, so that it survives the loading of another.
  void KeepAcrossScenes();

  // The tree.

  Node* Parent() const { return parent; }
  /// Becomes the last child at once; none means the top of the present scene.
  void SetParent(Node* newParent, Keep keep = Keep::World);
  Node& AddChild(std::string childName);
  int ChildCount() const {
    CloseGaps();
    return static_cast<int>(children.size());
  }
  Node& Child(int index) const {
    CloseGaps();
    return *children.at(static_cast<std::size_t>(index)).Get();
  }
  /// The children as they are now, safe to walk while they change.
  std::vector<Ref<Node>> Children() const;
  /// Visits the active children in order, reading each one's activity from this node's list, so
  /// that the inactive ones are never touched: for the walks of every frame. `visit` must not add,
  /// remove, move or switch children of this node.
  template <class Visit>
  void ForEachActiveChild(Visit&& visit) const {
    // A node whose children are all switched off, as a pooled one's often are, never reads its
    // list; counting the rest down, the walk stops at the last active one.
    if (!anyActiveChild) return;
    // A lone child, as most parents have, is reached without the list.
    if (soleChild) {
      visit(*soleChild);
      return;
    }
    std::uint32_t left = activeChildren;
    const Held* const end = children.data() + children.size();
    for (const Held* child = children.data(); left != 0 && child != end; ++child) {
      if (!child->IsActive()) continue;
      --left;
      // What the walk reads of the next few children is fetched from memory in stages while this
      // one's subtree is visited: each stage reads only what the one before has brought in.
      const std::ptrdiff_t after = end - child - 1;
      if (after >= kFetchAhead && child[kFetchAhead].IsActive()) {
        PrefetchWalked(*child[kFetchAhead].Get());
      }
      if (after >= 3 && child[3].IsActive()) PrefetchLinks(*child[3].Get());
      if (after >= 2 && child[2].IsActive()) PrefetchBelow(*child[2].Get());
      if (after >= 1 && child[1].IsActive()) PrefetchFirstChild(*child[1].Get());
      visit(*child->Get());
    }
  }
  /// The first descendant of that name, depth first.
  Node* Find(std::string_view descendantName) const;
  /// Whether it is that node or lies under it.
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast();
  /// A copy of the subtree as it looks now, with those of its components that are `Cloneable`.
  /// `prepare` may change the copy before any of its hooks runs.
  Node& Clone(Node* cloneParent, const std::function<void(Node&)>& prepare = {}) const;

  // Components.

  /// On an active node its creation and enable hooks run inside this call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(component), Component::HooksOf<T>()));
  }

  /// The first component of that class or interface, or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (component->removed) continue;
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The same on this node or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent ? parent->GetInParents<T>() : nullptr;
  }

  /// The same on this node or under it, depth first, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children) {
      if (!child) continue;
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  /// All of them on this node and under it, depth first, active or not.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    ForEachComponent([&all](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// What the walk that orders the drawing needs of one of its components in the drawable role,
  /// kept on the node, so that the walk reads the node alone.
  struct Drawing {
    Component* component = nullptr;
    /// Its sorting as one number, which takes 40 bits; see `SortKey`.
    std::uint64_t key : 40 = 0;
    bool live : 1 = false;
    /// It is not faded out.
    bool seen : 1 = false;

    bool Shows() const { return live && seen; }
  };
  static_assert(sizeof(Drawing) == 16);
  /// Visits those of its components that play the drawable role, in order, counting removed ones
  /// until they are gone. A lone one, as most nodes have, is kept in the node itself.
  template <class Visit>
  [[gnu::always_inline]] void ForEachDrawing(Visit&& visit) const {
    if (loneComponent) {
      visit(Drawing{loneComponent, loneKey, loneLive, loneSeen});
      return;
    }
    for (const Drawing& drawing : std::span(moreDrawings.get(), drawingCount)) visit(drawing);
  }
  /// How many of its components play the drawable role, counting removed ones until they are gone.
  std::uint32_t DrawableCount() const { return loneComponent ? 1 : drawingCount; }
  /// The `RoleBit`s of the roles its components play, counting removed ones until they are gone.
  std::uint8_t DrawRoles() const { return drawRoles; }
  /// Whether it is measured in canvas units: it or an ancestor has a canvas, shown or not.
  bool IsUnderCanvas() const;

  // Placement. Angles are degrees, counter-clockwise.

  /// In the world. Reads back exactly what was last set, until something else moves it.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 world);
  /// From the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
  void SetLocalPosition(Vec2 local) { SetAnchoredPosition(local - AnchorPoint()); }
  /// In the world, from 0 up to 360.
  float Rotation() const;
  void SetRotation(float degrees);
  /// As it was set, not wrapped.
  float LocalRotation() const { return rotation; }
  void SetLocalRotation(float degrees);
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value);
  void SetScale(float value) { SetScale(Vec2{value, value}); }
  /// Its scale times that of all its ancestors.
  Vec2 WorldScale() const;
  /// From its own space to the world.
  const Affine& ToWorld() const {
    if (stale) Place();
    return toWorld;
  }

  // The rectangle. Anchors and pivot are fractions: (0, 0) bottom left, (1, 1) top right.

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  /// Anchors that lie apart make the rectangle stretch with the parent's.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 value);
  Vec2 Size() const;
  void SetSize(Vec2 value);
  /// The bottom left and top right corners, each measured from its anchor.
  Vec2 OffsetMin() const { return anchoredPosition - padding * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + padding; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent's rectangle, less a margin all round.
  void Stretch(float margin = 0);
  /// In its own space, whose origin is the pivot.
  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  /// Asks for what measuring the rectangle reads, without waiting for it: for a drawing that will
  /// soon need it.
  void PrefetchRect() const { __builtin_prefetch(&parent); }
  /// Whether its lone drawable has measured the rectangle since it last changed, as that drawable
  /// noted with `NoteRectSeen`: the drawable may then draw as it measured it, without measuring
  /// again. Read by the walk that orders the drawing, which hands it to the drawing.
  bool RectSeen() const { return rectSeen; }
  /// For its lone drawable, once that has measured the rectangle; from any other component it
  /// notes nothing.
  void NoteRectSeen(const Component& by) {
    if (loneComponent == &by) rectSeen = true;
  }

 private:
  friend class Scene;
  friend class Component;
  friend struct Template;

  Component& Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  /// Frees a removed component.
  void Drop(const Component& component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  /// Squeezes out the holes that detached children left, in one pass however many they are.
  void CloseGaps() const {
    if (holes != 0) SqueezeChildren();
  }
  void SqueezeChildren() const;
  Node& AddDormantChild(std::string childName);
  /// Brings `active` into line with the switches above it, and runs the hooks that follow.
  void RefreshActivity();
  void SpreadActivity(bool on, std::vector<Component*>& affected);
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  void CopyInto(Node& copy, CloneMap& map) const;
  /// Where its anchors put its pivot, in its parent's space. Most nodes are anchored at their
  /// parent's pivot, or have no parent, and then it is the origin: that is answered in place.
  Vec2 AnchorPoint() const {
    if (!parent || atParentPivot) return {};
    return AnchorPointInParent();
  }
  /// Brings `atParentPivot` into line, after its anchors, its parent or the parent's pivot change.
  void NoteAnchoring() {
    atParentPivot = parent && anchorMin == anchorMax && anchorMin == parent->pivot;
  }
  /// Forgets that its rectangle was measured, for it and for those under it whose rectangles
  /// stretch with it, after its size changes.
  void ForgetRect();
  Vec2 AnchorPointInParent() const;
  /// How far apart its anchors lie in its parent's rectangle: nothing for most nodes.
  Vec2 AnchorSpan() const {
    if (!parent || anchorMin == anchorMax) return {};
    return AnchorSpanInParent();
  }
  Vec2 AnchorSpanInParent() const;
  void Place() const;
  void Invalidate();
  /// Forgets what `IsUnderCanvas` found, for it and all under it.
  void ForgetCanvasUnits();

  /// A child as its parent holds it, with its activity in the lowest bit of its address, which a
  /// node's alignment leaves free: a walk skips an inactive child without reading it, and reads a
  /// list of eight bytes a child. A hole is empty and inactive.
  class Held {
   public:
    Held(std::unique_ptr<Node> child, bool active)
        : bits(reinterpret_cast<std::uintptr_t>(child.release()) | active) {}
    Held(Held&& other) noexcept : bits(std::exchange(other.bits, 0)) {}
    // The child it held goes with it, as the one that `Release` hands over is dropped.
    Held& operator=(Held&& other) noexcept {
      if (this != &other) {
        Release();
        bits = std::exchange(other.bits, 0);
      }
      return *this;
    }
    ~Held() { Release(); }

    Node* Get() const { return reinterpret_cast<Node*>(bits & ~kActive); }
    Node* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsActive() const { return (bits & kActive) != 0; }
    void SetActive(bool on) { bits = (bits & ~kActive) | static_cast<std::uintptr_t>(on); }
    /// Hands over the child, and leaves a hole.
    std::unique_ptr<Node> Release() {
      return std::unique_ptr<Node>(reinterpret_cast<Node*>(std::exchange(bits, 0) & ~kActive));
    }

   private:
    static constexpr std::uintptr_t kActive = 1;
    std::uintptr_t bits = 0;
  };

  /// Asks for the cache line that a walk reads of every node, without waiting for it.
  static void PrefetchWalked(const Node& node) { __builtin_prefetch(&node.loneComponent); }
  /// Then, once that has come in, the line that leads to a list of children and to several
  /// drawables, and the one that placing it reads, where it will need them.
  static void PrefetchLinks(const Node& node) {
    if ((node.anyActiveChild && !node.soleChild) || !node.loneComponent) {
      __builtin_prefetch(&node.children);
    }
    if (node.stale) __builtin_prefetch(&node.parent);
  }
  /// Then, once those have come in, its list of children and the drawables it has.
  static void PrefetchBelow(const Node& node) {
    if (node.anyActiveChild && !node.soleChild) __builtin_prefetch(node.children.data());
    if (!node.loneComponent && node.drawingCount != 0) __builtin_prefetch(node.moreDrawings.get());
  }
  /// Then, once its list has come in, its first child.
  static void PrefetchFirstChild(const Node& node) {
    if (!node.anyActiveChild) return;
    const Node* first = node.soleChild;
    if (!first && node.children.front().IsActive()) first = node.children.front().Get();
    if (first) PrefetchWalked(*first);
  }
  /// How many children ahead of the one visited a walk starts to fetch.
  static constexpr std::ptrdiff_t kFetchAhead = 4;

  /// Sets `active` and the copy of it in the parent's list.
  void SetActivity(bool on) {
    active = on;
    if (parent) parent->NoteChildActivity(slot, on);
  }
  /// Sets the activity of a child in the list, and keeps count of the active ones.
  void NoteChildActivity(std::uint32_t childSlot, bool on) {
    Held& held = children[childSlot];
    if (held.IsActive() == on) return;
    held.SetActive(on);
    if (on) {
      ++activeChildren;
    } else {
      --activeChildren;
    }
    anyActiveChild = activeChildren != 0;
  }
  /// Empties the list of children, without a word to them: for a scene that is cleared.
  void ForgetChildren() {
    children.clear();
    activeChildren = 0;
    anyActiveChild = false;
    holes = 0;
    soleChild = nullptr;
  }
  /// Notes whether the list holds just one child, after it has changed.
  void NoteSoleChild() const {
    soleChild = children.size() == 1 ? children.front().Get() : nullptr;
  }
  /// Notes which of its components play the drawable role, and what the walk needs of them.
  void MarkDrawings();
  /// Keeps what the walk needs to know of how that component looks, if it plays the drawable role
  /// here: its sorting as one number, and whether it is not faded out.
  void MirrorLooks(const Component& component, std::uint64_t key, bool seen) {
    if (loneComponent == &component) {
      loneKey = key;
      loneSeen = seen;
    } else if (Drawing* copy = DrawingOf(component)) {
      copy->key = key;
      copy->seen = seen;
    }
  }
  /// The same, of whether it is live.
  void MirrorLiveness(const Component& component, bool live) {
    if (loneComponent == &component) {
      loneLive = live;
    } else if (Drawing* copy = DrawingOf(component)) {
      copy->live = live;
    }
  }
  /// The copy of what the walk needs of that component, if it is one of several in the drawable
  /// role here.
  Drawing* DrawingOf(const Component& component) {
    for (Drawing& copy : std::span(moreDrawings.get(), drawingCount)) {
      if (copy.component == &component) return &copy;
    }
    return nullptr;
  }

  // What the walks of every frame read comes first and together, so that they read as few cache
  // lines of a node as they can. The first line holds all that the walk that orders the drawing
  // reads of a node that has one drawable or one child, as nearly all have: its drawable, whether
  // it has children and the way to a lone one, and where it is. What invalidating it reads is there
  // too.

  /// Its component in the drawable role, when it has just one; otherwise `moreDrawings` has them.
  Component* loneComponent = nullptr;
  /// That one's sorting (see `Drawing`), then what it and the node are: in one word.
  std::uint64_t loneKey : 40 = 0;
  std::uint8_t drawRoles : 8 = 0;
  bool loneLive : 1 = false;
  bool loneSeen : 1 = false;
  mutable bool stale : 1 = true;
  /// Every child is stale, so invalidating this node need not visit them.
  mutable bool childrenStale : 1 = true;
  bool active : 1 = false;
  /// Some of `children` are active.
  bool anyActiveChild : 1 = false;
  /// Its lone drawable has measured its rectangle since that last changed: see `RectSeen`.
  bool rectSeen : 1 = false;
  /// The one child in `children`, when it holds one and no hole.
  mutable Node* soleChild = nullptr;
  mutable Affine toWorld;

  // The second line: the list of children, and the drawables when there are several.

  /// In order. A child that leaves leaves a hole, so that a parent of thousands does not shift them
  /// all each time; the holes are squeezed out when an index or a count is next asked for.
  mutable std::vector<Held> children;
  /// What the walk needs of its components in the drawable role, when it has several.
  std::unique_ptr<Drawing[]> moreDrawings;
  std::uint32_t drawingCount = 0;
  /// How many of `children` are active.
  std::uint32_t activeChildren = 0;
  mutable std::uint32_t holes = 0;
  /// Where it is in its parent's `children`, holes included.
  std::uint32_t slot = 0;
  int layer = 0;
  bool activeSelf = true;
  bool destroyed = false;
  /// Still being built: it stays inactive whatever its switch says.
  bool dormant = false;

  // The third line: all that placing it and measuring its rectangle read.

  alignas(64) Node* parent = nullptr;
  Vec2 anchoredPosition;
  Vec2 scale{1, 1};
  float rotation = 0;
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// How much larger the rectangle is than the space between its anchors.
  Vec2 padding;
  /// What `IsUnderCanvas` last found, while `canvasKnown`: pictures ask it every frame.
  mutable bool canvasKnown = false;
  mutable bool underCanvas = false;
  /// Its anchors meet at its parent's pivot, so that it stands at the parent's origin plus its
  /// anchored position: placing it then reads nothing more of the parent than where it is.
  bool atParentPivot = false;

  std::vector<std::unique_ptr<Component>> components;
  std::string name;
  std::string tag;
};

/// Which part of a clone answers to which part of its original.
class CloneMap {
 public:
  /// Points a reference into the original at the same place in the clone; leaves others alone.
  template <class T>
  void Apply(Ref<T>& reference) const {
    const auto found = copies.find(reference.Get());
    if (found != copies.end()) reference = static_cast<T*>(found->second);
  }

 private:
  friend class Node;
  std::unordered_map<const Object*, Object*> copies;
};

/// A named recipe for an object. `build` adds and wires its parts on an inactive node, so that no
/// hook runs before the whole is ready. Pools tell templates apart by name.
struct Template {
  std::string name;
  std::function<void(Node&)> build;

  explicit operator bool() const { return build != nullptr; }
  /// Makes one as the last child of `parent`, or at the top of the present scene. Its creation and
  /// enable hooks run inside this call, unless `build` switched it off.
  Node& Instantiate(Node* parent = nullptr) const;
};

}  // namespace vantor
