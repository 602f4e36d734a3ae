// A picture named on the command line, taken as the open dialog takes a
// chosen file.
#pragma once

#include <ostream>
#include <string>

#include "platform/window_host.h"

namespace korvel {

// The typed path made absolute from the folder the program was started in.
// As after the dialog, the file's folder becomes the current folder, so that
// the keep files land beside the picture; a folder that does not exist is
// left alone (the picture then cannot open, and is refused as usual). A
// folder that cannot be entered is said on 'warnings'.
ChosenFile ChooseStartFile(const std::string& typed, std::ostream& warnings);

}  // namespace korvel
