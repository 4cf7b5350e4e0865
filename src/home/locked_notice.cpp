/*
 * Fills a page with a panel that names a locked feature, shows its emblem under a padlock and says
 * how to unlock it, and returns the panel's node.
 */
#include "home/locked_notice.h"

#include "foundations/kit/kit.h"

namespace vantor {

Node& BuildLockedNotice(Node& page, Picture emblem, std::string_view feature) {
  using namespace kit;
  Node& notice = Panel(page, Centre(0, 40, 800, 660)).GetNode();
  Ribbon(notice, feature, Top(0, -14, 680, 152), Hue::Blue);
  Glow(notice, Centre(0, 50, 560), kBlue.WithAlpha(0.4f));
  const Image& picture = Icon(notice, emblem, Centre(0, 50, 280));
  Icon(picture, "ui/icons/lock", BottomRight(-20, 40, 140));
  Text(notice, "Clear zone 1 to unlock", Bottom(0, 120, 700, 80), kButton);
  return notice;
}

}  // namespace vantor
