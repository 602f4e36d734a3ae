// The headless dialogs refuse what the interactive ones refuse and move the
// current directory as they do; message boxes only take answers they offer.
#include "platform/headless/headless_dialogs.h"

#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// The title reappears in every log line as "dialog: BMP File Open -> ...", and the first flag is
// fileMustExist, which OpenFindsTheNameWithTheDefaultExtension clears to accept a file that is not
// there.
FileDialogRequest OpenRequest() {
  return {"BMP File Open", {{"ビットマップファイル(*.bmp)", "*.bmp"}}, "bmp", true, false};
}
// Same title-in-log rule as OpenRequest, with the two flags the other way round, so a save answer
// need not name an existing file.
FileDialogRequest SaveRequest() {
  return {"SAVE WITH A NAME", {{"ビットマップファイル(*.bmp)", "*.bmp"}}, "bmp", false, true};
}

// TempFolderTest supplies folder_ and Touch, which creates a file under folder_, making any
// folders on the way, and returns its full path; several tests here compare or set the
// process-wide current directory.
class HeadlessDialogs : public testing::TempFolderTest {};

// An accepted open answer comes back exactly as queued, its fileTitle is the last path component,
// and the current directory becomes that file's folder.
TEST_F(HeadlessDialogs, OpenChoosesAnExistingFileAndMovesIntoItsFolder) {
  const fs::path picture = Touch("pictures/写真 1.bmp");
  const DialogOutcome outcome = AnswerOpenDialog(OpenRequest(), DialogAnswer{picture});
  ASSERT_TRUE(outcome.chosen.has_value());
  EXPECT_EQ(outcome.chosen->path, picture.string());
  EXPECT_EQ(outcome.chosen->fileTitle, "写真 1.bmp");
  EXPECT_EQ(outcome.logLine, "dialog: BMP File Open -> " + picture.string());
  EXPECT_EQ(fs::current_path(), folder_ / "pictures");
}

TEST_F(HeadlessDialogs, OpenRefusesWhatTheRealDialogRefuses) {
  Touch("pictures/a.bmp");
  const fs::path missing = folder_ / "missing.bmp";
  const fs::path pictures = folder_ / "pictures";
  // Starting in folder_ lets every refused case check that the current directory did not move.
  fs::current_path(folder_);
  struct Case {
    std::optional<DialogAnswer> queued;
    std::string log;
  };
  // Four refusals: nothing queued, an empty answer (which logs a bare "cancel"), a path that does
  // not exist and a folder; the last two name the offending path in the log.
  const Case cases[] = {
      {std::nullopt, "dialog: BMP File Open -> cancel (no answer queued)"},
      {DialogAnswer{}, "dialog: BMP File Open -> cancel"},
      {DialogAnswer{missing},
       "dialog: BMP File Open -> cancel (" + missing.string() + " does not exist)"},
      {DialogAnswer{pictures},
       "dialog: BMP File Open -> cancel (" + pictures.string() + " is a folder)"},
  };
  // Each case must give no file, the exact log line, and the current directory left at folder_.
  for (const Case& c : cases) {
    const DialogOutcome outcome = AnswerOpenDialog(OpenRequest(), c.queued);
    EXPECT_FALSE(outcome.chosen.has_value()) << c.log;
    EXPECT_EQ(outcome.logLine, c.log);
    EXPECT_EQ(fs::current_path(), folder_) << "a cancelled dialog moved the directory";
  }
}

TEST_F(HeadlessDialogs, OpenFindsTheNameWithTheDefaultExtension) {
  const fs::path withExtension = Touch("photo.bmp");
  const fs::path bare = Touch("notes");
  fs::current_path(folder_);
  // A relative name is taken in the dialog's folder, the current directory.
  EXPECT_EQ(AnswerOpenDialog(OpenRequest(), DialogAnswer{"photo"}).chosen->path,
            withExtension.string());
  // "notes" exists as written, so it is chosen without ".bmp"; "photo" did not exist and was found
  // only with the default extension added.
  EXPECT_EQ(AnswerOpenDialog(OpenRequest(), DialogAnswer{bare}).chosen->path, bare.string());
  FileDialogRequest anyFile = OpenRequest();
  anyFile.fileMustExist = false;
  // With fileMustExist cleared, a name that is not on disk is accepted.
  EXPECT_TRUE(AnswerOpenDialog(anyFile, DialogAnswer{folder_ / "new.bmp"}).chosen.has_value());
}

