#include "engine/ui/dismisser.h"

#include <ranges>

#include "engine/core/frame_time.h"
#include "engine/core/roster.h"
#include "engine/input/input.h"
#include "engine/ui/popup.h"

namespace kastrell {
namespace {

/// The frame whose Escape has been used, so that one press closes one dialog.
struct EscapeUse final : Service<EscapeUse> {
  std::uint64_t frame = 0;
  bool isUsed = false;
};

}  // namespace

void Dismisser::OnEnable() { Roster<Dismisser>::Join(*this); }

void Dismisser::OnDisable() { Roster<Dismisser>::Leave(*this); }

void Dismisser::Update() {
  if (!Input::IsPressed(Key::Escape)) return;
  EscapeUse& use = EscapeUse::Instance();
  if (use.isUsed && use.frame == FrameTime::FrameCount()) return;
  use.frame = FrameTime::FrameCount();
  use.isUsed = true;

  // Dialogs open over those before them, so the last one opened is on top.
  const auto members = Roster<Dismisser>::All();
  const auto open = std::ranges::find_if(members | std::views::reverse, &Dismisser::IsOpen);
  if (open == members.rend()) return;
  if ((*open)->control) return (*open)->control->Click();
  (*open)->close();
}

bool Dismisser::IsOpen() const {
  if (control ? !control->IsRunning() : !close) return false;
  const auto* popup = Owner().GetInParents<Popup>();
  return !popup || !popup->IsClosing();
}

}  // namespace kastrell
