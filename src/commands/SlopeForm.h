#pragma once
// The beam slope dialog's state: the pending choice between a fixed and a
// fitted ("variable") slope, confirmed or cancelled. The window itself is the
// desktop program's.
#include "platform/DialogFields.h"
#include "render/Layout.h"

namespace ulvo {

class SlopeForm : public SlopeFields {
 public:
  explicit SlopeForm(bool& beamSlopeFixed);
  bool SlopeChoice;                    // the pending choice: true = fixed
  int SelectedIndex() const override;  // 0 "Sabit" (fixed), 1 "Degisken" (variable)
  void Choose(int index) override;     // an option button clicked
  void Confirm() override;             // "Tamam"
  void Cancel() override;              // "Vazgec"

 private:
  bool& beamSlopeFixed_;
};

// The "Egim" command: the dialog, then a full redraw either way.
void ChooseBeamSlope(Layout& L);

}  // namespace ulvo
