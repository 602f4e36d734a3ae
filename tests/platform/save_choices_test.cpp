// The save dialog's type, quality, size and recipe choices: what each click
// and key does, how the name and the listing follow the type, and where the
// controls sit in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_canvas.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/export_names.h"
#include "tests/support/fake_fonts.h"
#include "tests/support/shared_fonts.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using C = ChoiceControl;

// Offers the full size with the original's width and height, 4000 by 3000, which the full-size
// label repeats; the reason stays empty because nothing is refused.
constexpr SaveChoiceOffer kFullOffered{true, 4000, 3000, ""};
// Refuses the full size, with zero width and height and a reason. The full-size choice is then
// greyed and its label carries no size, while the reason fills the refusal line.
const SaveChoiceOffer kFullRefused{false, 0, 0, "the picture has labels drawn into it"};

// Builds the same save request for every test: the bitmap filter comes first and an all-files
// filter second, and only the language and the offer change between calls.
FileDialogRequest SaveRequest(const SaveChoiceOffer& offer, Language language) {
  FileDialogRequest request{
      "SAVE WITH A NAME",
      {{"ビットマップファイル(*.bmp)", "*.bmp"}, {"すべてのファイル(*.*)", "*.*"}},
      "bmp",
      false,
      true};
  request.language = language;
  // A Save dialog shows its choice controls only when the request carries saveChoices;
  // AnOpenDialogOrAPlainSaveShowsNoChoices resets this field to get a plain save.
  request.saveChoices = offer;
  return request;
}

class SaveChoicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One file for each extension: a.bmp, b.png, c.jpg, d.JPEG (the same type with a different
    // spelling and case) and notes.txt, which is no picture. The listing tests count on exactly
    // these five files.
    for (const char* name : {"a.bmp", "b.png", "c.jpg", "d.JPEG", "notes.txt"}) {
      std::ofstream(folder_ / name) << "x";
    }
  }

  // Opens a Save dialog over the test folder at the full client size. It uses the fake block
  // glyphs unless a test passes the installed faces for measuring real text.
  FileDialogModel Dialog(const SaveChoiceOffer& offer, Language language = Language::English,
                         FontStore* fonts = nullptr) {
    return FileDialogModel(fonts != nullptr ? *fonts : fonts_, SaveRequest(offer, language),
                           FileDialogMode::Save, folder_.path(), kClientWidth, kClientHeight);
  }
  // Presses and releases at the centre of r, rounding down. For example, {10, 20, 31, 41} is
  // clicked at (20, 30).
  static void Click(FileDialogModel& dialog, const Rect& r) {
    const int x = (r.left + r.right) / 2;
    const int y = (r.top + r.bottom) / 2;
    dialog.OnMouseDown(x, y, 1);
    dialog.OnMouseUp(x, y);
  }
  static void ClickChoice(FileDialogModel& dialog, ChoiceControl control) {
    // ASSERT_TRUE returns from this helper only, so the test is marked failed when the control has
    // no area, but the caller keeps running.
    const std::optional<Rect> area = dialog.Choices()->AreaOf(control);
    ASSERT_TRUE(area.has_value());
    Click(dialog, *area);
  }
  // Keeps only the names that are not folders, in the order the dialog lists them.
  static std::vector<std::string> Files(const FileDialogModel& dialog) {
    std::vector<std::string> names;
    for (const FolderEntry& e : dialog.Entries()) {
      if (!e.isFolder) names.push_back(e.name);
    }
    return names;
  }

  testing::TempFolder folder_;
  testing::FakeFonts fonts_{testing::FakeFonts::Glyphs::Blocks};
};

// One row of the click table: its label, the controls clicked in order, whether the full size is
// offered, and the choices expected after typing "out" and pressing Enter.
struct ClickCase {
  const char* what;
  std::vector<ChoiceControl> clicks;
  bool fullOffered;
  SaveChoices expected;  // the typed name "out" gets the type's extension
};

