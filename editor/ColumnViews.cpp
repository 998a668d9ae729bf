#include "editor/ColumnViews.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"

using programlist::kChannelColumnCount;

// The designed widths, measured against the grids' 11-pixel face: two columns
// are a little wider than designed, by what their texts need there. The
// service ID takes 56 instead of 55 for its header "Service-ID"; the standard
// view's satellite column takes 105 instead of 90 for "Astra/Eubird 28,2\xB0 O",
// the widest satellite name.
const int CompleteViewWidths[kChannelColumnCount] = {30, 150, 110, 60, 60, 60, 40, 56,
                                                     55, 55,  55,  35, 35, 65, 135};
const int StandardViewWidths[kChannelColumnCount] = {30, 180, 105, 60, 90, 90, 0,  75,
                                                     0,  0,   0,   80, 80, 65, 160};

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
