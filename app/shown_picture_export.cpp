// Offer and export of the picture on show.
#include "app/shown_picture_export.h"

#include <vector>

#include "app/band_export.h"
#include "app/export_stages.h"
#include "app/history_pages.h"
#include "app/photo_export.h"
#include "app/recipe_steps.h"
#include "image/recipe.h"
#include "platform/bmp_decoder.h"
#include "platform/file_writer.h"
#include "platform/language.h"
#include "platform/picture_formats.h"
#include "platform/picture_loader.h"
#include "platform/whole_file.h"

namespace korvel {
namespace {

// Takes the header of a photograph and stops the decoding there.
class HeaderReceiver final : public RowReceiver {
 public:
  // Keeps the header's size turned upright, width and height swapped when the orientation swaps
  // sides, then fails on purpose so that the decoding stops before any row is read.
  Result<PictureExtent> Start(const PictureHeader& header) override {
    upright_ = SwapsSides(header.orientation)
                   ? PictureExtent{header.stored.height, header.stored.width}
                   : header.stored;
    return Result<PictureExtent>::Fail("header read");
  }
  // Rows are not wanted here, since Start has already asked the decoding to stop.
  void Begin(PictureExtent) override {}
  void AddRow(std::uint8_t*) override {}
  const std::optional<PictureExtent>& Upright() const { return upright_; }

 private:
  std::optional<PictureExtent> upright_;
};

// A BMP's size comes from its stored width and height as they are; any other format goes through
// the row decoder with a HeaderReceiver.
Result<PictureExtent> UprightSizeOf(std::span<const std::uint8_t> file) {
  const PictureFormat format = SniffPictureFormat(file);
  if (format == PictureFormat::kBmp) {
    const Result<DecodedPicture> bmp = DecodeBmp(file, 1, 1);
    if (!bmp) return Result<PictureExtent>::Fail(bmp.error());
    return Result<PictureExtent>::Ok({bmp->storedWidth, bmp->storedHeight});
  }
  HeaderReceiver receiver;
  const Result<PictureHeader> decoded = DecodePhotoRows(format, file, receiver);
  // A header that was taken counts as success, even though the decoding reports the failure Start
  // returned; only without a header is the decoder's own error passed on.
  if (receiver.Upright()) return Result<PictureExtent>::Ok(*receiver.Upright());
  return Result<PictureExtent>::Fail(decoded.error());
}

// Puts the session's lead-in before a reason, so each failure of the full-size save reads the same
// way.
std::string Unavailable(Language language, std::string_view reason) {
  return std::string(
             Pick(language, "元の大きさでは保存できません: ", "The full size cannot be saved: ")) +
         std::string(reason);
}

// NAME.korvel beside NAME.jpg. The picture is already written when this
// runs, so a failure here says that the picture itself is safe.
Result<void> WriteRecipeBeside(const std::filesystem::path& picture, const Recipe& recipe,
                               Language language) {
  // Works on a copy of the picture's path with its extension swapped, so /out/cat.jpg gives
  // /out/cat.korvel.
  std::filesystem::path beside = picture;
  beside.replace_extension(".korvel");
  const std::string text = RecipeText(recipe);
  const Result<void> written = WriteFileAtomically(
      beside, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), language);
  if (written) return written;
  // The failure names the recipe's own path and adds that the picture was saved, so the user knows
  // which of the two files is missing.
  return Result<void>::Fail(
      beside.string() + ": " + written.error() +
      std::string(Pick(language, " (画像は保存されました)", " (the picture itself was saved)")));
}

}  // namespace