TEST_F(HeadlessDialogs, SaveAddsTheDefaultExtensionAndNeedsAnExistingFolder) {
  const fs::path existing = Touch("old.bmp");
  // An answer without an extension gets the default one: folder_/out becomes folder_/out.bmp.
  EXPECT_EQ(AnswerSaveDialog(SaveRequest(), DialogAnswer{folder_ / "out"}).chosen->path,
            (folder_ / "out.bmp").string());
  // An extension already present is kept even when it is not the default, so fileTitle stays
  // "out.txt".
  EXPECT_EQ(AnswerSaveDialog(SaveRequest(), DialogAnswer{folder_ / "out.txt"}).chosen->fileTitle,
            "out.txt");
  // The scripted answer stands for a confirmed overwrite.
  EXPECT_EQ(AnswerSaveDialog(SaveRequest(), DialogAnswer{existing}).chosen->path,
            existing.string());
  // All three accepted saves lie in folder_, and the current directory is folder_ afterwards.
  EXPECT_EQ(fs::current_path(), folder_);

  const fs::path nowhere = folder_ / "no such folder";
  // A file inside a folder that does not exist is refused; the log names the missing folder, not
  // the file.
  const DialogOutcome refused = AnswerSaveDialog(SaveRequest(), DialogAnswer{nowhere / "a.bmp"});
  EXPECT_FALSE(refused.chosen.has_value());
  EXPECT_EQ(refused.logLine,
            "dialog: SAVE WITH A NAME -> cancel (" + nowhere.string() + " does not exist)");
  EXPECT_EQ(AnswerSaveDialog(SaveRequest(), std::nullopt).logLine,
            "dialog: SAVE WITH A NAME -> cancel (no answer queued)");
}

// A folder is no file name, however it is spelled: the dialog would open it
// rather than save into it, so the answer is refused and nothing is written.
TEST_F(HeadlessDialogs, SaveRefusesAFolder) {
  // The folder exists and the current directory is folder_, so the relative spellings below
  // resolve to it.
  const fs::path out = folder_ / "out";
  fs::create_directories(out);
  fs::current_path(folder_);
  // A trailing slash, the bare name, a trailing "." and an empty last component all resolve to the
  // same folder, and each log names it as out.string().
  for (const fs::path& answer : {fs::path("out/"), fs::path("out"), out / ".", out / ""}) {
    const DialogOutcome outcome = AnswerSaveDialog(SaveRequest(), DialogAnswer{answer});
    EXPECT_FALSE(outcome.chosen.has_value()) << answer;
    EXPECT_EQ(outcome.logLine,
              "dialog: SAVE WITH A NAME -> cancel (" + out.string() + " is a folder)");
  }
  EXPECT_EQ(fs::current_path(), folder_);
  // A name inside the folder is a file name: "out/x" is accepted and gets the default extension,
  // giving out/x.bmp.
  EXPECT_EQ(AnswerSaveDialog(SaveRequest(), DialogAnswer{"out/x"}).chosen->path,
            (out / "x.bmp").string());
}

