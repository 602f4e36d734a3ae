// The save-as region of WorkPlanes as the PNG and JPEG encoders take a
// picture: bands of RGB rows, the top row on screen first.
#pragma once

#include "image/bmp_files.h"
#include "image/planes.h"
#include "platform/picture_bands.h"

namespace korvel {

// The same pixels as the BMP save of the region: the low 8 bits of each
// value. The planes must outlive the bands.
RgbBands SaveAsBands(const ImagePlanes& planes, const SaveRegion& region);

}  // namespace korvel
