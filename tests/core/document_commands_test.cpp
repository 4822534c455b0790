// New, open, save, save as and the question about unsaved changes, with a
// platform that answers as each test tells it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "commands/DocumentCommands.h"
#include "commands/SignatureForm.h"
#include "document/FileFormat.h"
#include "render/RecordingTarget.h"

namespace ulvo {
namespace {

namespace fs = std::filesystem;

// Stands in for the user and the window: the questions and dialogs answer with what a test put in
// the fields, and each call leaves a count or a copy of its text. Assigning FakePlatform{} resets
// answers and records together, and because L is built on this same object the commands see the
// new state.
class FakePlatform : public Platform {
 public:
  // The first NewDocument call below relies on this default to play a user who cancels.
  Answer answer = Answer::Cancel;
  FileChoice openChoice, saveChoice;
  std::function<void(SignatureFields&)> user;  // what the user does in the signature dialog

  int asked = 0, scrolledToTop = 0, signatureDialogs = 0;
  std::vector<std::string> messages, captions, saveDialogPaths;
  std::vector<std::string> dialogTimes;  // the upper time box as each dialog opened

  void Message(std::string_view text) override { messages.emplace_back(text); }
  Answer Ask(std::string_view question) override {
    ++asked;
    // Checked inside the callback, so each test that reaches the question also verifies its
    // wording.
    EXPECT_EQ(question, "Degisiklikleri saklamak istiyor musunuz?");
    return answer;
  }
  FileChoice ChooseFileToOpen() override { return openChoice; }
  FileChoice ChooseFileToSave(std::string_view initialPath) override {
    saveDialogPaths.emplace_back(initialPath);
    return saveChoice;
  }
  void ShowSignatureDialog(SignatureFields& form) override {
    ++signatureDialogs;
    // Copied before user runs, so it keeps what the form was filled with, not what the test
    // enters. Narrowing character by character is enough for digits such as "3".
    dialogTimes.emplace_back(form.txtOlcu[0].begin(), form.txtOlcu[0].end());
    // Calling an empty std::function throws, so without this check a test that sets no user could
    // not pass through the dialog.
    if (user) user(form);
  }
  void ScrollToTop() override { ++scrolledToTop; }
  void SetCaption(std::string_view caption) override { captions.emplace_back(caption); }
};

// Builds a successful choice with an empty error; tests that need a cancelled or failed dialog
// overwrite the outcome afterwards. The bare file name is the part the captions show.
FileChoice Chosen(const fs::path& path) {
  return {DialogOutcome::Chosen, path.string(), path.filename().string(), ""};
}

class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ulvo-commands-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, so pattern has to be writable and folder
    // can only be taken from it afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  // A modified score with a 3/8 time and one key entry.
  void Edited(std::string path = "") {
    doc.ScoreText = u"4S4L";
    doc.CursorPos = 4;
    doc.TimeSignature = {3, 8};
    // Last is the index of the last key entry, not a count: 0 means one entry, held at index 0 of
    // both arrays.
    doc.KeySignature.Last = 0;
    doc.KeySignature.Accidental[0] = 8;
    doc.KeySignature.Pitch[0] = 11;
    // The slots per system depend on the key, so this has to follow the key entries. Each entry
    // costs one of 40 slots, which leaves 39 here.
    doc.UpdateLineSlots();
    doc.DocumentPath = std::move(path);
    doc.Modified = true;
  }
  static std::string Bytes(const fs::path& path) {
    // Binary mode keeps each \r\n as it stands in the file, so the comparisons see the exact line
    // ends.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  fs::path folder;
  Document doc;
  RecordingTarget screen;
  FakePlatform platform;
  // Declared after the three members it is built from, because members are initialised in the
  // order of their declaration.
  Layout L{doc, screen, platform};
};

// One way through the question: the state of the document, what the user answers in both dialogs,
// and what must come of it. The result is true when the caller may go on and replace the document.
struct AskCase {
  const char* name;
  bool modified;
  bool named;  // the document has a path
  Answer answer;
  DialogOutcome saveDialog;
  bool folderExists;  // the path is writable
  bool result;
  bool written;
  int messages;
};

TEST_F(Commands, AskToSaveGoesOnOnlyWhenNothingIsLost) {
  const AskCase cases[] = {
      {"unchanged: no question", false, true, Answer::Cancel, DialogOutcome::Cancelled, true, true, false, 0},
      {"cancel", true, true, Answer::Cancel, DialogOutcome::Chosen, true, false, false, 0},
      {"no: the changes are dropped", true, true, Answer::No, DialogOutcome::Chosen, true, true, false, 0},
      {"yes with a name", true, true, Answer::Yes, DialogOutcome::Cancelled, true, true, true, 0},
      {"yes unnamed, saved", true, false, Answer::Yes, DialogOutcome::Chosen, true, true, true, 0},
      {"yes unnamed, save dialog cancelled", true, false, Answer::Yes, DialogOutcome::Cancelled, true, false, false,
       0},
      {"yes unnamed, save dialog failed", true, false, Answer::Yes, DialogOutcome::Failed, true, false, false, 1},
      {"yes, the write fails", true, true, Answer::Yes, DialogOutcome::Chosen, false, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The subfolder "gone" is not created, so a write below it fails. An empty middle part adds
    // nothing and leaves the file directly in the test folder.
    const fs::path path = folder / (c.folderExists ? "" : "gone") / "lied.ulv";
    // An earlier row may have written the same file, which would make the check on c.written
    // meaningless.
    fs::remove(path);
    platform = FakePlatform{};
    platform.answer = c.answer;
    platform.saveChoice = Chosen(path);
    // Only the outcome changes; the path stays filled in, so a command that ignored a cancelled
    // dialog would write a file and fail the row.
    platform.saveChoice.outcome = c.saveDialog;
    platform.saveChoice.error = "the dialog broke";
    Edited(c.named ? path.string() : "");
    // Has to come after Edited, which sets the flag to true.
    doc.Modified = c.modified;

    EXPECT_EQ(AskToSave(L), c.result);
    EXPECT_EQ(platform.asked, c.modified ? 1 : 0);
    EXPECT_EQ(fs::exists(path), c.written);
    // Only a successful write clears the flag. After "No" the call returns true, yet the document
    // still counts as modified.
    EXPECT_EQ(doc.Modified, c.modified && !c.written);
    EXPECT_EQ(platform.messages.size(), static_cast<std::size_t>(c.messages));
    EXPECT_EQ(doc.ScoreText, u"4S4L");
  }
}

TEST_F(Commands, NewDocumentStartsEmptyWithTheSignaturesInForce) {
  Edited((folder / "lied.ulv").string());
  doc.BracketTextEntry = true;
  doc.CurrentDuration = u'8';
  // Moves the pen far from the first system, so the caret check below cannot pass on a leftover
  // position.
  L.pen = {5000, 9000};

  // Cancel keeps everything, but the start-up is over.
  const Document before = doc;
  EXPECT_FALSE(NewDocument(L));
  EXPECT_TRUE(doc.StartupDone);
  EXPECT_EQ(doc.ScoreText, before.ScoreText);
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(platform.captions.empty());
  EXPECT_EQ(platform.signatureDialogs, 0);

  platform.answer = Answer::No;
  platform.user = [](SignatureFields& form) {
    // Three key entries give Last 2 and 40 - 3 = 37 slots. The time boxes are left alone, so the
    // 3/8 they were filled with comes back as the new document's time.
    form.txtDonanim = {u"#f", u"#d", u"#s"};
    // ASSERT_TRUE returns from the enclosing function without a value, which works here because
    // the lambda returns void.
    ASSERT_TRUE(form.Confirm());
  };
  screen.calls.clear();
  EXPECT_TRUE(NewDocument(L));
  // The empty first system: cleared page, staff, clef, the time 3/8, the caret after it.
  const auto trace = screen.TraceLines();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "clear");
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                          [](const std::string& l) { return l.starts_with("text") && l.ends_with(" \" 3\""); }),
            1);
  // With no text to walk, the caret belongs where the pen stopped after the clef and signatures.
  EXPECT_EQ(L.caret.CaretX, L.pen.PenX);
  EXPECT_EQ(L.caret.CaretY, 2400);
  EXPECT_EQ(platform.dialogTimes, std::vector<std::string>{"3"});  // the previous document's time
  EXPECT_EQ(platform.captions, std::vector<std::string>{"Ulvo 7 - isimsiz -"});
  EXPECT_EQ(platform.scrolledToTop, 1);
  EXPECT_EQ(doc.ScoreText, u"");
  EXPECT_EQ(doc.DocumentPath, "");
  EXPECT_EQ(doc.CursorPos, 0);
  EXPECT_EQ(doc.CurrentDuration, u'4');
  EXPECT_FALSE(doc.Modified);
  EXPECT_FALSE(doc.BracketTextEntry);
  EXPECT_EQ(doc.KeySignature.Last, 2);
  EXPECT_EQ(doc.LineSlots, 37);
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{3, 8}));
  EXPECT_FALSE(fs::exists(folder / "lied.ulv"));  // "No" wrote nothing
}

