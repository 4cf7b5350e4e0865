/*
 * Builds the panel that shows a ball's picture, name and description, and plays its entrance.
 * SetInfo fills the widgets and starts a sequence that fades the panel in, types the texts and
 * unlocks the close button on the way. Hide ends that sequence and switches the tile off, and
 * SetInfo leaves it off. The caller can thus fly a ball of its own to BallPosition and then call
 * ActiveBall to put the tile in its place.
 */
#include "battle/screens/picks/panel_ball_info.h"

#include "battle/screens/motion.h"
#include "battle/screens/widgets.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "engine/particles/particles.h"
#include "foundations/formatting.h"

namespace vantor {

PanelBallInfo& PanelBallInfo::Build(Node& parent) {
  Node& node = kit::Group(parent, "BallInfo");
  auto& panel = node.Add<PanelBallInfo>();
  panel.cg = node.Add<FadeGroup>(0.f);
  panel.btnClose = TapAnywhere(node, "Continue");
  Rays(node, kit::Centre(0, 210, 860));
  const Image& card = kit::Panel(node, kit::Centre(0, -190, 880, 500));
  panel.txtName = kit::Text(card, "", kit::Top(0, -90, 780, 80), kit::kTitle.Tinted(kit::kGold));
  const Image& note = kit::Panel(card, kit::Fill(44, 155, 44, 52), kit::kNote);
  panel.txtDes = kit::Text(note, "", kit::Fill(28), kit::kInked.Sized(44));
  panel.tile = BallTile::Build(node, kit::Centre(0, 210, 250));
  kit::Group(panel.tile, "Burst", kit::Sized(0)).Add<Particles>("ui/reward_burst");
  panel.txtTaptocontinue = TapToContinue(node);
  return panel;
}

Vec2 PanelBallInfo::BallPosition() const { return tile->GetNode().Position(); }

void PanelBallInfo::Hide() {
  // A sequence left running would still unlock the button of a panel that is no longer shown.
  Tween::KillOf(*this);
  Present(*cg, false);
  tile->GetNode().SetActive(false);
}

void PanelBallInfo::SetInfo(BallType kind) {
  const BallContainer& ball = DataConstants::BallData().GetBall(kind);
  tile->Show(kind);
  txtName->SetText(UpperCase(ball.Name));
  txtDes->SetText(ball.BallFullDes);
  btnClose->Lock();
  Present(*cg, true);
  // The fade runs up to 1, so each showing has to start it from 0.
  cg->SetAlpha(0);
  // The fade takes 0.25 s and the two texts type together for 0.5 s, so the button unlocks at 0.75
  // s, before the prompt is typed.
  Tween::Sequence(*this)
      .Append(Tween::Fade(*cg, 1, 0.25f).Ease(Ease::Linear))
      .Append(TypeIn(*txtName, 0.5f))
      .Join(TypeIn(*txtDes, 0.5f))
      .AppendCallback([this] { btnClose->UnLock(); })
      .Append(TypeIn(*txtTaptocontinue, 0.5f));
}

void PanelBallInfo::ActiveBall() { tile->GetNode().SetActive(true); }

}  // namespace vantor
