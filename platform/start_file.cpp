// The picture named at start, chosen as the open dialog chooses.
#include "platform/start_file.h"

#include <filesystem>
#include <system_error>

namespace korvel {

namespace fs = std::filesystem;

ChosenFile ChooseStartFile(const std::string& typed, std::ostream& warnings) {
  std::error_code error;
  fs::path full = fs::absolute(typed, error);
  if (error) full = typed;
  // Normalising drops "." and ".." steps, so "/home/u/pics/../a.png" gives the folder "/home/u"
  // and the name "a.png".
  full = full.lexically_normal();
  const fs::path folder = full.parent_path();
  // A folder that is missing or unreadable gives false here, and the current folder stays as it
  // was.
  if (fs::is_directory(folder, error)) {
    fs::current_path(folder, error);
    if (error) {
      warnings << "korvel-tessa: cannot make " << folder.string()
               << " the current folder: " << error.message() << '\n';
    }
  }
  return ChosenFile{full.string(), full.filename().string()};
}

}  // namespace korvel
