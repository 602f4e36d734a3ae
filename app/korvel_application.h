// The window procedure: message dispatch, the close sequence and the paint
// cycle over the program's state.
#pragma once

#include <memory>

#include "app/app_context.h"
#include "platform/bmp_decoder.h"

namespace korvel {

class KorvelApplication : public WindowProcedure {
 public:
  KorvelApplication();

  void HandleMessage(WindowHost& host, const WindowMessage& message) override;

  AppState& State() { return state_; }
  ImagePlanes& Planes() { return *planes_; }
  const Dib& CanvasBitmap() const { return canvas_; }

 private:
  void OnLeftButtonDown(WindowHost& host, int x, int y);
  void StorePointerHeld(int x, int y);
  void CloseSequence(WindowHost& host);
  void PaintCycle(WindowHost& host);
  bool LoadPictureAndCanvas(Dib& picture);
  void OpenDialog(WindowHost& host, Painter& painter);
  void SetWindowTitle(WindowHost& host);
  void WriteRequestedKeeps(WindowHost& host);

  AppState state_;
  std::unique_ptr<ImagePlanes> planes_;
  Dib canvas_;  // CanvasBitmap: refilled from the picture at every paint
  LabelTextBuffer labels_;
  WorkerPool workers_;  // started once, one thread per core
};

}  // namespace korvel
