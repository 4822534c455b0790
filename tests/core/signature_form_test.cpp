// The time and key signature dialog: its fields, the checks on confirming and
// the command that shows it.
#include <gtest/gtest.h>

#include <functional>

#include "commands/SignatureForm.h"
#include "render/RecordingTarget.h"
#include "support/TestPage.h"

namespace ulvo {
namespace {

class DialogPlatform : public testing::RecordingPlatform {
 public:
  std::function<void(SignatureFields&)> user;  // what the user does in the dialog
  int shown = 0;
  void ShowSignatureDialog(SignatureFields& form) override {
    ++shown;
    if (user) user(form);
  }
};

struct ConfirmCase {
  std::u16string upper, lower;
  std::array<std::u16string, 7> key;
  std::string message;  // empty: accepted
  int16_t last = -1;    // accepted: KeySignature.Last and entry 0
  int16_t accidental0 = 0, pitch0 = 0;
  TimeSignature time{4, 4};
};

TEST(SignatureForm, ChecksTheFieldsInOrderAndStoresAllOrNothing) {
  const ConfirmCase cases[] = {
      {u"4", u"4", {}, "", -1},
      {u"09", u"16", {}, "", -1, 0, 0, {9, 16}},
      {u"100", u"4", {}, "Ölçü 1 yanlis"},
      {u"4", u"", {}, "Ölçü 2 yanlis"},
      {u"x", u"4", {}, "Ölçü 1 yanlis"},
      {u"4", u"x", {}, "Ölçü 2 yanlis"},
      {u"-1", u"4", {}, "Ölçü 1 yanlis"},  // only digits count as a number
      {u"4", u".5", {}, "Ölçü 2 yanlis"},
      {u"4", u" 4", {}, "Ölçü 2 yanlis"},
      {u"", u"4", {u"f#"}, "Ölçü 1 yanlis"},  // the time comes first
      {u"4", u"4", {u"#f"}, "", 0, 3, 15},
      {u"4", u"4", {u"Bt"}, "", 0, 8, 18},
      {u"4", u"4", {u"#Qf"}, "", 0, 3, 15},  // the middle is not looked at
      {u"4", u"4", {u"f#"}, "Donanim 1,1 yanlis"},
      {u"4", u"4", {u"#f", u"#"}, "Donanim 2,2 yanlis"},
      {u"4", u"4", {u"#f", u"bT", u"xf"}, "Donanim 3,1 yanlis"},
      {u"4", u"4", {u"#f", u"bT", u"", u"zz"}, "", 1, 3, 15},  // boxes after an empty one ignored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.upper.begin(), c.upper.end()) + "/" + std::string(c.lower.begin(), c.lower.end()) +
                 " " + c.message);
    Document doc;
    doc.TimeSignature = {3, 8};
    doc.KeySignature.Last = 0;
    doc.KeySignature.Accidental[0] = 5;
    doc.KeySignature.Pitch[0] = 1;
    const Document before = doc;
    testing::RecordingPlatform platform;
    SignatureForm form(doc, platform);
    form.txtOlcu = {c.upper, c.lower};
    form.txtDonanim = c.key;
    const bool accepted = form.Confirm();
    EXPECT_EQ(accepted, c.message.empty());
    EXPECT_EQ(form.confirmed, accepted);
    if (!accepted) {
      EXPECT_EQ(platform.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(doc.TimeSignature, before.TimeSignature);
      EXPECT_EQ(doc.KeySignature, before.KeySignature);
      continue;
    }
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(doc.KeySignature.Last, c.last);
    if (c.last >= 0) {
      EXPECT_EQ(doc.KeySignature.Accidental[0], c.accidental0);
      EXPECT_EQ(doc.KeySignature.Pitch[0], c.pitch0);
    }
    EXPECT_EQ(doc.TimeSignature, c.time);
  }
}

TEST(SignatureForm, OpensFromTheSignaturesAndReadsThemBackUnchanged) {
  Document doc;
  doc.TimeSignature = {9, 8};
  const std::u16string entries[] = {u"#f", u"$d", u"*s", u"+r", u"=L", u"-m", u"BQ"};
  doc.KeySignature.Last = 6;
  for (std::size_t i = 0; i < 7; ++i) {
    doc.KeySignature.Accidental[i] = PositionIn(entries[i][0], AccidentalSymbols);
    doc.KeySignature.Pitch[i] = PositionIn(entries[i][1], PitchLetters);
  }
  const Document before = doc;
  testing::RecordingPlatform platform;
  SignatureForm form(doc, platform);
  form.txtDonanim[0] = u"left over";
  form.Open();
  EXPECT_EQ(form.txtOlcu[0], u"9");
  EXPECT_EQ(form.txtOlcu[1], u"8");
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(form.txtDonanim[i], entries[i]);
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(doc.KeySignature, before.KeySignature);
  EXPECT_EQ(doc.TimeSignature, before.TimeSignature);

  doc.KeySignature.Last = 1;
  form.Open();
  EXPECT_EQ(form.txtDonanim[1], u"$d");
  EXPECT_EQ(form.txtDonanim[2], u"");
}

TEST(ChooseSignatures, ShowsTheDialogThenMakesTheSlotsCurrent) {
  Document doc;
  doc.Modified = false;
  doc.TimeSignature = {3, 4};
  RecordingTarget screen;
  DialogPlatform platform;
  Layout L(doc, screen, platform);

  // Closed without confirming: nothing changes.
  platform.user = [](SignatureFields& form) { EXPECT_EQ(form.txtOlcu[0], u"3"); };
  ChooseSignatures(L);
  EXPECT_EQ(platform.shown, 1);
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{3, 4}));
  EXPECT_EQ(doc.LineSlots, 40);

