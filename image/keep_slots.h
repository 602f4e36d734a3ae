// Numbered keep slots: canvas-sized BMP files in the current directory that
// pages pass their results through, and their clean-up at exit.
#pragma once

#include <string>
#include <string_view>

#include "image/bmp_files.h"
#include "platform/language.h"

namespace korvel {

// "KEEP0.bmp" .. "KEEP9.bmp", and 10 "KEEP100.bmp", 11 "KEEP110.bmp",
// 12 "KEEP120.bmp", 13 "KEEP10.bmp".
std::string KeepSlotFileName(int slot);

void WriteKeepSlot(WindowHost& host, int slot, KeepSource source, ConstCanvasBytes canvas,
                   const ImagePlanes& planes, int viewScale);
bool ReadKeepSlot(WindowHost& host, int slot, ImagePlanes& planes);

// The caption of the program's questions at exit, in the current language.
std::string_view ConfirmationCaption(Language language);

// Asks whether the keep files may be deleted; 1 on Yes, 0 otherwise.
int AskKeepDeletion(WindowHost& host, Language language);
// KEEP0..KEEP12 in the current directory; missing files are skipped.
void DeleteKeepFiles();
// The temporary pictures of a session; missing files are skipped.
void DeleteTemporaryFiles();

}  // namespace korvel