// The rows pin the rules. Defaults are BMP, quality 92, canvas size and no recipe. Quality clicks
// count only under JPEG, so "JPEG +2" gives 94. The full size counts only when offered. The recipe
// counts only after the full size is picked, a return to canvas drops it, and a second click
// clears it.
TEST_F(SaveChoicesTest, EachClickChangesOnlyWhatItsControlMayChange) {
  constexpr auto Bmp = ExportType::Bmp, Png = ExportType::Png, Jpeg = ExportType::Jpeg;
  constexpr auto Canvas = SaveSize::Canvas, Full = SaveSize::Full;
  const ClickCase cases[] = {
      {"untouched: today's save", {}, true, {{Bmp, 92, false}, Canvas}},
      {"PNG", {C::Png}, true, {{Png, 92, false}, Canvas}},
      {"JPEG +2", {C::Jpeg, C::QualityUp, C::QualityUp}, true, {{Jpeg, 94, false}, Canvas}},
      {"JPEG -1", {C::Jpeg, C::QualityDown}, true, {{Jpeg, 91, false}, Canvas}},
      {"quality greyed", {C::QualityUp, C::QualityDown}, true, {{Bmp, 92, false}, Canvas}},
      {"back to BMP", {C::Jpeg, C::Png, C::Bmp}, true, {{Bmp, 92, false}, Canvas}},
      {"full size", {C::FullSize}, true, {{Bmp, 92, false}, Full}},
      {"full size greyed", {C::FullSize}, false, {{Bmp, 92, false}, Canvas}},
      {"recipe greyed", {C::Recipe}, true, {{Bmp, 92, false}, Canvas}},
      {"recipe", {C::Jpeg, C::FullSize, C::Recipe}, true, {{Jpeg, 92, true}, Full}},
      {"recipe dropped", {C::FullSize, C::Recipe, C::CanvasSize}, true, {{Bmp, 92, false}, Canvas}},
      {"recipe twice", {C::FullSize, C::Recipe, C::Recipe}, true, {{Bmp, 92, false}, Full}},
  };
  // Each row gets a fresh dialog, so no choice carries over from the row before.
  for (const ClickCase& c : cases) {
    FileDialogModel dialog = Dialog(c.fullOffered ? kFullOffered : kFullRefused);
    for (ChoiceControl control : c.clicks) ClickChoice(dialog, control);
    // "out" has no extension, so the chosen type supplies one. That is why the title is checked
    // against ExtensionOf of the expected type.
    dialog.OnText("out");
    dialog.OnKey(DialogKey::Enter);
    ASSERT_TRUE(dialog.Chosen().has_value()) << c.what;
    const SaveChoices& chosen = dialog.Chosen()->choices;
    EXPECT_EQ(chosen.settings.type, c.expected.settings.type) << c.what;
    EXPECT_EQ(chosen.settings.quality, c.expected.settings.quality) << c.what;
    EXPECT_EQ(chosen.size, c.expected.size) << c.what;
    EXPECT_EQ(chosen.settings.recipeBeside, c.expected.settings.recipeBeside) << c.what;
    EXPECT_EQ(dialog.Chosen()->fileTitle,
              "out." + std::string(ExtensionOf(c.expected.settings.type)))
        << c.what;
  }
}

// Changing the type swaps the extension at the end of the typed name and narrows the listing to
// that type. Under JPEG, both c.jpg and d.JPEG are listed, so the match ignores case and covers
// both spellings.
TEST_F(SaveChoicesTest, TheNameAndTheListingFollowTheType) {
  FileDialogModel dialog = Dialog(kFullOffered);
  // Nothing is clicked yet, so BMP is the type and only the one bitmap file shows.
  EXPECT_EQ(Files(dialog), (std::vector<std::string>{"a.bmp"}));
  dialog.OnText("holiday.bmp");
  ClickChoice(dialog, C::Png);
  EXPECT_EQ(dialog.NameText(), "holiday.png");
  EXPECT_EQ(Files(dialog), (std::vector<std::string>{"b.png"}));
  ClickChoice(dialog, C::Jpeg);
  EXPECT_EQ(dialog.NameText(), "holiday.jpg");
  EXPECT_EQ(Files(dialog), (std::vector<std::string>{"c.jpg", "d.JPEG"}));
  // The second filter still lists everything, whatever the type.
  Click(dialog, dialog.Layout().filterBox);
  EXPECT_EQ(Files(dialog).size(), 5u);

  // An extension that names no picture type was chosen on purpose: it stays.
  FileDialogModel other = Dialog(kFullOffered);
  other.OnText("notes.txt");
  ClickChoice(other, C::Png);
  // Only a picture extension is swapped; "notes.txt" comes through the PNG click unchanged.
  EXPECT_EQ(other.NameText(), "notes.txt");
}