  // Confirmed after one wrong try: three entries leave 37 slots a system.
  platform.user = [](SignatureFields& form) {
    form.txtDonanim = {u"#f", u"bT", u"x"};
    EXPECT_FALSE(form.Confirm());
    form.txtDonanim[2] = u"Bm";
    form.txtOlcu = {u"7", u"8"};
    EXPECT_TRUE(form.Confirm());
  };
  ChooseSignatures(L);
  EXPECT_EQ(platform.messages, std::vector<std::string>{"Donanim 3,1 yanlis"});
  EXPECT_EQ(doc.KeySignature.Last, 2);
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{7, 8}));
  EXPECT_EQ(doc.LineSlots, 37);
  EXPECT_FALSE(doc.Modified);  // signatures alone are no change of the text
}

TEST(ChooseSignatures, RefusesSignaturesUnderWhichTheScoreRunsOffThePage) {
  // Twelve full systems of quarter notes under an empty key signature.
  Document doc;
  for (int note = 0; note < 12 * 40; ++note) doc.ScoreText += u"4S";
  doc.UpdateLineSlots();
  RecordingTarget screen;
  DialogPlatform platform;
  Layout L(doc, screen, platform);

  // Five key entries take five slots of every system: refused, the dialog
  // stays open, and closing it keeps the old signatures.
  bool refused = false;
  platform.user = [&](SignatureFields& form) {
    form.txtDonanim = {u"#f", u"bT", u"Bm", u"#d", u"#s"};
    refused = !form.Confirm();
  };
  ChooseSignatures(L);
  EXPECT_TRUE(refused);
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Bu ölçü ve donanımla eser sayfaya sığmıyor; eski ölçü ve donanım kalıyor."});
  EXPECT_EQ(doc.KeySignature.Last, -1);
  EXPECT_EQ(doc.LineSlots, 40);
  EXPECT_FALSE(L.walk.PageFull);

  // A time signature alone takes no slot: accepted.
  platform.user = [](SignatureFields& form) {
    form.txtOlcu = {u"9", u"8"};
    EXPECT_TRUE(form.Confirm());
  };
  ChooseSignatures(L);
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{9, 8}));
  EXPECT_EQ(platform.messages.size(), 1u);
}

}  // namespace
}  // namespace ulvo
