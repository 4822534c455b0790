// The rules of the "Perdeler" dialog: the pairs the score uses with their
// komas, the Koma table it writes (only values off the table, entries of
// unused pairs kept), the Ahenk, refusals and the modified flag.
#include <gtest/gtest.h>

#include "commands/TuningForm.h"

namespace ulvo {
namespace {

struct Messages : Platform {
  std::vector<std::string> shown;
  void Message(std::string_view text) override { shown.emplace_back(text); }
};

class TuningForms : public ::testing::Test {
 protected:
  TuningForms() {
    doc.ScoreText = u"-4M#4F4L-4M";
    doc.Extension.Koma = u"bS:-3  -M:-2";  // bS: a pair the score does not use
    form.Open();
  }
  Document doc;
  Messages platform;
  TuningForm form{doc, platform};
};

TEST_F(TuningForms, ListsThePairsInUseWithTheirValues) {
  ASSERT_EQ(form.rows.size(), 2u);
  EXPECT_EQ(form.rows[0].glyph, u'-');
  EXPECT_EQ(form.rows[0].tableValue, -1);
  EXPECT_EQ(form.rows[0].value, -2);  // the table's own entry
  EXPECT_EQ(form.rows[1].label, "# Fa");
  EXPECT_EQ(form.rows[1].value, 4);
  EXPECT_EQ(form.ahenk, 0);

  // Confirmed as opened: the table stays as written and nothing is modified.
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(doc.Extension.Koma, u"bS:-3  -M:-2");
  EXPECT_FALSE(doc.Modified);
}

TEST_F(TuningForms, WritesOnlyValuesOffTheTableKeepingUnusedEntries) {
  struct Case {
    int minus, sharp, ahenk;
    std::u16string koma;
  };
  const Case cases[] = {
      {-1, 4, 0, u"bS:-3"},           // back to the table: the entry goes
      {-2, 3, -9, u"bS:-3 -M:-2 #F:+3"},
      {0, 4, -22, u"bS:-3 -M:0"},
  };
  for (const Case& c : cases) {
    doc.Modified = false;
    form.rows[0].value = c.minus;
    form.rows[1].value = c.sharp;
    form.ahenk = c.ahenk;
    ASSERT_TRUE(form.Confirm());
    EXPECT_EQ(doc.Extension.Koma, c.koma);
    EXPECT_EQ(doc.Extension.Ahenk, c.ahenk);
    EXPECT_TRUE(doc.Modified);
    form.Open();
  }
  EXPECT_TRUE(platform.shown.empty());
}

TEST_F(TuningForms, RefusesValuesOutOfRange) {
  const ExtensionBlock before = doc.Extension;
  form.rows[1].value = 10;
  EXPECT_FALSE(form.Confirm());
  form.rows[1].value = 4;
  form.ahenk = -54;
  EXPECT_FALSE(form.Confirm());
  EXPECT_EQ(platform.shown.size(), 2u);
  EXPECT_EQ(doc.Extension, before);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(TuningForms, AnUnreadableTableStaysUntilAValueIsSet) {
  doc.Extension.Koma = u"xx";
  form.Open();
  EXPECT_EQ(form.rows[0].value, -1);
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(doc.Extension.Koma, u"xx");
  EXPECT_FALSE(doc.Modified);
  form.rows[0].value = -3;
  ASSERT_TRUE(form.Confirm());
  EXPECT_EQ(doc.Extension.Koma, u"-M:-3");
}

// The named ahenks follow the neys: a longer ney sounds lower, a nısfiye an
// octave above its ney, the longest (Davud) an octave below the written notes.
TEST(AhenkChoices, FollowTheNeysFromShortestToLongest) {
  const auto& choices = TuningForm::AhenkChoices;
  EXPECT_EQ(choices[0].komas, 0);
  const auto komasOf = [&](std::string_view name) {
    for (const AhenkChoice& c : choices)
      if (c.name == name) return c.komas;
    ADD_FAILURE() << "no ahenk " << name;
    return 0;
  };
  EXPECT_EQ(komasOf("Bolahenk nısfiye") - komasOf("Bolahenk"), 53);
  EXPECT_EQ(komasOf("Davud"), -53);
  for (std::size_t i = 2; i < choices.size(); ++i) {
    EXPECT_LT(choices[i].komas, choices[i - 1].komas) << choices[i].name;
    EXPECT_GE(choices[i].komas, -53) << choices[i].name;
  }
}

}  // namespace
}  // namespace ulvo
