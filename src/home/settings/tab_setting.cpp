/*
 * Builds the settings page and plays the credits over it. The credits are a tall column inside a
 * curtain that starts transparent; PlayCredits fades the curtain in, rolls the column upwards and
 * hides both again. HideCredits is the one way back to the resting state: it runs before a roll,
 * when the roll completes, and when the page is chosen, previewed or disabled.
 */
#include "home/settings/tab_setting.h"

#include <array>

#include "data/build_info.h"
#include "foundations/kit/kit.h"
#include "home/settings/ui_setting.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kCreditsFadeSeconds = 0.15f;
constexpr float kCreditsStartY = -2000;
// The column moves from -2000 to -2000 + 4000 = 2000 in 9 seconds, about 444 units a second.
constexpr float kCreditsTravelUnits = 4000;
constexpr float kCreditsRollSeconds = 9;
constexpr float kCreditsRestSeconds = 2;

struct Credit {
  const char* role;
  const char* names;
};

constexpr std::array<Credit, 7> kCredits = {{
    {"Design and code", "The Vantor team"},
    {"Art and animation", "The Vantor team"},
    {"Music and sound", "The Vantor team"},
    {"Starring", "Hazel, Sir Bram and friends"},
    {"Typeface", "League Spartan"},
    {"Built with", "SDL, Box2D, GLM, SQLite, curl, fmt"},
    {"And you", "Thank you for playing!"},
}};

}  // namespace

void TabSetting::Build(UiHome& home) {
  Node& page = home.Page(kSettingsPage);
  auto& tab = page.Add<TabSetting>();
  const Image& panel = Panel(page, Top(0, -790, 960, 1080));
  Ribbon(panel, "SETTINGS", Top(0, -14, 760, 152), Hue::Blue);
  tab.switches = UISetting::Build(Column(panel, Top(0, -400, 860, 560), 18));
  Slab(panel, "Account", "Account", Bottom(0, 305, 560, 130), Hue::Blue)
      .SetIcon("ui/icons/account")
      .SetUpEvent(tab, [] { Toast("Your account is connected"); });
  Slab(panel, "Credits", "Credits", Bottom(0, 145, 560, 130), Hue::Purple)
      .SetIcon("ui/icons/credits")
      .SetUpEvent(tab, &TabSetting::PlayCredits);
  Icon(page, "ui/brand/logo", Top(0, -1465, 520, 204));
  Text(page, "Versions: " + BuildInfo::Current().version, Top(0, -1610, 800, 50));
  tab.BuildCredits(page);
  home.AddPage(tab);
}

void TabSetting::BuildCredits(Node& page) {
  Node& curtain = Panel(page, Fill(), {}, kInk).GetNode();
  curtain.Add<TouchBlocker>();
  cgCredits = curtain.Add<FadeGroup>(0.f);
  // The height is the sum of the entries: 500 for the logo and 7 x 400 for the credits make 3300.
  // It has to grow by 400 with each credit added.
  rtCreditDes = Column(curtain, Sized(1000, 3300), 0);
  Icon(rtCreditDes, "ui/brand/logo", Sized(920, 500));
  for (const auto& [role, names] : kCredits) {
    Node& entry = Group(rtCreditDes, "Credit", Sized(1000, 400));
    Text(entry, role, Centre(0, 40, 960, 60), kButton.Sized(46).Tinted(kGold));
    Text(entry, names, Centre(0, -40, 960, 80), kButton);
  }
}

void TabSetting::OnChanger() {
  HideCredits();
  switches->UpdateUI();
}

void TabSetting::PlayCredits() {
  HideCredits();
  roll = Tween::Sequence(*this)
             .Append(Tween::Fade(*cgCredits, 1, kCreditsFadeSeconds))
             .AppendCallback([this] { cgCredits->SetBlocksTouches(true); })
             .Append(Tween::AnchoredMoveY(*rtCreditDes, kCreditsStartY + kCreditsTravelUnits,
                                          kCreditsRollSeconds)
                         .Ease(Ease::Linear))
             .AppendInterval(kCreditsRestSeconds)
             .OnComplete([this] { HideCredits(); });
}

void TabSetting::HideCredits() {
  // Killed first, as a roll still running would go on to move the column and change the curtain
  // after the lines below have reset them.
  roll.Kill();
  cgCredits->SetAlpha(0);
  cgCredits->SetBlocksTouches(false);
  rtCreditDes->SetAnchoredPosition({0, kCreditsStartY});
}

}  // namespace vantor
