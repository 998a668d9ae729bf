#include "editor/ColumnViews.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"

using programlist::kChannelColumnCount;

const int CompleteViewWidths[kChannelColumnCount] = {30, 150, 110, 60, 60, 60, 40, 55,
                                                     55, 55,  55,  35, 35, 65, 135};
const int StandardViewWidths[kChannelColumnCount] = {30, 180, 90, 60, 90, 90, 0,  75,
                                                     0,  0,   0,  80, 80, 65, 160};

namespace {

void SetViewWidths(const int (&widths)[kChannelColumnCount]) {
  TEditForm* window = FrameForm != nullptr ? FrameForm->ActiveEditor() : nullptr;
  if (window == nullptr) return;
  for (TStringGrid* grid : {window->Programmliste, window->R_Programmliste}) {
    for (int col = 0; col < kChannelColumnCount; ++col) grid->SetColWidths(col, widths[col]);
  }
}

}  // namespace

void ShowAllColumns() {
  SetViewWidths(CompleteViewWidths);
}
void ShowStandardColumns() {
  SetViewWidths(StandardViewWidths);
}