// A typed picture extension overrides the clicked type, ignoring case ("x.PNG" gives PNG), and the
// title keeps the name exactly as typed.
TEST_F(SaveChoicesTest, ATypedPictureExtensionSetsTheType) {
  for (const auto& [typed, type] :
       {std::pair{"x.jpeg", ExportType::Jpeg}, std::pair{"x.PNG", ExportType::Png},
        std::pair{"x.bmp", ExportType::Bmp}}) {
    FileDialogModel dialog = Dialog(kFullOffered);
    ClickChoice(dialog, C::Jpeg);
    // For the JPEG case the type is moved away to BMP first, so a passing result can only come
    // from the typed ".jpeg".
    if (type == ExportType::Jpeg) ClickChoice(dialog, C::Bmp);
    dialog.OnText(typed);
    dialog.OnKey(DialogKey::Enter);
    ASSERT_TRUE(dialog.Chosen().has_value()) << typed;
    EXPECT_EQ(dialog.Chosen()->fileTitle, typed);
    EXPECT_EQ(dialog.Chosen()->choices.settings.type, type) << typed;
  }
  // Another extension keeps the chosen type, as a save under any name did.
  FileDialogModel dialog = Dialog(kFullOffered);
  ClickChoice(dialog, C::Png);
  // ".data" names no picture type, so the PNG chosen by the click stands.
  dialog.OnText("picture.data");
  dialog.OnKey(DialogKey::Enter);
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->choices.settings.type, ExportType::Png);
}

TEST_F(SaveChoicesTest, KeysReachEveryChoice) {
  FileDialogModel dialog = Dialog(kFullOffered);
  const auto press = [&](DialogKey key, int times = 1) {
    for (int i = 0; i < times; ++i) dialog.OnKey(key);
  };
  // From the name field, three Tabs pass the listing and the filter and reach the type row.
  press(DialogKey::Tab, 3);  // name, listing, filter, then the type
  EXPECT_EQ(dialog.CurrentFocus(), FileDialogModel::Focus::Type);
  // Right steps through the types in order, BMP to PNG to JPEG.
  press(DialogKey::Right, 2);  // PNG, JPEG
  EXPECT_EQ(dialog.Choices()->Type(), ExportType::Jpeg);
  press(DialogKey::Tab);
  // The next Tab reaches the quality, and Up raises it by one: 92 becomes 93.
  press(DialogKey::Up);
  EXPECT_EQ(dialog.Choices()->Choices().settings.quality, 93);
  // From 93, two PageUp presses end at 100 and go no higher.
  press(DialogKey::PageUp, 2);  // held at 100
  EXPECT_EQ(dialog.Choices()->Choices().settings.quality, 100);
  // Digits typed into the quality replace it rather than being added after the 100.
  dialog.OnText("75");
  EXPECT_EQ(dialog.Choices()->Choices().settings.quality, 75);
  // Backspace drops the last digit, so 75 becomes 7.
  press(DialogKey::Backspace);
  EXPECT_EQ(dialog.Choices()->Choices().settings.quality, 7);
  press(DialogKey::Tab);
  // On the size row, Right picks the full size.
  press(DialogKey::Right);
  press(DialogKey::Tab);
  // A space on the recipe control turns it on.
  dialog.OnText(" ");
  press(DialogKey::Tab, 2);  // OK, then Cancel; Shift+Tab goes back to OK
  press(DialogKey::ShiftTab);
  EXPECT_EQ(dialog.CurrentFocus(), FileDialogModel::Focus::Ok);
  // With OK focused, typed text still lands in the name. Enter then accepts "x" with the JPEG
  // extension added and every choice made above.
  dialog.OnText("x");  // typing goes to the name
  press(DialogKey::Enter);
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(dialog.Chosen()->fileTitle, "x.jpg");
  const SaveChoices& chosen = dialog.Chosen()->choices;
  EXPECT_EQ(chosen.settings.quality, 7);
  EXPECT_EQ(chosen.size, SaveSize::Full);
  EXPECT_TRUE(chosen.settings.recipeBeside);
}

// Both a Save with its saveChoices reset and an Open dialog get no choices panel and keep the
// 14-row listing.
TEST_F(SaveChoicesTest, AnOpenDialogOrAPlainSaveShowsNoChoices) {
  FileDialogRequest plain = SaveRequest(kFullOffered, Language::English);
  plain.saveChoices.reset();
  FileDialogModel save(fonts_, plain, FileDialogMode::Save, folder_.path(), kClientWidth,
                       kClientHeight);
  FileDialogModel open(fonts_, SaveRequest(kFullOffered, Language::English), FileDialogMode::Open,
                       folder_.path(), kClientWidth, kClientHeight);
  for (const FileDialogModel* dialog : {&save, &open}) {
    EXPECT_EQ(dialog->Choices(), nullptr);
    EXPECT_EQ(dialog->Layout().visibleRows, 14);
  }
}

