/*
 * Keeps the enabled canvases listed in the order they came to the front, and picks from them those
 * that stand alone, sorted from back to front.
 */
#include "engine/render/canvas.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

/// The live canvases, in the order in which they came to the front.
struct LiveCanvases {
  std::vector<Ref<Canvas>> list;
};

}  // namespace

bool Canvas::IsRoot() const {
  const Node* parent = GetNode().Parent();
  return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::OnCreate() {
  if (!IsRoot()) return;
  GetNode().SetSize(kScreenPixels);
  GetNode().SetScale(kUnitsPerPixel);
  GetNode().SetPosition({0, 0});
}

void Canvas::BringToFront() {
  // Leaving the list first moves a canvas already in it to the end, rather than listing it twice.
  Unlist();
  if (IsLive()) Engine::Service<LiveCanvases>().list.emplace_back(this);
}

void Canvas::OnDisable() { Unlist(); }

void Canvas::Unlist() {
  // References that have become empty are swept out in the same pass.
  std::erase_if(Engine::Service<LiveCanvases>().list,
                [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

std::vector<Canvas*> Canvas::InDrawOrder() {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : Engine::Service<LiveCanvases>().list) {
    if (canvas && (canvas->overrideSorting || canvas->IsRoot())) canvases.push_back(canvas.Get());
  }
  // The sort must be stable: canvases of equal sorting keep the list's order.
  std::ranges::stable_sort(canvases, {}, &Canvas::GetSorting);
  return canvases;
}

}  // namespace vantor
