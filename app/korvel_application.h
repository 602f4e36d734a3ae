// The window procedure: message dispatch, the close sequence and the paint
// cycle over the program's state.
#pragma once

#include <memory>
#include <optional>

#include "app/application.h"
#include "app/pages.h"
#include "app/shown_picture_export.h"
#include "app/state.h"
#include "platform/bmp_decoder.h"
#include "platform/picture_cache.h"

namespace korvel {

// Wires the operations one page performs on another page's values to the
// owning page's named operations.
class AppPageLinks : public PageLinks {
 public:
  explicit AppPageLinks(AppState& state) : state_(state) {}
  void ResetFilterCoreAndPower() override { ResetLightCoreAndPower(state_.filter); }
  void ClearKeyeBlindMode() override { ClearBlindMode(state_.keye); }
  void CancelKeyePass() override { CancelPass(state_.keye); }
  void EnterPage(PageContext& context, int pageId) override;
  void RequestMapViewAreaComment() override { RequestComment(state_.map, MapTopic::ViewArea); }
  void RequestMapFineMoveComment() override { RequestComment(state_.map, MapTopic::FineMove); }

 private:
  AppState& state_;
};

class KorvelApplication : public WindowProcedure {
 public:
  explicit KorvelApplication(const ApplicationStart& start = {});

  void HandleMessage(WindowHost& host, const WindowMessage& message) override;

  AppState& State() { return state_; }
  ImagePlanes& Planes() { return *planes_; }
  const Dib& CanvasBitmap() const { return canvas_; }
  FullSizeExporter& FullSize() { return fullSize_; }

 private:
  PageContext ContextFor(WindowHost& host) {
    return {state_.shared, *planes_, state_.stats, host, links_, PageTabs(), &fullSize_};
  }
  void OnLeftButtonDown(WindowHost& host, int x, int y);
  void StorePointerHeld(int x, int y);
  void CloseSequence(WindowHost& host);
  void PaintCycle(WindowHost& host);
  const Dib* LoadPictureAndCanvas(WindowHost& host);
  void OpenDialog(WindowHost& host, Painter& painter);
  std::optional<ChosenFile> AskForPicture(WindowHost& host, Painter& painter);
  void SetWindowTitle(WindowHost& host);
  void WriteRequestedKeeps(WindowHost& host);
  void SayPictureRefused(WindowHost& host, const std::string& reason);
  void SayColourNote(WindowHost& host, const std::string& note);
  void TakeUpOpenedFile(const std::string& path, int fittedWidth, int fittedHeight);

  AppState state_;
  AppPageLinks links_{state_};
  std::unique_ptr<ImagePlanes> planes_;
  Dib canvas_;             // CanvasBitmap: refilled from the picture at every paint
  PictureCache pictures_;  // the picture, read and decoded again only when its file changes
  LabelTextBuffer labels_;
  // The picture whose refusal the user has been told of; reloading it at
  // every paint must not say so again.
  std::string refusalShownFor_;
  // A picture named at start, taken by the first open request instead of
  // the dialog.
  std::optional<ChosenFile> firstPicture_;
  // Likewise for a picture shown without its colour profile.
  std::string colourNoteShownFor_;
  WorkerPool workers_;  // started once, one thread per core
  ShownPictureExporter fullSize_{state_.shared, *planes_, workers_};
};

}  // namespace korvel
