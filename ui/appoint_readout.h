// What the appoint switch of the Contour and Add pages has read from the
// image: one record that both pages share.
#pragma once

namespace korvel {

struct AppointReadout {
  bool appointing = false;
  int readRed = 0;
  int readGreen = 0;
  int readBlue = 0;
  int readGray = 0;  // 0 also stands for nothing read
  // 255 / 0 together mean nothing has been appointed yet.
  int appointedMin = 255;
  int appointedMax = 0;
};

}  // namespace korvel
