#pragma once

namespace kastrell {

struct EditorLayout;

void AddToolRail(EditorLayout& layout);
void AddUndoRedo(EditorLayout& layout);
void AddPanAndZoomPanel(EditorLayout& layout);
/// Lets the rail's buttons switch tools. The tools' panels must exist by now.
void AddToolSwitch(EditorLayout& layout);

}  // namespace kastrell