TEST_F(Commands, OpenReadsTheFullFormAndReplacesTheDocument) {
  const fs::path path = folder / "saz semaisi.ulv";
  // The first number is the index of the last key entry, so 1 announces two pairs of accidental
  // and pitch: 3 and 15, then 7 and 3. The time 3/8 follows, and the last line is the score text.
  Put(path, " 1 \r\n 3 \r\n 15 \r\n 7 \r\n 3 \r\n 3 \r\n 8 \r\n[1.\"4S4L]\r\n");
  Edited();
  // With nothing to lose the question is skipped, which the count of zero below confirms.
  doc.Modified = false;
  doc.BracketTextEntry = true;
  platform.openChoice = Chosen(path);

  EXPECT_TRUE(OpenDocument(L));
  EXPECT_EQ(platform.asked, 0);
  EXPECT_EQ(doc.ScoreText, u"[1.\"4S4L]");
  EXPECT_EQ(doc.KeySignature.Last, 1);
  EXPECT_EQ(doc.KeySignature.Accidental[1], 7);
  EXPECT_EQ(doc.KeySignature.Pitch[1], 3);
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{3, 8}));
  EXPECT_EQ(doc.LineSlots, 38);
  EXPECT_EQ(doc.DocumentPath, path.string());
  EXPECT_EQ(doc.CursorPos, 0);
  EXPECT_FALSE(doc.Modified);
  EXPECT_FALSE(doc.BracketTextEntry);
  EXPECT_EQ(platform.captions, std::vector<std::string>{"Ulvo 7 - saz semaisi.ulv"});
  EXPECT_EQ(platform.scrolledToTop, 1);
  EXPECT_EQ(platform.signatureDialogs, 0);
  EXPECT_TRUE(platform.messages.empty());
}

