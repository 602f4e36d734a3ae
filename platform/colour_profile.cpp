// ICC profiles through LittleCMS 2. Every profile is opened in a context of
// its own, whose error handler writes the library's reason where the caller
// can read it; the transform keeps that context for its lifetime.
#include "platform/colour_profile.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <list>
#include <mutex>
#include <vector>

namespace korvel {
namespace {

constexpr int kCachedProfiles = 8;

// The library's messages for one profile, gathered by its context.
struct LibraryContext {
  LibraryContext() : context(cmsCreateContext(nullptr, &reason)) {
    if (context != nullptr) cmsSetLogErrorHandlerTHR(context, &Log);
  }
  LibraryContext(const LibraryContext&) = delete;
  LibraryContext& operator=(const LibraryContext&) = delete;
  ~LibraryContext() {
    if (context != nullptr) cmsDeleteContext(context);
  }
  static void Log(cmsContext context, cmsUInt32Number, const char* text) {
    auto* reason = static_cast<std::string*>(cmsGetContextUserData(context));
    if (reason != nullptr && reason->empty() && text != nullptr) *reason = text;
  }
  std::string Reason(const char* fallback) const { return reason.empty() ? fallback : reason; }

  std::string reason;
  cmsContext context;
};

}  // namespace

struct ProfileTransform {
  ProfileTransform() = default;
  ProfileTransform(const ProfileTransform&) = delete;
  ProfileTransform& operator=(const ProfileTransform&) = delete;
  ~ProfileTransform() {
    if (transform != nullptr) cmsDeleteTransform(transform);
  }

