// The faces of the drawing layer, found by family name, with a glyph cache.
#include "platform/font_store.h"

#include <algorithm>
#include <unordered_map>

#include "platform/font_lookup.h"
#include "platform/freetype_face.h"

namespace korvel {
namespace {

// Both faces come from the same Debian package.
constexpr const char* kFontPackage = "fonts-ipafont-gothic";

// The FontStore that OpenFamilies makes: it owns the FreeType library and both faces, and renders
// each glyph once into a cache keyed by face, clamped height and code point.
class FreeTypeFontStore final : public FontStore {
 public:
  FreeTypeFontStore(FreeTypeLibrary library, std::unique_ptr<FreeTypeFace> label,
                    std::unique_ptr<FreeTypeFace> system)
      : library_(std::move(library)), label_(std::move(label)), system_(std::move(system)) {}

  const GlyphBitmap& RenderGlyph(const FontSpec& font, char32_t codepoint) override {
    // Clamping before the key is built makes out-of-range heights share the entry of their clamped
    // height, so 0 and 1 render once.
    const int height = ClampHeight(font.height);
    const std::uint64_t key = KeyOf(font.face, height, codepoint);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    // On a miss the glyph is rendered and stored, and the reference returned points into the map.
    return glyphs_.emplace(key, FaceOf(font.face).Render(height, codepoint)).first->second;
  }

  int CellHeight(const FontSpec& font) override {
    // Cell heights are not cached; each call works them out from the face metrics.
    return FaceOf(font.face).CellAt(ClampHeight(font.height)).height;
  }

 private:
  static int ClampHeight(int height) { return std::clamp(height, 1, kMaxFontHeight); }

  // Code points need 21 bits and clamped heights 9, so the key is exact.
  static std::uint64_t KeyOf(FaceKind face, int height, char32_t codepoint) {
    // Face in bit 40, height in bits 24 to 32, code point below: Label at 12 px for 'A' gives (1
    // << 40) | (12 << 24) | 0x41.
    return (static_cast<std::uint64_t>(face == FaceKind::Label) << 40) |
           (static_cast<std::uint64_t>(height) << 24) | codepoint;
  }

  // Every kind other than Label falls to the system face.
  FreeTypeFace& FaceOf(FaceKind face) { return face == FaceKind::Label ? *label_ : *system_; }

  // Declared first so that it outlives the faces made from it.
  FreeTypeLibrary library_;
  // Opened with fixed pitch by OpenFamilies; system_ is opened proportional.
  std::unique_ptr<FreeTypeFace> label_;
  std::unique_ptr<FreeTypeFace> system_;
  // Node-based, so references handed out survive later insertions.
  std::unordered_map<std::uint64_t, GlyphBitmap> glyphs_;
};

Result<std::unique_ptr<FreeTypeFace>> OpenFamily(FT_Library library, const std::string& family,
                                                 bool fixedPitch) {
  auto file = FindFontFile(family, kFontPackage);
  if (!file) return Result<std::unique_ptr<FreeTypeFace>>::Fail(file.error());
  // fixedPitch passes straight to the face, where it decides advances and how emboldening shifts.
  return FreeTypeFace::Open(library, file.value(), fixedPitch);
}

}  // namespace

Result<std::unique_ptr<FontStore>> FontStore::Open() {
  // Both families come from kFontPackage, the package that failure messages name.
  return OpenFamilies("IPAGothic", "IPAPGothic");
}

Result<std::unique_ptr<FontStore>> FontStore::OpenFamilies(const std::string& labelFamily,
                                                           const std::string& systemFamily) {
  using Opened = Result<std::unique_ptr<FontStore>>;
  auto library = OpenFreeTypeLibrary();
  if (!library) return Opened::Fail(library.error());
  // On the first failure the function returns, and the locals are destroyed in reverse order, so
  // any face already opened goes before the library.
  auto label = OpenFamily(library.value().get(), labelFamily, true);
  if (!label) return Opened::Fail(label.error());
  auto system = OpenFamily(library.value().get(), systemFamily, false);
  if (!system) return Opened::Fail(system.error());
  // Moving the library into the store keeps it alive as long as the faces made from it.
  return Opened::Ok(std::make_unique<FreeTypeFontStore>(
      std::move(library.value()), std::move(label.value()), std::move(system.value())));
}

}  // namespace korvel
