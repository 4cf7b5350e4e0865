/*
 * Checks who hears an event, in what order and with what data. Small listeners append their letter
 * to one shared string, so a single comparison shows both the calls and their order. Send
 * dispatches without data, then returns and empties that string.
 */
#include "foundations/events/event_dispatcher.h"

#include "foundations/events/event_listeners.h"
#include "foundations/logs.h"
#include "foundations/stage_fixture.h"

namespace vantor {
namespace {

struct Ear : Object {
  Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}
  void Hear() { heard += letter; }
  void HearCombo(const EventKey::EventRefreshCombo& event) { heard += std::to_string(event.Combo); }

  // Shared by the ears of a test, so the string must outlive them.
  std::string& heard;
  char letter;
};

class BusTest : public StageFixture {
 protected:
  void Listen(Ear& ear) { Bus().AddListener(EventKey::NewWave, ear, &Ear::Hear); }
  std::string Send() {
    Bus().Dispatch(EventKey::NewWave);
    return std::exchange(heard, {});
  }

  std::string heard;
  Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(BusTest, AListenerIsCalledOnceAndANewcomerTakesTheFreedSlot) {
  for (Ear* ear : {&a, &b, &a}) Listen(*ear);
  EXPECT_EQ(Send(), "ab");
  Bus().RemoveListener(EventKey::NewWave, a, &Ear::Hear);
  Listen(c);
  // "cb" and not "bc": the newcomer sits in the place that a left, ahead of b.
  EXPECT_EQ(Send(), "cb");
}

TEST_F(BusTest, AListenerGoesWithItsOwner) {
  // The ear dies at the end of this statement, so a later send must not reach it.
  Listen(*std::make_unique<Ear>(heard, 'x'));
  Listen(a);
  Bus().AddListener(a, &Ear::HearCombo);
  Listen(b);
  Bus().RemoveListeners(a);
  // Dispatch does not empty the string, so a surviving combo listener would put "7" before the
  // "b".
  Bus().Dispatch(EventKey::EventRefreshCombo{7});
  EXPECT_EQ(Send(), "b");
}

TEST_F(BusTest, ASendSkipsTheRemovedAndTheAddedButNoOther) {
  Object meddler;
  Bus().AddListener(EventKey::NewWave, meddler, [&] {
    // The lambda goes on using its captures after removing itself, so the bus has to keep it alive
    // until it returns.
    Bus().RemoveListeners(meddler);
    Bus().RemoveListeners(a);
    Listen(c);
  });
  Listen(a);
  Listen(b);
  EXPECT_EQ(Send(), "b");
  EXPECT_EQ(Send(), "cb");
}

TEST_F(BusTest, ListenersGetRecordsAndPayloads) {
  Bus().AddListener(a, &Ear::HearCombo);
  // Hear takes no argument, so the record type must be named here; b is called without the record.
  Bus().AddListener<EventKey::EventRefreshCombo>(b, &Ear::Hear);
  Bus().AddListener(EventKey::EndWave, c, [this](const std::any& payload) {
    // The cast needs the exact type char; any other payload would throw.
    heard += payload.has_value() ? std::any_cast<char>(payload) : '-';
  });
  Bus().Dispatch(EventKey::EventRefreshCombo{7});
  Bus().Dispatch(EventKey::EndWave, '!');
  Bus().Dispatch(EventKey::EndWave);
  Bus().RemoveListener(a, &Ear::HearCombo);
  Bus().Dispatch<EventKey::EventRefreshCombo>();
  EXPECT_EQ(heard, "7b!-b");
}

TEST_F(BusTest, TheDebugLogTellsAnEmptiedKeyFromAnUnknownOne) {
  Listen(a);
  // Leaves the key known but without listeners, which logs a count of 0. EndWave never had one and
  // gets the other message.
  Bus().RemoveListeners(a);
  Logs::Settings().ObserverLogEnable = true;
  Send();
  Bus().Dispatch(EventKey::EndWave);
  EXPECT_EQ(TakeLog(), (Lines{"[EventDispatcher][105] Dispatch total_events=0, key=105, action=[])",
                              "[EventDispatcher][116] No dispatch to send: (key:116, action:)"}));
}

TEST_F(BusTest, AListenerComponentHearsOnlyWhileEnabled) {
  Node& node = Stage().AddChild("Listener");
  // Set once: switching the node off and on again brings the listener back without another call.
  node.Add<EvenDisableListener>().SetListener(EventKey::NewWave, [this] { a.Hear(); });
  node.SetActive(false);
  EXPECT_EQ(Send(), "");
  node.SetActive(true);
  EXPECT_EQ(Send(), "a");
}

}  // namespace
}  // namespace vantor
