// Open and save dialogs driven by keys, text and clicks over a real folder.
#include "platform/dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_canvas.h"
#include "tests/support/fake_fonts.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// A folder with pictures in both letter cases, a text file, a hidden
// picture and a sub-folder with a picture of its own.
class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvel-dialog-XXXXXX").string();
    // mkdtemp replaces the six X's of the buffer in place and creates the folder, so root_ is
    // taken from pattern only after the call; a null return stops the test before any file is
    // made.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Each name matters to the listings below: "A.BMP" must still match "*.bmp", "notes.txt" only
    // matches "*.*", and the dot file ".hidden.bmp" is never listed although its name matches.
    for (const char* name : {"b.bmp", "A.BMP", "notes.txt", ".hidden.bmp"}) Touch(root_ / name);
    fs::create_directory(root_ / "sub");
    Touch(root_ / "sub" / "inner.bmp");
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports a failed removal instead of throwing out of teardown.
    fs::remove_all(root_, ec);
  }

  // The temporary stream writes one byte and closes at the end of the statement, so each path
  // exists as a regular file.
  static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

  // The two requests differ only in title and in the two closing flags, which are swapped between
  // open and save; both offer bitmaps first and all files second.
  static FileDialogRequest OpenRequest() {
    return {"BMP File Open",
            {{"ビットマップファイル(*.bmp)", "*.bmp"}, {"すべてのファイル(*.*)", "*.*"}},
            "bmp",
            true,
            false};
  }
  static FileDialogRequest SaveRequest() {
    return {"名前をつけて保存する",
            {{"ビットマップファイル(*.bmp)", "*.bmp"}, {"すべてのファイル(*.*)", "*.*"}},
            "bmp",
            false,
            true};
  }

  // Open may start anywhere, even at a file or in a sub-folder; Save always starts at root_.
  FileDialogModel Open(const fs::path& start) {
    return FileDialogModel(fonts_, OpenRequest(), FileDialogMode::Open, start, kClientWidth,
                           kClientHeight);
  }
  FileDialogModel Save() {
    return FileDialogModel(fonts_, SaveRequest(), FileDialogMode::Save, root_, kClientWidth,
                           kClientHeight);
  }

  // Names keeps the listing order, so the tests compare the exact order the dialog shows.
  static std::vector<std::string> Names(const FileDialogModel& dialog) {
    std::vector<std::string> names;
    for (const FolderEntry& e : dialog.Entries()) names.push_back(e.name);
    return names;
  }
  // OnText feeds the name field and Enter then acts on it, as if the user typed the name and
  // pressed Enter.
  static void Type(FileDialogModel& dialog, std::string_view text) {
    dialog.OnText(text);
    dialog.OnKey(DialogKey::Enter);
  }
  // Pressing and releasing at the centre keeps the point inside, e.g. left 10 and right 15 give x
  // = 12; clicks goes to the press only, so 2 makes a double click.
  static void Click(FileDialogModel& dialog, const Rect& r, int clicks = 1) {
    const int x = (r.left + r.right) / 2;
    const int y = (r.top + r.bottom) / 2;
    dialog.OnMouseDown(x, y, clicks);
    dialog.OnMouseUp(x, y);
  }
  // A name not listed yields names.size(), one past the last index, e.g. 4 for the four-entry root
  // listing.
  static int IndexOf(const FileDialogModel& dialog, const std::string& name) {
    const auto names = Names(dialog);
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  }

  testing::FakeFonts fonts_{testing::FakeFonts::Glyphs::Blocks};
  fs::path root_;
};

TEST_F(FileDialogTest, ListsParentThenFoldersThenMatchingFilesAndFilterCycles) {
  FileDialogModel dialog = Open(root_);
  // ".." comes first, then folders, then files; ".hidden.bmp" is absent though it matches "*.bmp".
  EXPECT_EQ(Names(dialog), (std::vector<std::string>{"..", "sub", "A.BMP", "b.bmp"}));
  // A click on the filter box steps to "*.*": the text file appears, the
  // hidden one stays hidden; a second click wraps back.
  Click(dialog, dialog.Layout().filterBox);
  // FilterIndex counts from zero in the request's order, so 1 is "*.*".
  EXPECT_EQ(dialog.FilterIndex(), 1);
  EXPECT_EQ(Names(dialog), (std::vector<std::string>{"..", "sub", "A.BMP", "b.bmp", "notes.txt"}));
  Click(dialog, dialog.Layout().filterBox);
  EXPECT_EQ(dialog.FilterIndex(), 0);
  EXPECT_EQ(Names(dialog).size(), 4u);
}