// Rectangles exclude their right and bottom edges, so two that only touch do not overlap: with
// a.right == b.left this gives false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// Unlike Overlap, edges are inclusive here, so an area may reach exactly to the outer rectangle's
// border.
bool Within(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// With the installed faces, as the user sees it: every control inside the
// dialog, none over another or over the dialog's own fields, and the whole
// dialog inside the window, in both languages, with the full size offered
// (its long label) or refused (its reason line).
TEST_F(SaveChoicesTest, ControlsStayApartInsideTheDialogInBothLanguages) {
  // Four combinations: each language with the full size offered, which gives a longer label, and
  // refused, which adds the reason line.
  for (Language language : {Language::Japanese, Language::English}) {
    for (const SaveChoiceOffer& offer : {kFullOffered, kFullRefused}) {
      // The installed faces are used so the text widths, and with them the positions, are the ones
      // actually shown.
      FileDialogModel dialog = Dialog(offer, language, &testing::SharedFonts());
      const FileDialogLayout& l = dialog.Layout();
      // The label names the language and the offer in each failure message.
      const std::string where = std::string(Pick(language, "ja", "en")) +
                                (offer.fullSizeAvailable ? " offered" : " refused");
      EXPECT_TRUE(Within(l.frame, Rect{0, 0, kClientWidth, kClientHeight})) << where;
      const std::vector<ChoiceArea>& areas = dialog.Choices()->Areas();
      // All four combinations lay out nine areas, so a refused offer still places the greyed
      // full-size control.
      ASSERT_EQ(areas.size(), 9u) << where;
      for (std::size_t i = 0; i < areas.size(); ++i) {
        EXPECT_TRUE(Within(areas[i].area, l.choices)) << where << " control " << i;
        for (const Rect& field :
             {l.list, l.nameField, l.filterBox, l.errorLine, l.okButton, l.cancelButton}) {
          EXPECT_FALSE(Overlap(areas[i].area, field)) << where << " control " << i;
        }
        // Starting j after i checks each pair of controls once.
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
          EXPECT_FALSE(Overlap(areas[i].area, areas[j].area)) << where << " " << i << "/" << j;
        }
      }
      EXPECT_TRUE(Within(l.choices, l.frame)) << where;
      // However much room the choices take, the listing keeps at least 8 rows.
      EXPECT_GE(l.visibleRows, 8) << where;
    }
  }
}

TEST_F(SaveChoicesTest, TheFullSizeShowsTheOriginalsSize) {
  // The dimensions come from the offer, joined by a multiplication sign. A refused offer gives the
  // bare label and a disabled control.
  EXPECT_EQ(Dialog(kFullOffered).Choices()->FullSizeLabel(), "full size (4000 × 3000)");
  EXPECT_EQ(Dialog(kFullOffered, Language::Japanese).Choices()->FullSizeLabel(),
            "原寸 (4000 × 3000)");
  EXPECT_EQ(Dialog(kFullRefused).Choices()->FullSizeLabel(), "full size");
  EXPECT_FALSE(Dialog(kFullRefused).Choices()->Enabled(C::FullSize));
}

// A long path in the reason gives up its start before the reason loses a
// word; a reason with nothing to name is cut at its end as any text.
TEST_F(SaveChoicesTest, TheRefusalKeepsItsReasonWholeOnItsLine) {
  // The reason is a file name followed by why. The fitted line must keep its language's prefix and
  // all of why, still end in ".jpg" plus why, and fit the width of the choices area.
  const std::string why = ": the file has changed since it was opened";
  const std::string subject = "holiday photographs from the summer of 2025 at the seaside.jpg";
  for (Language language : {Language::Japanese, Language::English}) {
    FileDialogModel dialog =
        Dialog({false, 0, 0, subject + why}, language, &testing::SharedFonts());
    const std::string line = dialog.Choices()->FittedReason();
    const std::string prefix = language == Language::English ? "Full size: " : "原寸: ";
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(why)) << line;
    EXPECT_TRUE(line.ends_with(".jpg" + why)) << line;
    EXPECT_LE(TextWidth(testing::SharedFonts(), kDialogFont, line),
              WidthOf(dialog.Layout().choices))
        << line;
  }
  // A reason made of 200 letters with no name to shorten is cut at its end, and the ellipsis marks
  // the cut.
  FileDialogModel plain =
      Dialog({false, 0, 0, std::string(200, 'x')}, Language::English, &testing::SharedFonts());
  EXPECT_TRUE(plain.Choices()->FittedReason().ends_with("…")) << plain.Choices()->FittedReason();
}

}  // namespace
}  // namespace korvel
