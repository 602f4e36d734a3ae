// A photograph's bands made while it is still being decoded. The decoder runs
// on a thread of its own and leaves its rows in a few band slots; the steps
// run over a filled slot on whichever thread is free, the decoder's or the
// encoder's; the encoder takes the finished bands in order. Decoding, steps
// and encoding so overlap on two cores, and the picture is never held whole.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/recipe_steps.h"
#include "image/plane_view.h"
#include "platform/picture_bands.h"
#include "platform/picture_loader.h"
#include "ui/full_size_export.h"

namespace korvel {

// A photograph whose upright rows come in the order they are stored.
struct StreamedPhoto {
  PictureFormat format;
  std::span<const std::uint8_t> file;
  PictureExtent size;  // as its header says, upright
};

class StreamedBands {
 public:
  // Starts decoding at once. On one core the decoder and the encoder take
  // turns, band by band, so that the export never keeps more than one core
  // busy (a batch runs one export per core).
  StreamedBands(const StreamedPhoto& photo, std::span<const BoundStep> steps, bool oneCore = false);
  // Stops the decoding if it is still running, and waits for its thread.
  ~StreamedBands();
  StreamedBands(const StreamedBands&) = delete;
  StreamedBands& operator=(const StreamedBands&) = delete;

  // The finished bands for the encoder, red, green, blue; a band that the
  // decoding could not make fails its fill. Progress, when given, is told on
  // the encoder's thread after each band.
  RgbBands Bands(ExportProgress progress);

  // Why the decoding failed, or an empty text. Call once the encoder is done.
  std::string DecodeFailure();

 private:
  // Busy: a thread runs the steps over it, or copies it out.
  enum class SlotState { Free, Decoding, Decoded, Busy, Ready };
  struct Slot {
    std::vector<std::uint8_t> bytes;
    SlotState state = SlotState::Free;
    int band = -1;
  };
  using Lock = std::unique_lock<std::mutex>;

  int RowsOf(int band) const;
  Slot& SlotOf(int band) { return slots_[static_cast<std::size_t>(band) % slots_.size()]; }

  // The decoder's thread.
  void Decode();
  void TakeRow(const std::uint8_t* bgr);
  bool WaitForSlot(int band);
  void PublishBand();
  void HelpUntilStepped(Lock& lock);

  // Either thread: runs the steps over the lowest filled band nobody has
  // taken, and says whether there was one. Called and returns with `lock`
  // held.
  bool StepOneBand(Lock& lock, std::optional<OwnedPlanes>& planes);
  void RunStepsOver(int band, const std::uint8_t* bgr, std::uint8_t* rgb,
                    std::optional<OwnedPlanes>& planes) const;

  // The encoder's thread.
  bool Fill(int band, std::span<std::uint8_t> rgb);

  StreamedPhoto photo_;
  std::span<const BoundStep> steps_;
  std::size_t rowBytes_;
  int bandCount_;
  std::vector<Slot> slots_;

  // Whose turn it is on one core; both threads run at once otherwise.
  enum class Turn { Decoder, Encoder };
  bool oneCore_;
  Turn turn_ = Turn::Decoder;

  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;  // the encoder has gone: stop making bands
  std::string failure_;
  int stepsTaken_ = 0;  // bands whose steps some thread has taken

  // Only the decoder's thread touches these.
  int decodingBand_ = 0;
  int rowInBand_ = 0;
  bool discarding_ = false;
  std::optional<OwnedPlanes> decoderPlanes_;

  std::optional<OwnedPlanes> encoderPlanes_;  // only the encoder's thread
  std::thread decoder_;
};

}  // namespace korvel