// The dialog's own words follow the interface language it is given, while
// the title and filters stay as the caller wrote them.
TEST_F(FileDialogTest, OwnWordsFollowTheInterfaceLanguage) {
  for (auto [language, expected] : {std::pair{Language::Japanese, "ファイルが見つかりません"},
                                    std::pair{Language::English, "File not found"}}) {
    FileDialogRequest request = OpenRequest();
    request.language = language;
    FileDialogModel dialog(fonts_, request, FileDialogMode::Open, root_, kClientWidth,
                           kClientHeight);
    Type(dialog, "missing.bmp");
    // rfind with position 0 can only match at the start, so this checks that the error line begins
    // with the phrase.
    EXPECT_EQ(dialog.ErrorLine().rfind(expected, 0), 0u) << dialog.ErrorLine();
  }
}

TEST_F(FileDialogTest, TypedNameAndEnterChoosesTheFileInTheListedFolder) {
  FileDialogModel dialog = Open(root_);
  // A relative name resolves against the listed folder, and fileTitle holds the name part alone.
  Type(dialog, "b.bmp");
  ASSERT_TRUE(dialog.Done());
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->path, (root_ / "b.bmp").string());
  EXPECT_EQ(dialog.Chosen()->fileTitle, "b.bmp");
}

TEST_F(FileDialogTest, TypedAbsolutePathIsTakenWhereverTheListingIs) {
  FileDialogModel dialog = Open(root_ / "sub");
  // The listing is in "sub", yet an absolute path is taken as written.
  Type(dialog, (root_ / "A.BMP").string());
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->path, (root_ / "A.BMP").string());
}

TEST_F(FileDialogTest, DefaultExtensionIsAppendedToANameWithoutOne) {
  FileDialogModel dialog = Open(root_);
  // "b" has no extension, so the default "bmp" is added after a dot, giving "b.bmp", which exists.
  Type(dialog, "b");
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->fileTitle, "b.bmp");
}

TEST_F(FileDialogTest, MissingFileIsRefusedWithAnErrorLineAndTheDialogStaysUsable) {
  FileDialogModel dialog = Open(root_);
  Type(dialog, "missing.bmp");
  EXPECT_FALSE(dialog.Done());
  EXPECT_NE(dialog.ErrorLine().find("missing.bmp"), std::string::npos);
  // A missing folder in the typed path is named as such.
  for (int i = 0; i < 11; ++i) dialog.OnKey(DialogKey::Backspace);
  EXPECT_EQ(dialog.NameText(), "");
  Type(dialog, "nowhere/x.bmp");
  EXPECT_FALSE(dialog.Done());
  EXPECT_NE(dialog.ErrorLine().find("nowhere"), std::string::npos);
  // Correcting the name still works.
  for (int i = 0; i < 13; ++i) dialog.OnKey(DialogKey::Backspace);
  Type(dialog, "A.BMP");
  EXPECT_TRUE(dialog.Chosen().has_value());
}

TEST_F(FileDialogTest, EmptyNameWithNothingSelectedAsksForAName) {
  FileDialogModel dialog = Open(root_);
  // With an empty field and no selection, Enter leaves the dialog open and sets an error line.
  dialog.OnKey(DialogKey::Enter);
  EXPECT_FALSE(dialog.Done());
  EXPECT_FALSE(dialog.ErrorLine().empty());
}

TEST_F(FileDialogTest, TypedFolderIsEnteredAndParentEntryComesBack) {
  FileDialogModel dialog = Open(root_);
  // A typed folder name enters that folder and clears the field instead of choosing anything.
  Type(dialog, "sub");
  EXPECT_FALSE(dialog.Done());
  EXPECT_EQ(dialog.Folder(), root_ / "sub");
  EXPECT_EQ(dialog.NameText(), "");
  EXPECT_EQ(Names(dialog), (std::vector<std::string>{"..", "inner.bmp"}));
  // Down selects "..", Enter on the listing goes up with "sub" selected.
  dialog.OnKey(DialogKey::Down);
  EXPECT_EQ(dialog.Selected(), 0);
  dialog.OnKey(DialogKey::Enter);
  EXPECT_EQ(dialog.Folder(), root_);
  EXPECT_EQ(dialog.Selected(), IndexOf(dialog, "sub"));
  EXPECT_FALSE(dialog.Done());
}

