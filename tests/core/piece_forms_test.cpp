// The dialogs' rules for the piece's values (title, composer, makam, usul,
// form, tempo, lyrics) and the page limit: what they store, what they refuse
// with a message, and that every change marks the document modified.
#include <gtest/gtest.h>

#include "document/DocumentCommands.h"
#include "document/FileFormat.h"
#include "document/LyricsForm.h"
#include "document/PageLimit.h"
#include "document/PieceInfoForm.h"
#include "support/TestPage.h"

namespace ulvo {
namespace {

struct Messages : Platform {
  std::vector<std::string> shown;
  void Message(std::string_view text) override { shown.emplace_back(text); }
};

class PieceForms : public ::testing::Test {
 protected:
  PieceForms() {
    doc.Extension.Title = u"Aldanma";
    doc.Extension.Tempo = 96;
  }
  Document doc;
  Messages platform;
};

TEST_F(PieceForms, PieceInfoOpensOnTheValuesAndStoresAChangeAsModified) {
  PieceInfoForm form(doc, platform);
  form.Open();
  EXPECT_EQ(form.txtEser[PieceInfoForm::Title], u"Aldanma");
  EXPECT_EQ(form.txtEser[PieceInfoForm::Makam], u"");
  EXPECT_EQ(form.txtEser[PieceInfoForm::Tempo], u"96");

  // Confirmed unchanged: nothing is modified.
  ASSERT_TRUE(form.Confirm());
  EXPECT_FALSE(doc.Modified);

  form.txtEser[PieceInfoForm::Composer] = u"Hacı Arif Bey";
  form.txtEser[PieceInfoForm::Makam] = u"Uşşak";
  form.txtEser[PieceInfoForm::Usul] = u"Aksak";
  form.txtEser[PieceInfoForm::Form] = u"Şarkı";
  form.txtEser[PieceInfoForm::Tempo] = u" 400 ";
  ASSERT_TRUE(form.Confirm());
  EXPECT_TRUE(form.confirmed);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(doc.Extension.Composer, u"Hacı Arif Bey");
  EXPECT_EQ(doc.Extension.Makam, u"Uşşak");
  EXPECT_EQ(doc.Extension.Usul, u"Aksak");
  EXPECT_EQ(doc.Extension.Form, u"Şarkı");
  EXPECT_EQ(doc.Extension.Tempo, 400);

  form.txtEser[PieceInfoForm::Tempo] = u"";  // an empty tempo is the default
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(doc.Extension.Tempo, TempoDefault);
  EXPECT_TRUE(platform.shown.empty());
}

TEST_F(PieceForms, PieceInfoRefusesAWrongFieldAndStoresNothing) {
  const struct {
    PieceInfoForm::Field field;
    std::u16string text;
    const char* message;
  } wrong[] = {
      {PieceInfoForm::Tempo, u"19", "Tempo 20 ile 400 arasında bir tam sayı olmalı."},
      {PieceInfoForm::Tempo, u"401", "Tempo 20 ile 400 arasında bir tam sayı olmalı."},
      {PieceInfoForm::Tempo, u"9a", "Tempo 20 ile 400 arasında bir tam sayı olmalı."},
      {PieceInfoForm::Tempo, u"-80", "Tempo 20 ile 400 arasında bir tam sayı olmalı."},
      {PieceInfoForm::Title, u"Ney \u266A",
       "Başlık alanındaki \"\u266A\" (U+266A) karakteri dosyaya yazılamaz: Windows-1254 kod sayfasında yok."},
      {PieceInfoForm::Form, u"a\nb", "Form alanındaki U+000A karakteri dosyaya yazılamaz: bir denetim karakteri."},
  };
  for (const auto& c : wrong) {
    SCOPED_TRACE(c.message);
    PieceInfoForm form(doc, platform);
    form.Open();
    form.txtEser[PieceInfoForm::Makam] = u"Hicaz";  // right, and not stored either
    form.txtEser[c.field] = c.text;
    EXPECT_FALSE(form.Confirm());
    ASSERT_FALSE(platform.shown.empty());
    EXPECT_EQ(platform.shown.back(), c.message);
    EXPECT_EQ(doc.Extension.Makam, u"");
    EXPECT_FALSE(doc.Modified);
  }
}

TEST_F(PieceForms, LyricsStoreOneVerseAndRefuseWhatTheFileCannotHold) {
  LyricsForm form(doc, platform);
  form.Open();
  EXPECT_EQ(form.txtGufte, u"");
  form.txtGufte = u"Al-dan-ma dün-ya-nın_ * şe-ri";
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(doc.Extension.Lyrics, u"Al-dan-ma dün-ya-nın_ * şe-ri");
  EXPECT_TRUE(doc.Modified);

  doc.Modified = false;
  form.txtGufte = u"gül \u2740";
  EXPECT_FALSE(form.Confirm());
  EXPECT_EQ(platform.shown.back(),
            "Güfte alanındaki \"\u2740\" (U+2740) karakteri dosyaya yazılamaz: Windows-1254 kod sayfasında yok.");
  EXPECT_EQ(doc.Extension.Lyrics, u"Al-dan-ma dün-ya-nın_ * şe-ri");
  EXPECT_FALSE(doc.Modified);
}

TEST_F(PieceForms, PageLimitOffAndOnMarksModifiedAndRefusesToCutTheScore) {
  EXPECT_TRUE(SetPageLimit(doc, platform, false, false));
  EXPECT_FALSE(doc.Extension.PageLimit);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(EncodeDocument(doc).substr(EncodeDocument(doc).find("Sayfa")), "Sayfa=serbest\r\n");

  // Back on while the text needs more pages: refused with a message.
  doc.Modified = false;
  EXPECT_FALSE(SetPageLimit(doc, platform, true, true));
  EXPECT_FALSE(doc.Extension.PageLimit);
  EXPECT_FALSE(doc.Modified);
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_NE(platform.shown[0].find("sayfa sınırı açılamaz"), std::string::npos);

  EXPECT_TRUE(SetPageLimit(doc, platform, true, false));
  EXPECT_TRUE(doc.Extension.PageLimit);
  EXPECT_TRUE(doc.Modified);
}

TEST(PieceCommands, TheCommandsRunTheirDialogsAndANewDocumentStartsWithoutTheValues) {
  struct DialogPlatform : testing::RecordingPlatform {
    int dialogs = 0;
    void ShowPieceInfoDialog(PieceInfoForm& form) override {
      ++dialogs;
      form.txtEser[PieceInfoForm::Title] = u"Bir";
      EXPECT_TRUE(form.Confirm());
    }
    void ShowLyricsDialog(LyricsForm& form) override {
      ++dialogs;
      form.txtGufte = u"la la";
      EXPECT_TRUE(form.Confirm());
    }
  };
  Document doc;
  RecordingTarget screen;
  DialogPlatform platform;
  platform.log = &screen;
  Layout L(doc, screen, platform);
  ChoosePieceInfo(L);
  ChooseLyrics(L);
  TogglePageLimit(L);
  EXPECT_EQ(platform.dialogs, 2);
  EXPECT_EQ(doc.Extension.Title, u"Bir");
  EXPECT_EQ(doc.Extension.Lyrics, u"la la");
  EXPECT_FALSE(doc.Extension.PageLimit);
  TogglePageLimit(L);  // nothing needs a second page yet: back on
  EXPECT_TRUE(doc.Extension.PageLimit);

  doc.Modified = false;
  NewDocument(L);
  EXPECT_TRUE(doc.Extension.IsDefault());
}

}  // namespace
}  // namespace ulvo
