#pragma once

#include <string>
#include <vector>

#include "foundations/kit/scaffolds.h"
#include "shop/time/countdown.h"

namespace vantor {

/// What the popups of the events share: a beat for their countdowns, ornaments that move only while
/// they are open, and a sidebar that is up to date when they leave.
class EventPopup : public UiPopup {
 public:
  /// Closes it wherever it is in the stack, and does nothing the second time.
  void EventClose();

  void Push() override;
  void Pop() override;
  /// The reward that covered it may have changed what it shows.
  void UnPeek() override;
  void InEnd() override;
  void OutEnd() override;

 protected:
  /// At the opening, and then every second until it closes.
  virtual void UpdateTimer() {}

  /// Lets a node swell to `scale` and back every second.
  void AddPulse(Node& node, float scale) { ornaments.push_back({node, scale}); }
  /// Makes rays of light that turn once in so many seconds.
  Node& AddRays(kit::Parent parent, kit::Place place, float turnSeconds);
  /// Makes a picture across the top of the panel, whose left half is free for text.
  static Node& AddBanner(kit::Parent body, Picture picture);
  /// Sends a shine across the ribbon that holds the title.
  void AddShine(const Label& title);

 private:
  struct Ornament {
    Ref<Node> node;
    float pulseScale = 1;
    /// 0 for one that pulses.
    float turnSeconds = 0;

    void Start() const;
  };

  std::vector<Ornament> ornaments;
  Ref<class ShinyEffectHub> shine;
  Countdown countdown;
};

/// "167:59:59" for the seconds past a deadline that is still to come, and nothing once it has gone.
/// The hours have at least `hourDigits` digits.
std::string TimeLeftText(std::int64_t secondsPast, int hourDigits, std::string_view before = {},
                         std::string_view after = {});

}  // namespace vantor