TEST_F(FileDialogTest, ArrowKeysCopyFileNamesAndEnterAcceptsTheSelection) {
  FileDialogModel dialog = Open(root_);
  // End selects the last entry and copies its name into the field. Up does the same for a file,
  // but leaves the field alone on a folder.
  dialog.OnKey(DialogKey::End);
  EXPECT_EQ(dialog.NameText(), "b.bmp");
  dialog.OnKey(DialogKey::Up);
  EXPECT_EQ(dialog.NameText(), "A.BMP");
  dialog.OnKey(DialogKey::Up);  // a folder: the name stays
  EXPECT_EQ(dialog.NameText(), "A.BMP");
  dialog.OnKey(DialogKey::Down);
  dialog.OnKey(DialogKey::Enter);
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->fileTitle, "A.BMP");
}

TEST_F(FileDialogTest, DoubleClickOpensFolderThenAcceptsFile) {
  FileDialogModel dialog = Open(root_);
  // EntryRect is empty for a row out of view, so each row's rectangle is checked before it is
  // clicked.
  const auto subRow = dialog.EntryRect(IndexOf(dialog, "sub"));
  ASSERT_TRUE(subRow.has_value());
  Click(dialog, *subRow);  // a single click only selects
  EXPECT_EQ(dialog.Folder(), root_);
  Click(dialog, *subRow, 2);
  EXPECT_EQ(dialog.Folder(), root_ / "sub");
  const auto innerRow = dialog.EntryRect(IndexOf(dialog, "inner.bmp"));
  ASSERT_TRUE(innerRow.has_value());
  Click(dialog, *innerRow, 2);
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->path, (root_ / "sub" / "inner.bmp").string());
}

TEST_F(FileDialogTest, EscapeCancelButtonAndCloseRequestAllCancel) {
  // Each of the three ways ends the dialog with nothing chosen; the text typed before Escape must
  // not become a choice.
  FileDialogModel byEscape = Open(root_);
  byEscape.OnText("b.bmp");
  byEscape.OnKey(DialogKey::Escape);
  FileDialogModel byButton = Open(root_);
  Click(byButton, byButton.Layout().cancelButton);
  FileDialogModel byClose = Open(root_);
  byClose.Cancel();
  for (const FileDialogModel* d : {&byEscape, &byButton, &byClose}) {
    EXPECT_TRUE(d->Done());
    EXPECT_FALSE(d->Chosen().has_value());
  }
}

TEST_F(FileDialogTest, OkButtonAcceptsTheTypedName) {
  FileDialogModel dialog = Open(root_);
  dialog.OnText("A.BMP");
  // The OK button acts on the typed name as Enter does.
  Click(dialog, dialog.Layout().okButton);
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->fileTitle, "A.BMP");
}

TEST_F(FileDialogTest, SaveOverExistingFileAsksAndNoKeepsTheDialogOpen) {
  FileDialogModel dialog = Save();
  // "b" becomes "b.bmp", which exists, so saving asks first instead of finishing; button 0 is the
  // yes button, labelled in the request's default language.
  Type(dialog, "b");
  ASSERT_NE(dialog.Question(), nullptr);
  EXPECT_EQ(dialog.Question()->ButtonLabel(0), "はい");  // the dialog's language
  dialog.OnKey(DialogKey::Escape);                       // No
  EXPECT_EQ(dialog.Question(), nullptr);
  EXPECT_FALSE(dialog.Done());
  // The field still holds the name after the refusal, so Enter asks the same question again.
  dialog.OnKey(DialogKey::Enter);  // asks again
  ASSERT_NE(dialog.Question(), nullptr);
  const Rect yes = dialog.Question()->ButtonRect(0);
  Click(dialog, yes);
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->path, (root_ / "b.bmp").string());
}

TEST_F(FileDialogTest, SaveUnderNewNameNeedsNoQuestionAndCloseDuringQuestionCancels) {
  FileDialogModel fresh = Save();
  // "result.bmp" does not exist, so no question is asked and the name is chosen at once.
  Type(fresh, "result");
  ASSERT_TRUE(fresh.Chosen().has_value());
  EXPECT_EQ(fresh.Chosen()->fileTitle, "result.bmp");

  FileDialogModel closing = Save();
  Type(closing, "A.BMP");
  ASSERT_NE(closing.Question(), nullptr);
  // Cancelling while the question is open ends the whole dialog, not just the question.
  closing.Cancel();
  EXPECT_TRUE(closing.Done());
  EXPECT_FALSE(closing.Chosen().has_value());
}

