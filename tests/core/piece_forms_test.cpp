// The dialogs' rules for the piece's values (title, composer, makam, usul,
// form, tempo, lyrics) and the page limit: what they store, what they refuse
// with a message, and that every change marks the document modified.
#include <gtest/gtest.h>

#include "commands/DocumentCommands.h"
#include "commands/LyricsForm.h"
#include "commands/PageLimit.h"
#include "commands/PieceInfoForm.h"
#include "commands/UsulChangeForm.h"
#include "document/FileFormat.h"
#include "score/Utf.h"
#include "support/TestPage.h"
#include "walk/LayOut.h"

namespace ulvo {
namespace {

struct Messages : Platform {
  std::vector<std::string> shown;
  std::vector<std::string> asked;
  Answer answer = Answer::Cancel;
  void Message(std::string_view text) override { shown.emplace_back(text); }
  Answer Ask(std::string_view question) override {
    asked.emplace_back(question);
    return answer;
  }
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
  form.txtEser[PieceInfoForm::Lyricist] = u"Nâmık Kemal";
  form.txtEser[PieceInfoForm::Makam] = u"Uşşak";
  form.txtEser[PieceInfoForm::Usul] = u"Aksak";
  form.txtEser[PieceInfoForm::Form] = u"Şarkı";
  form.txtEser[PieceInfoForm::Tempo] = u" 400 ";
  ASSERT_TRUE(form.Confirm());
  EXPECT_TRUE(form.confirmed);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(doc.Extension.Composer, u"Hacı Arif Bey");
  EXPECT_EQ(doc.Extension.Lyricist, u"Nâmık Kemal");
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

TEST_F(PieceForms, TheVersesStoreTogetherAndAWrongOneIsNamedAndStoresNone) {
  doc.Extension.Lyrics2 = u"eski";
  LyricsForm form(doc, platform);
  form.Open();
  EXPECT_EQ(form.Line(2), u"eski");
  form.txtGufte = u"a b";
  form.Line(2) = u"";
  form.Line(6) = u"al-tı \u2740";
  EXPECT_FALSE(form.Confirm());
  EXPECT_EQ(platform.shown.back(),
            "6. kıta alanındaki \"\u2740\" (U+2740) karakteri dosyaya yazılamaz: Windows-1254 kod sayfasında yok.");
  EXPECT_EQ(doc.Extension.Lyrics2, u"eski");
  EXPECT_EQ(doc.Extension.Lyrics, u"");
  EXPECT_FALSE(doc.Modified);
  form.Line(6) = u"al-tı";
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(doc.Extension.Lyrics, u"a b");
  EXPECT_EQ(doc.Extension.Lyrics2, u"");
  EXPECT_EQ(doc.Extension.Lyrics6, u"al-tı");
  EXPECT_TRUE(doc.Modified);
  doc.Modified = false;
  ASSERT_TRUE(form.Confirm());  // nothing changed: not modified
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
    void ShowPieceInfoDialog(PieceInfoFields& form) override {
      ++dialogs;
      form.txtEser[PieceInfoFields::Title] = u"Bir";
      EXPECT_TRUE(form.Confirm());
    }
    void ShowLyricsDialog(LyricsFields& form) override {
      ++dialogs;
      form.Line(1) = u"la la";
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

// Lyrics given to a page nearly full of low beams push its systems apart
// past the page's end: the page limit is lifted, the status line says so and
// nothing of the text is lost. The same lyrics on a short score keep it.
TEST(PieceCommands, LyricsThatNoLongerFitOnePageLiftThePageLimit) {
  struct LyricsPlatform : testing::RecordingPlatform {
    std::vector<std::string> status;
    void ShowLyricsDialog(LyricsFields& form) override {
      form.Line(1) = u"gön-lüm dî-vâ-ne bir me-lek-sî pe-ri gam";
      EXPECT_TRUE(form.Confirm());
    }
    void ShowStatus(std::string_view text) override { status.emplace_back(text); }
  };
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "a full page" : "a short score");
    Document doc;
    RecordingTarget screen;
    LyricsPlatform platform;
    platform.log = &screen;
    Layout L(doc, screen, platform);
    // As many bars as one page holds without lyrics.
    std::u16string text = u"8s8t8u8t/";
    while (full && !LayOut(doc, {}).PageFull()) {
      text = doc.ScoreText;
      doc.ScoreText += u"8s8t8u8t/";
    }
    doc.ScoreText = text;
    ASSERT_TRUE(doc.Extension.PageLimit);
    ChooseLyrics(L);
    EXPECT_EQ(doc.ScoreText, text);
    EXPECT_EQ(doc.Extension.PageLimit, !full);
    EXPECT_EQ(platform.status.size(), full ? 1u : 0u);
    if (full) {
      EXPECT_NE(platform.status.front().find("sayfa sınırı kaldırıldı"), std::string::npos);
    }
  }
}

TEST_F(PieceForms, ANewUsulOffersItsTimeSignature) {
  PieceInfoForm form(doc, platform);
  form.Open();
  form.txtEser[PieceInfoForm::Usul] = u"Aksak";
  platform.answer = Answer::Yes;
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(platform.asked, (std::vector<std::string>{"Bu usulün ölçüsü 9/8. Eserin ölçüsü 9/8 olsun mu?"}));
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{9, 8}));
  // A name the table lacks, or the same usul again: no question.
  form.Open();
  form.txtEser[PieceInfoForm::Usul] = u"Kendi usulüm";
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(platform.asked.size(), 1u);
}

TEST_F(PieceForms, UsulChangeChecksAsTheSignatureDialogAndGivesTheMark) {
  doc.ScoreText = u"8S8S8S8S8S8S8S8S8S/[§10/8 Aksaksemai\"]8S8S8S8S8S8S8S8S8S8S/";
  doc.TimeSignature = {9, 8};
  doc.Extension.Usul = u"Aksak";
  UsulChangeForm form(doc, platform);
  doc.CursorPos = static_cast<int>(doc.ScoreText.size());
  form.Open();  // what is in force at the cursor
  EXPECT_EQ(form.txtOlcu[0] + u"/" + form.txtOlcu[1] + u" " + form.txtUsul, u"10/8 Aksaksemai");
  struct Case {
    std::u16string beats, unit, usul, tempo;
    std::string result;  // the mark, or the message
  };
  const std::vector<Case> cases = {
      {u"6", u"8", u"Yürüksemai", u"160", "[§6/8 Yürüksemai =160\"]"},
      {u"4", u"4", u"", u"", "[§4/4\"]"},
      {u"100", u"4", u"", u"", "Ölçü 1 yanlis"},
      {u"4", u"", u"", u"", "Ölçü 2 yanlis"},
      {u"4", u"x", u"", u"", "Ölçü 2 yanlis"},
      {u"4", u"4", u"A\"B", u"", "Usul adında \" ya da = olamaz."},
      {u"4", u"4", u"", u"10", "Tempo 20 ile 400 arasında bir tam sayı olmalı."},
  };
  for (const Case& c : cases) {
    platform.shown.clear();
    form.txtOlcu = {c.beats, c.unit};
    form.txtUsul = c.usul;
    form.txtTempo = c.tempo;
    const bool ok = form.Confirm();
    EXPECT_EQ(ok ? U16ToUtf8(form.mark) : platform.shown.at(0), c.result) << c.result;
  }
  form.txtUsul = u"Curcuna";
  ASSERT_TRUE(form.TakeUsulSignature());
  EXPECT_EQ(form.txtOlcu[0] + u"/" + form.txtOlcu[1], u"10/8");
}

}  // namespace
}  // namespace ulvo
