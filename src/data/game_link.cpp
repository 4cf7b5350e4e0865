/*
 * Sends each announcement out over the event bus. The home refresh goes out only if isAtHome says
 * so, and its default answer is false until a hub replaces it.
 */
#include "data/game_link.h"

#include "engine/engine.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {

GameLink& GameLink::Instance() { return Engine::Service<GameLink>(); }

void Announce(StateChange what) { Bus().Dispatch(EventStateChanged{what}); }

void AnnounceMusic(bool on) { Bus().Dispatch(EventKey::EventMusic{on}); }

void ReportTask(TypeMission type, int quantity) {
  Bus().Dispatch(EventKey::EventDoTask{type, quantity});
}

void RefreshHomeIfShown() {
  if (GameLink::Instance().isAtHome()) Bus().Dispatch(EventKey::EventRefreshHome);
}

}  // namespace vantor