// A short-form file holds only the score text, so key and time come from the signature dialog,
// which this test fills in with 5/8 and one key entry.
TEST_F(Commands, OpeningAShortFormFileAsksForTheSignatures) {
  const fs::path path = folder / "kisa.ulv";
  Put(path, "4S4D\r\n");
  platform.user = [](SignatureFields& form) {
    form.txtOlcu = {u"5", u"8"};
    form.txtDonanim[0] = u"bT";
    ASSERT_TRUE(form.Confirm());
  };
  EXPECT_TRUE(OpenDocumentAt(L, path.string(), "kisa.ulv"));
  EXPECT_EQ(platform.signatureDialogs, 1);
  EXPECT_EQ(doc.ScoreText, u"4S4D");
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{5, 8}));
  EXPECT_EQ(doc.KeySignature.Last, 0);
  EXPECT_EQ(doc.LineSlots, 39);
  EXPECT_EQ(doc.CursorPos, 0);
  EXPECT_EQ(platform.captions, std::vector<std::string>{"Ulvo 7 - kisa.ulv"});
}

// Each broken file must leave the document as it was. The first row, for example, promises one key
// entry (8, 11) and gives the upper time number 4, but ends before the lower one and the text.
TEST_F(Commands, AFailedOpenKeepsThePreviousDocument) {
  const std::pair<const char*, const char*> broken[] = {
      {"ends early", " 0 \r\n 8 \r\n 11 \r\n 4 \r\n"},
      {"a short-form text that is a number", "8\r\n"},
      {"a word where a number belongs", "-1 \r\n vier \r\n 4 \r\n4S\r\n"},
      {"an accidental out of range", " 0 \r\n 12 \r\n 11 \r\n 4 \r\n 4 \r\n4S\r\n"},
      {"a byte the code page lacks", "-1 \r\n 4 \r\n 4 \r\n4S\x90\r\n"},
      {"empty", ""},
  };
  const fs::path previous = folder / "onceki.ulv";
  for (const auto& [name, bytes] : broken) {
    SCOPED_TRACE(name);
    const fs::path path = folder / "bozuk.ulv";
    Put(path, bytes);
    platform = FakePlatform{};
    platform.answer = Answer::No;  // the changes may go, but the open fails
    platform.openChoice = Chosen(path);
    Edited(previous.string());
    const Document before = doc;

    EXPECT_FALSE(OpenDocument(L));
    ASSERT_EQ(platform.messages.size(), 1u);
    // The message has to name the file; the wording around the path is left open.
    EXPECT_NE(platform.messages[0].find(path.string()), std::string::npos) << platform.messages[0];
    EXPECT_EQ(doc.ScoreText, before.ScoreText);
    EXPECT_EQ(doc.DocumentPath, before.DocumentPath);
    EXPECT_EQ(doc.KeySignature, before.KeySignature);
    EXPECT_EQ(doc.TimeSignature, before.TimeSignature);
    EXPECT_EQ(doc.CursorPos, 4);
    // Answering "No" does not clear the flag, so after the failed open the changes are still known
    // to be unsaved.
    EXPECT_TRUE(doc.Modified);
    EXPECT_TRUE(platform.captions.empty());
    EXPECT_EQ(platform.signatureDialogs, 0);
  }

  // A missing file, a cancelled and a failing dialog.
  platform = FakePlatform{};
  platform.answer = Answer::No;
  platform.openChoice = Chosen(folder / "yok.ulv");
  EXPECT_FALSE(OpenDocument(L));
  platform.openChoice.outcome = DialogOutcome::Cancelled;
  EXPECT_FALSE(OpenDocument(L));
  platform.openChoice = {DialogOutcome::Failed, "", "", "the dialog broke"};
  EXPECT_FALSE(OpenDocument(L));
  // Three attempts give two messages: the missing file and the broken dialog report an error,
  // while cancelling is silent.
  EXPECT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages.back(), "the dialog broke");
  EXPECT_EQ(doc.ScoreText, u"4S4L");
  EXPECT_TRUE(platform.captions.empty());
}