TEST_F(FileDialogTest, UnreadableStartFolderShowsErrorAndStillOffersTheWayUp) {
  // A start path that is a file cannot be listed. The dialog still offers "..", and going up lands
  // in the file's folder and clears the error.
  FileDialogModel dialog = Open(root_ / "notes.txt");  // not a folder
  EXPECT_FALSE(dialog.ErrorLine().empty());
  EXPECT_EQ(Names(dialog), (std::vector<std::string>{".."}));
  dialog.OnKey(DialogKey::Down);
  dialog.OnKey(DialogKey::Enter);
  EXPECT_EQ(dialog.Folder(), root_);
  EXPECT_TRUE(dialog.ErrorLine().empty());
}

TEST_F(FileDialogTest, PasteKeepsTheFirstLineAndBackspaceRemovesWholeCharacters) {
  FileDialogModel dialog = Open(root_);
  // Tabs are dropped and everything from the newline on is discarded, so the field becomes "画像x".
  dialog.OnText("画像\tx\nsecond line");
  EXPECT_EQ(dialog.NameText(), "画像x");
  // Each Backspace removes one whole character, however many UTF-8 bytes it takes: these two
  // remove "x" and "像".
  dialog.OnKey(DialogKey::Backspace);
  dialog.OnKey(DialogKey::Backspace);
  EXPECT_EQ(dialog.NameText(), "画");
  dialog.OnKey(DialogKey::Backspace);
  dialog.OnKey(DialogKey::Backspace);  // on an empty field: nothing
  EXPECT_EQ(dialog.NameText(), "");
}

TEST_F(FileDialogTest, KeyboardScrollingKeepsTheSelectionInViewAndDrawsIt) {
  // Forty more pictures make the listing longer than the view, so End must scroll; afterwards row
  // 0 has no rectangle.
  for (int i = 0; i < 40; ++i) Touch(root_ / ("p" + std::to_string(100 + i) + ".bmp"));
  FileDialogModel dialog = Open(root_);
  dialog.OnKey(DialogKey::End);
  const int last = static_cast<int>(dialog.Entries().size()) - 1;
  EXPECT_EQ(dialog.Selected(), last);
  const auto row = dialog.EntryRect(last);
  ASSERT_TRUE(row.has_value());
  EXPECT_FALSE(dialog.EntryRect(0).has_value());
  dialog.OnWheel(100);  // scrolled back to the top
  EXPECT_TRUE(dialog.EntryRect(0).has_value());
  // Down on the last entry cannot move, but it still scrolls the selection back into view after
  // the wheel moved away.
  dialog.OnKey(DialogKey::Down);  // already on the last entry: brings it back into view
  ASSERT_TRUE(dialog.EntryRect(last).has_value());

  Surface surface(kClientWidth, kClientHeight);
  dialog.Draw(surface);
  const Rect drawn = *dialog.EntryRect(last);
  // A point three pixels inside the row's right edge and one below its top lies in the highlighted
  // row; the pixel left of the frame stays white.
  EXPECT_EQ(surface.At(drawn.right - 3, drawn.top + 1), dialog_colors::kSelection);
  EXPECT_EQ(surface.At(dialog.Layout().frame.left - 1, dialog.Layout().frame.top), kWhite);
}

struct FilterCase {
  const char* name;
  const char* patterns;
  bool matches;
};

TEST(FileFilter, MatchesWildcardsCaseBlindAndSeveralPatterns) {
  // Case is ignored, even in non-ASCII names. '*' may span dots, as in "a.b.bmp", and "*.*"
  // accepts a name with no dot. '?' takes exactly one character, and patterns are separated by ";
  // ". An empty name or an empty pattern list never matches.
  const FilterCase cases[] = {
      {"photo.bmp", "*.bmp", true},
      {"PHOTO.BMP", "*.bmp", true},
      {"photo.bmpx", "*.bmp", false},
      {"bmp", "*.bmp", false},
      {"a.b.bmp", "*.bmp", true},
      {"noext", "*.*", true},
      {"x.dib", "*.bmp; *.dib", true},
      {"a1.bmp", "a?.bmp", true},
      {"a12.bmp", "a?.bmp", false},
      {"", "*.bmp", false},
      {"x.bmp", "", false},
      {"aXbXc.bmp", "a*b*c.bmp", true},
      {"aXbXd.bmp", "a*b*c.bmp", false},
      {"写真.BMP", "*.bmp", true},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(MatchesFilter(c.name, c.patterns), c.matches) << c.name << " ~ " << c.patterns;
  }
}

}  // namespace
}  // namespace korvel