// A save dialog with choices takes the answer's type, quality, size and
// recipe; a name without an extension gets the type's; a full size the
// dialog greys cannot be chosen, so the canvas size is saved and the log
// says why. The plain canvas-size BMP logs as it always did.
TEST_F(HeadlessDialogs, SaveTakesTheChoicesTheDialogOffers) {
  // From the cases below: the first field says whether full size is offered, the next two are the
  // full size the log reports, and the last is the reason logged when it is not offered.
  FileDialogRequest offered = SaveRequest();
  offered.saveChoices = SaveChoiceOffer{true, 4000, 3000, ""};
  FileDialogRequest refused = SaveRequest();
  refused.saveChoices = SaveChoiceOffer{false, 0, 0, "the Map frame is drawn in"};
  // Quality is fixed at 80, which only the JPEG case's log note shows.
  const auto answer = [](const fs::path& path, ExportType type, SaveSize size, bool recipe) {
    return DialogAnswer{path, SaveChoices{{type, 80, recipe}, size}};
  };
  const fs::path out = folder_ / "out";
  struct Case {
    const FileDialogRequest* request;
    DialogAnswer queued;
    fs::path path;
    SaveSize size;
    bool recipe;
    std::string note;
  };
  // An answer without an extension gets its type's extension (.bmp, .jpg, .png), not the request's
  // default; a BMP at canvas size adds no note; under the refused offer, Full falls back to Canvas
  // and the queued recipe comes back false.
  const Case cases[] = {
      {&offered, answer(out, ExportType::Bmp, SaveSize::Canvas, false), out.string() + ".bmp",
       SaveSize::Canvas, false, ""},
      {&offered, answer(out, ExportType::Jpeg, SaveSize::Full, true), out.string() + ".jpg",
       SaveSize::Full, true, " (jpeg quality 80, full size 4000 x 3000, recipe)"},
      {&offered, answer(folder_ / "a.png", ExportType::Png, SaveSize::Canvas, false),
       folder_ / "a.png", SaveSize::Canvas, false, " (png)"},
      {&refused, answer(out, ExportType::Png, SaveSize::Full, true), out.string() + ".png",
       SaveSize::Canvas, false,
       " (png); full size not offered (the Map frame is drawn in), canvas size saved"},
  };
  // The type always comes back as queued; the path, size, recipe flag and log note are checked
  // against each case.
  for (const Case& c : cases) {
    const DialogOutcome outcome = AnswerSaveDialog(*c.request, c.queued);
    ASSERT_TRUE(outcome.chosen.has_value()) << c.note;
    EXPECT_EQ(outcome.chosen->path, c.path.string());
    EXPECT_EQ(outcome.chosen->choices.size, c.size) << c.note;
    EXPECT_EQ(outcome.chosen->choices.settings.recipeBeside, c.recipe) << c.note;
    EXPECT_EQ(outcome.chosen->choices.settings.type, c.queued.choices.settings.type);
    EXPECT_EQ(outcome.logLine, "dialog: SAVE WITH A NAME -> " + c.path.string() + c.note);
  }
  // Without choices on offer the dialog saves today's BMP whatever was queued.
  const DialogOutcome plain =
      AnswerSaveDialog(SaveRequest(), answer(out, ExportType::Jpeg, SaveSize::Full, true));
  // Without saveChoices the queued JPEG, full size and recipe are all ignored: the default
  // extension is added, and the type is Bmp and the size Canvas.
  EXPECT_EQ(plain.chosen->path, out.string() + ".bmp");
  EXPECT_EQ(plain.chosen->choices.settings.type, ExportType::Bmp);
  EXPECT_EQ(plain.chosen->choices.size, SaveSize::Canvas);
}

// A Yes/No box takes Yes or No; a missing answer or one it lacks (Ok) becomes No. An Ok box
// answers Ok whatever was queued; the log says why it overrode the queue.
TEST(HeadlessMessageBox, TakesOnlyAnswersItsButtonsOffer) {
  using A = MessageBoxAnswer;
  using S = MessageBoxStyle;
  struct Case {
    S style;
    std::optional<A> queued;
    A answer;
    std::string logEnd;
  };
  const Case cases[] = {
      {S::YesNoQuestion, A::Yes, A::Yes, "-> yes"},
      {S::YesNoQuestion, A::No, A::No, "-> no"},
      {S::YesNoQuestion, std::nullopt, A::No, "-> no (no answer queued)"},
      {S::YesNoQuestion, A::Ok, A::No, "-> no (queued ok is not one of its buttons)"},
      {S::Ok, A::Ok, A::Ok, "-> ok"},
      {S::Ok, std::nullopt, A::Ok, "-> ok (no answer queued)"},
      {S::Ok, A::Yes, A::Ok, "-> ok (queued yes is not one of its buttons)"},
  };
  for (const Case& c : cases) {
    // The newline in the text is written to the log as a backslash and "n", so each message stays
    // on one log line.
    const MessageBoxOutcome outcome = AnswerMessageBox("確認", "終了\nしますか", c.style, c.queued);
    EXPECT_EQ(outcome.answer, c.answer) << c.logEnd;
    EXPECT_EQ(outcome.logLine, "message: 確認 | 終了\\nしますか " + c.logEnd);
  }
}

}  // namespace
}  // namespace korvel
