// Finding a batch's pictures and where their results go.
#include "tools/batch/batch_inputs.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/file_errors.h"
#include "platform/picture_loader.h"

namespace korvel::batch {
namespace {

namespace fs = std::filesystem;

// ".bmp", ".jpg", ... from the open dialog's patterns, so that a format the
// window learns to open is found in folders too.
std::vector<std::string> PictureExtensions() {
  std::vector<std::string> extensions;
  std::string_view patterns = kOpenablePicturePatterns;
  while (!patterns.empty()) {
    const std::size_t end = std::min(patterns.find(';'), patterns.size());
    const std::string_view pattern = patterns.substr(0, end);
    if (pattern.starts_with("*.")) extensions.emplace_back(pattern.substr(1));
    patterns.remove_prefix(std::min(end + 1, patterns.size()));
  }
  return extensions;
}

bool HasPictureName(const fs::path& file) {
  static const std::vector<std::string> kExtensions = PictureExtensions();
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

bool IsHidden(const fs::path& path) {
  return path.filename().string().starts_with('.');
}

// The path with links and dots resolved as far as it exists, so that two
// names of one place compare equal.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) return path.lexically_normal();
  fs::path resolved = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : resolved;
}

bool IsInside(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

class Gatherer {
 public:
  Gatherer(const fs::path& outputFolder, ExportType type)
      : outputFolder_(Resolved(outputFolder)), extension_(ExtensionOf(type)) {
    if (outputFolder_.filename().empty()) outputFolder_ = outputFolder_.parent_path();
  }

  void AddInput(const fs::path& input) {
    std::error_code error;
    const fs::file_status status = fs::status(input, error);
    if (error || !fs::exists(status)) {
      return Refuse(input, OutputFor(input.filename()),
                    DescribeSystemError(error ? error.value() : ENOENT, Language::English));
    }
    if (IsInside(Resolved(input), outputFolder_)) {
      return Refuse(input, input.filename(), "it is inside the output folder");
    }
    if (fs::is_directory(status)) return AddFolder(input);
    if (!fs::is_regular_file(status)) {
      return Refuse(input, input.filename(), "it is neither a picture file nor a folder");
    }
    AddFile(input, input.filename());
  }

  std::vector<BatchPicture> Sorted() {
    std::sort(found_.begin(), found_.end(), [](const BatchPicture& a, const BatchPicture& b) {
      return a.output != b.output ? a.output < b.output : a.source < b.source;
    });
    RefuseSharedOutputs();
    return std::move(found_);
  }

 private:
  fs::path OutputFor(const fs::path& relative) const {
    fs::path output = relative;
    return output.replace_extension(extension_);
  }

  void Refuse(const fs::path& source, const fs::path& output, std::string reason) {
    found_.push_back({source, output, std::move(reason)});
  }

  void AddFile(const fs::path& source, const fs::path& relative) {
    // A link among the pictures may lead into the output folder.
    if (IsInside(Resolved(source), outputFolder_)) {
      return Refuse(source, OutputFor(relative), "it is inside the output folder");
    }
    found_.push_back({source, OutputFor(relative), {}});
  }

  // Every picture under the folder, a subfolder at a time; a subfolder that
  // cannot be read is refused and the others are still searched.
  void AddFolder(const fs::path& root) {
    std::vector<fs::path> pending = {root};
    while (!pending.empty()) {
      const fs::path folder = std::move(pending.back());
      pending.pop_back();
      std::error_code error;
      fs::directory_iterator entries(folder, error);
      for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path& path = entries->path();
        if (IsHidden(path)) continue;
        std::error_code ignored;
        const bool link = entries->is_symlink(ignored);
        if (entries->is_directory(ignored)) {
          // Links to folders are left alone: they may lead round in a loop.
          if (!link && Resolved(path) != outputFolder_) pending.push_back(path);
        } else if (entries->is_regular_file(ignored) && HasPictureName(path)) {
          AddFile(path, path.lexically_relative(root));
        }
      }
      if (error) {
        Refuse(
            folder, folder.lexically_relative(root),
            "the folder cannot be read: " + DescribeSystemError(error.value(), Language::English));
      }
    }
  }

  // Of pictures that would give the same file, the first keeps it.
  void RefuseSharedOutputs() {
    const BatchPicture* keeper = nullptr;
    for (BatchPicture& picture : found_) {
      if (!picture.refusal.empty()) continue;
      if (keeper != nullptr && keeper->output == picture.output) {
        picture.refusal = "its result '" + picture.output.string() + "' would also be that of '" +
                          keeper->source.string() + "'";
      } else {
        keeper = &picture;
      }
    }
  }

  fs::path outputFolder_;
  std::string extension_;
  std::vector<BatchPicture> found_;
};

}  // namespace

std::vector<BatchPicture> GatherPictures(const std::vector<fs::path>& inputs,
                                         const fs::path& outputFolder, ExportType type) {
  Gatherer gatherer(outputFolder, type);
  for (const fs::path& input : inputs) gatherer.AddInput(input);
  return gatherer.Sorted();
}

std::vector<BatchPicture> ShardOf(const std::vector<BatchPicture>& pictures, Shard shard) {
  std::vector<BatchPicture> part;
  for (std::size_t i = static_cast<std::size_t>(shard.index); i < pictures.size();
       i += static_cast<std::size_t>(shard.count)) {
    part.push_back(pictures[i]);
  }
  return part;
}

}  // namespace korvel::batch
