// The user's side of the program's own picture files: keep slots written
// and read back, the save-as dialog, and the question at exit. Failures are
// told in a message box and the program goes on.
#pragma once

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "platform/window_host.h"
#include "ui/export_progress.h"
#include "ui/full_size_export.h"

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

// The save-as dialog with its type, quality, size and recipe choices and, on
// OK, the file: the shown picture's region as BMP (today's file), PNG or
// JPEG, or the full-size save when it was chosen, its progress shown on the
// panel when there is one. Without a full-size save only the canvas size is
// offered. A refused
// full-size save is told with the file and the reason, and the canvas-size
// picture is offered in its place.
void SaveAs(WindowHost& host, Language language, int viewScale, int lastPictureWidth,
            int lastPictureHeight, const ImagePlanes& planes, FullSizeExporter* fullSize = nullptr,
            ExportProgressPanel* progress = nullptr);

// The region's pixels as the chosen type, written whole or not at all.
Result<void> WriteCanvasSave(const std::filesystem::path& path, const ImagePlanes& planes,
                             const SaveRegion& region, const ExportSettings& settings,
                             Language language);

// Asks whether the keep files may be deleted; 1 on Yes, 0 otherwise.
int AskKeepDeletion(WindowHost& host, Language language, const KeepLedger& ledger);

}  // namespace korvel