  // The transform's own context, which must outlive it.
  std::unique_ptr<LibraryContext> library;
  // Colour pictures go through the library's transform; grey ones through
  // a table of the 256 levels, made with it once.
  cmsHTRANSFORM transform = nullptr;
  bool grey = false;
  std::array<std::uint8_t, 256 * 3> greyTable{};
};

namespace {

struct OpenProfiles {
  explicit OpenProfiles(cmsContext context, std::span<const std::uint8_t> bytes)
      : picture(cmsOpenProfileFromMemTHR(context, bytes.data(),
                                         static_cast<cmsUInt32Number>(bytes.size()))),
        srgb(cmsCreate_sRGBProfileTHR(context)) {}
  OpenProfiles(const OpenProfiles&) = delete;
  OpenProfiles& operator=(const OpenProfiles&) = delete;
  ~OpenProfiles() {
    if (picture != nullptr) cmsCloseProfile(picture);
    if (srgb != nullptr) cmsCloseProfile(srgb);
  }
  cmsHPROFILE picture;
  cmsHPROFILE srgb;
};

// Signatures are read from the file as plain numbers: a damaged profile may
// hold any value, which the library's enumerations do not cover.
const char* KindOf(std::uint32_t space) {
  switch (space) {
    case cmsSigRgbData:
      return "colour (RGB)";
    case cmsSigGrayData:
      return "grey";
    case cmsSigCmykData:
      return "CMYK";
    case cmsSigLabData:
      return "Lab";
    default:
      return "another kind of";
  }
}

bool UsableClass(std::uint32_t kind) {
  for (const cmsProfileClassSignature usable :
       {cmsSigInputClass, cmsSigDisplayClass, cmsSigOutputClass, cmsSigColorSpaceClass}) {
    if (kind == std::uint32_t(usable)) return true;
  }
  return false;
}

// Test colours spread over the whole cube (grey levels only for grey
// profiles), for telling an sRGB profile by what it does rather than by its
// name: sRGB profiles come in many versions and under many names.
std::vector<std::uint8_t> TestColours(bool grey) {
  std::vector<std::uint8_t> colours;
  constexpr int kStep = 15;
  for (int a = 0; a <= 255; a += kStep) {
    if (grey) {
      colours.push_back(static_cast<std::uint8_t>(a));
      continue;
    }
    for (int b = 0; b <= 255; b += kStep) {
      for (int c = 0; c <= 255; c += kStep) {
        colours.insert(colours.end(), {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                       static_cast<std::uint8_t>(c)});
      }
    }
  }
  return colours;
}

// True when the transform leaves every test colour within a level of
// itself: such a profile means sRGB, and the picture is shown exactly as its
// numbers say.
bool LeavesColoursAlone(cmsHTRANSFORM transform, bool grey) {
  const std::vector<std::uint8_t> in = TestColours(grey);
  const std::size_t count = grey ? in.size() : in.size() / 3;
  std::vector<std::uint8_t> out(count * 3);
  cmsDoTransform(transform, in.data(), out.data(), static_cast<cmsUInt32Number>(count));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int expected = grey ? in[i / 3] : in[i];
    if (std::abs(int{out[i]} - expected) > 1) return false;
  }
  return true;
}

void FillGreyTable(ProfileTransform& made) {
  std::array<std::uint8_t, 256> levels{};
  for (int v = 0; v < 256; ++v) levels[v] = static_cast<std::uint8_t>(v);
  cmsDoTransform(made.transform, levels.data(), made.greyTable.data(), 256);
  cmsDeleteTransform(made.transform);
  made.transform = nullptr;
  made.grey = true;
}

ProfileOutcome Ignored(std::string reason) {
  return {ColourConversion(), "its colour profile was not used: " + std::move(reason)};
}

ProfileOutcome MakeConversion(std::span<const std::uint8_t> bytes, bool grey) {
  auto library = std::make_unique<LibraryContext>();
  if (library->context == nullptr) return Ignored("out of memory");
  const OpenProfiles profiles(library->context, bytes);
  if (profiles.picture == nullptr || profiles.srgb == nullptr) {
    return Ignored(library->Reason("the profile is damaged"));
  }
  const std::uint32_t space = cmsGetColorSpace(profiles.picture);
  if (space != std::uint32_t(grey ? cmsSigGrayData : cmsSigRgbData)) {
    return Ignored(std::string("it is a profile for ") + KindOf(space) +
                   " pictures, and this is a " + (grey ? "grey" : "colour") + " picture");
  }
  if (!UsableClass(cmsGetDeviceClass(profiles.picture))) {
    return Ignored("it is not a profile that describes a picture's colours");
  }
  auto made = std::make_shared<ProfileTransform>();
  made->transform =
      cmsCreateTransformTHR(library->context, profiles.picture, grey ? TYPE_GRAY_8 : TYPE_BGR_8,
                            profiles.srgb, TYPE_BGR_8, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
  if (made->transform == nullptr) {
    return Ignored(library->Reason("the colour management library refused it"));
  }
  if (LeavesColoursAlone(made->transform, grey)) return {};
  made->library = std::move(library);
  if (grey) FillGreyTable(*made);
  return {ColourConversion(std::move(made)), {}};
}

struct CachedOutcome {
  std::vector<std::uint8_t> profile;
  bool grey = false;
  ProfileOutcome outcome;
};

// The most recently used profiles first. Shared by every decode, which may
// run on more than one thread.
class OutcomeCache {
 public:
  ProfileOutcome Find(std::span<const std::uint8_t> profile, bool grey) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->grey == grey && std::equal(entry->profile.begin(), entry->profile.end(),
                                            profile.begin(), profile.end())) {
        entries_.splice(entries_.begin(), entries_, entry);
        return entries_.front().outcome;
      }
    }
    ProfileOutcome outcome = MakeConversion(profile, grey);
    entries_.push_front({{profile.begin(), profile.end()}, grey, outcome});
    if (entries_.size() > kCachedProfiles) entries_.pop_back();
    return outcome;
  }

 private:
  std::mutex mutex_;
  std::list<CachedOutcome> entries_;
};

}  // namespace

ColourConversion::ColourConversion(std::shared_ptr<const ProfileTransform> transform)
    : transform_(std::move(transform)) {}

void ColourConversion::ConvertPixels(std::uint8_t* bgr, int count) const {
  if (transform_ == nullptr || count <= 0) return;
  if (transform_->grey) {
    // Grey samples arrive as three equal bytes.
    for (int i = 0; i < count; ++i) {
      std::copy_n(transform_->greyTable.data() + 3 * bgr[3 * i + 1], 3, bgr + 3 * i);
    }
    return;
  }
  cmsDoTransform(transform_->transform, bgr, bgr, static_cast<cmsUInt32Number>(count));
}

ProfileOutcome ConversionForProfile(std::span<const std::uint8_t> profile, bool greyPicture) {
  if (profile.empty()) return {};
  static OutcomeCache cache;
  return cache.Find(profile, greyPicture);
}

}  // namespace korvel
