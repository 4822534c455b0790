/*
 * Holds the beam slope choice apart from the setting until Confirm writes it back, so Cancel has
 * nothing to undo.
 */
#include "commands/SlopeForm.h"

#include "walk/DrawScore.h"

namespace ulvo {

SlopeForm::SlopeForm(bool& beamSlopeFixed) : SlopeChoice(beamSlopeFixed), beamSlopeFixed_(beamSlopeFixed) {}
int SlopeForm::SelectedIndex() const { return SlopeChoice ? 0 : 1; }
// Index 0 means fixed; other indexes mean not fixed.
void SlopeForm::Choose(int index) { SlopeChoice = index == 0; }
void SlopeForm::Confirm() { beamSlopeFixed_ = SlopeChoice; }
void SlopeForm::Cancel() {}

void ChooseBeamSlope(Layout& L) {
  SlopeForm form(L.options.BeamSlopeFixed);
  L.platform.ShowSlopeDialog(form);
  DrawScore(L);  // confirmed or cancelled, the page is drawn again
}

}  // namespace ulvo