TEST_F(Commands, SaveWritesOnlyChangesAndSaveAsAlways) {
  const fs::path path = folder / "lied.ulv";
  Edited(path.string());
  doc.Modified = false;
  SaveDocument(L);
  EXPECT_FALSE(fs::exists(path));  // nothing to save

  doc.Modified = true;
  SaveDocument(L);
  // The full form as written: last key index 0, its accidental 8 and pitch 11, the time 3 and 8,
  // then the text. Each number has a blank on both sides, the text has none.
  EXPECT_EQ(Bytes(path), " 0 \r\n 8 \r\n 11 \r\n 3 \r\n 8 \r\n4S4L\r\n");
  EXPECT_FALSE(doc.Modified);
  EXPECT_TRUE(platform.saveDialogPaths.empty());

  // Save As, unchanged, to a name without extension: written under exactly that name.
  const fs::path bare = folder / "lied";
  platform.saveChoice = Chosen(bare);
  SaveUnderName(L);
  // The dialog is offered the document's current path as its starting point.
  EXPECT_EQ(platform.saveDialogPaths, std::vector<std::string>{path.string()});
  EXPECT_EQ(Bytes(bare), Bytes(path));
  EXPECT_FALSE(fs::exists(folder / "lied.ulv.ulv"));
  EXPECT_EQ(doc.DocumentPath, bare.string());
  EXPECT_EQ(platform.captions, std::vector<std::string>{"Ulvo 7 - lied"});

  // An unnamed document's Save is a Save As with an empty name.
  doc.DocumentPath.clear();
  doc.Modified = true;
  // The choice still carries the path of "lied", so only the outcome tells the command to stop.
  platform.saveChoice.outcome = DialogOutcome::Cancelled;
  SaveDocument(L);
  EXPECT_EQ(platform.saveDialogPaths.back(), "");
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(platform.captions.size(), 1u);

  // A failed Save As shows the error and keeps the caption; the new name stays.
  const fs::path nowhere = folder / "gone" / "lied.ulv";
  platform.saveChoice = Chosen(nowhere);
  SaveUnderName(L);
  EXPECT_EQ(platform.messages.size(), 1u);
  // The one caption is still that of the successful Save As to "lied".
  EXPECT_EQ(platform.captions.size(), 1u);
  // The path is taken over even though the write fails, and Modified stays set beside it.
  EXPECT_EQ(doc.DocumentPath, nowhere.string());
  EXPECT_TRUE(doc.Modified);
}

}  // namespace
}  // namespace ulvo
