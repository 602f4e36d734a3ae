// The user's side of the program's own picture files: keep slots written
// and read back, the save-as dialog, and the question at exit. Failures are
// told in a message box and the program goes on.
#pragma once

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "platform/window_host.h"

namespace korvel {

// What a keep write or read needs besides the pixels: the window for its
// messages, their language, and the session's record of keep files.
struct KeepFileAccess {
  WindowHost& host;
  Language language;
  KeepLedger& ledger;
};

// Writes the whole canvas as the slot's file in the current folder.
void WriteKeepSlot(const KeepFileAccess& access, KeepSlot slot, KeepSource source,
                   ConstCanvasBytes canvas, const ImagePlanes& planes, int viewScale);
// Reads the slot back into WorkPlanes from where this session wrote it; a
// file that cannot be read is reported and WorkPlanes stay as they were.
bool ReadKeepSlot(const KeepFileAccess& access, KeepSlot slot, ImagePlanes& planes);

// The save-as dialog and, on OK, the file of the shown picture's region.
void SaveAs(WindowHost& host, Language language, int viewScale, int lastPictureWidth,
            int lastPictureHeight, const ImagePlanes& planes);

// Asks whether the keep files may be deleted; 1 on Yes, 0 otherwise.
int AskKeepDeletion(WindowHost& host, Language language, const KeepLedger& ledger);

}  // namespace korvel