// The checks run in order: a page that ends history, no history at all, a history already ended,
// then the original file against its identity when opened; the first that fails gives the reason.
// With FileName, /photos/cat.jpg is named cat.jpg.
Result<History> ShownPictureExporter::ReplayableHistory(Naming naming) const {
  const Language language = shared_.UiLanguage;
  const History& history = planes_.histories.work;
  if (const std::optional<HistoryEnd> end = PageEndsHistory(shared_.PageId)) {
    return Result<History>::Fail(end->In(language));
  }
  if (!history) {
    return Result<History>::Fail(
        std::string(Pick(language, "画像が開かれていません", "no picture file is open")));
  }
  if (history->end) return Result<History>::Fail(history->end->In(language));
  const FileIdentity& origin = history->origin;
  const std::string named = naming == Naming::FileName
                                ? std::filesystem::path(origin.path).filename().string()
                                : origin.path;
  // Reading the file's identity afresh and comparing it with the one kept in the history catches a
  // file that changed after it was opened.
  const Result<FileIdentity> now = IdentityOfFile(origin.path, language);
  if (!now) return Result<History>::Fail(named + ": " + now.error());
  if (!(now.value() == origin)) {
    return Result<History>::Fail(named + ": " +
                                 std::string(Pick(language, "開いた後にファイルが変更されています",
                                                  "the file has changed since it was opened")));
  }
  return Result<History>::Ok(history);
}

Result<PictureExtent> ShownPictureExporter::OriginalSize(const FileIdentity& origin) const {
  // The mutable size_ lets this const method remember the size; a different origin misses the
  // cache and reads the file again.
  if (size_ && size_->first == origin) return Result<PictureExtent>::Ok(size_->second);
  std::vector<std::uint8_t> bytes;
  const Result<std::span<const std::uint8_t>> file =
      ReadWholeFile(origin.path, "picture file", bytes);
  if (!file) return Result<PictureExtent>::Fail(file.error());
  const Result<PictureExtent> size = UprightSizeOf(file.value());
  // Only a size read successfully is kept, so a failure is tried afresh on the next call.
  if (size) size_.emplace(origin, size.value());
  return size;
}

// Each failed check returns the offer with only its reason set; the recipe is bound here too, so a
// save is offered only for steps that can be run.
FullSizeOffer ShownPictureExporter::Offer() const {
  FullSizeOffer offer;
  const Result<History> history = ReplayableHistory(Naming::FileName);
  if (!history) {
    offer.reason = history.error();
    return offer;
  }
  const Result<PictureExtent> size = OriginalSize(history.value()->origin);
  if (!size) {
    offer.reason = size.error();
    return offer;
  }
  const Result<std::vector<BoundStep>> steps = BindRecipe(Recipe{history.value()->steps});
  if (!steps) {
    offer.reason = steps.error();
    return offer;
  }
  // What the dialog shows is the size of the picture written: an area cut
  // out is smaller than the original.
  const PictureExtent made = SizeAfterSteps(steps.value(), size.value());
  offer.available = true;
  offer.width = made.width;
  offer.height = made.height;
  return offer;
}

Result<void> ShownPictureExporter::Export(const std::filesystem::path& path,
                                          const ExportSettings& settings,
                                          const ExportProgress& progress) {
  const Language language = shared_.UiLanguage;
  // Whole paths are used here, because this reason goes into the message after a failed save.
  const Result<History> history = ReplayableHistory();
  if (!history) return Result<void>::Fail(Unavailable(language, history.error()));
  const PictureHistory& shown = *history.value();
  const Result<std::vector<BoundStep>> steps = BindRecipe(Recipe{shown.steps});
  if (!steps) return Result<void>::Fail(Unavailable(language, steps.error()));
  std::vector<std::uint8_t> bytes;
  const Result<std::span<const std::uint8_t>> file =
      ReadWholeFile(shown.origin.path, "picture file", bytes);
  if (!file) return Result<void>::Fail(Unavailable(language, file.error()));
  // The file may have changed while it was read.
  const Result<History> after = ReplayableHistory();
  // A failure here stops the save before anything is written.
  if (!after) return Result<void>::Fail(Unavailable(language, after.error()));
  const std::optional<ExportFault> fault = ExportPictureFile(
      {shown.origin.path, file.value(), steps.value(), &workers_, progress, language}, path,
      settings);
  // A fault in the picture gets the full-size lead-in; any other fault is passed on as it comes.
  if (fault && fault->inPicture) return Result<void>::Fail(Unavailable(language, fault->reason));
  if (fault) return Result<void>::Fail(fault->reason);
  // The recipe is written only after the picture, and only when asked for.
  if (!settings.recipeBeside) return Result<void>::Ok();
  return WriteRecipeBeside(path, Recipe{shown.steps}, language);
}

}  // namespace korvel
