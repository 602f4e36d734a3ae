// Decoding on its own thread, steps on whichever thread is free, encoding in
// band order.
#include "app/streamed_bands.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "app/band_export.h"
#include "platform/expect.h"
#include "platform/picture_formats.h"
#include "platform/picture_rows.h"

namespace korvel {
namespace {

// Enough slots that the decoder can run a band or two ahead of the band the
// encoder waits for while a third has its steps run: more would only hold
// more memory.
constexpr std::size_t kBandSlots = 4;

}  // namespace

// rowBytes_ holds three bytes per pixel; bandCount_ rounds up, so a height of 10 with 4-row bands
// gives (10 + 3) / 4 = 3 bands. The decoder thread starts in the body, once every member it reads
// is set.
StreamedBands::StreamedBands(const StreamedPhoto& photo, std::span<const BoundStep> steps,
                             bool oneCore)
    : photo_(photo),
      steps_(steps),
      rowBytes_(static_cast<std::size_t>(photo.size.width) * 3),
      bandCount_((photo.size.height + kExportBandRows - 1) / kExportBandRows),
      slots_(kBandSlots),
      oneCore_(oneCore) {
  decoder_ = std::thread([this] { Decode(); });
}

// stopping_ is set under the lock and every waiter is woken, so a decoder parked in WaitForSlot,
// PublishBand or HelpUntilStepped returns before the join.
StreamedBands::~StreamedBands() {
  {
    const Lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  decoder_.join();
}

int StreamedBands::RowsOf(int band) const {
  // The last band may be short: a height of 10 in 4-row bands gives band 2 min(4, 10 - 8) = 2
  // rows.
  return std::min(kExportBandRows, photo_.size.height - band * kExportBandRows);
}

void StreamedBands::Decode() {
  std::string failure;
  try {
    StreamedRowReceiver receiver([this](const std::uint8_t* bgr) { TakeRow(bgr); });
    const Result<PictureHeader> decoded = DecodePhotoRows(photo_.format, photo_.file, receiver);
    if (!decoded) {
      failure = decoded.error();
    } else if (receiver.RowsTaken() < photo_.size.height) {
      failure = "the picture data ended early";
    }
  } catch (const std::bad_alloc&) {
    failure = "there is not enough memory to decode the picture";
  }
  Lock lock(mutex_);
  // Once failure_ is set, every Fill that follows returns false; after a success the decoder stays
  // on to run steps.
  failure_ = std::move(failure);
  changed_.notify_all();
  if (failure_.empty()) HelpUntilStepped(lock);
}

void StreamedBands::TakeRow(const std::uint8_t* bgr) {
  // Rows past the last band, and every row after the encoder has gone, are dropped while the
  // decoder runs to its end.
  if (discarding_ || decodingBand_ >= bandCount_) return;
  Slot& slot = SlotOf(decodingBand_);
  if (rowInBand_ == 0) {
    if (!WaitForSlot(decodingBand_)) {
      discarding_ = true;  // the encoder has gone; the decoder runs out
      return;
    }
    // Each slot holds a full band, even for a short last band.
    slot.bytes.resize(rowBytes_ * kExportBandRows);
  }
  std::memcpy(slot.bytes.data() + rowBytes_ * static_cast<std::size_t>(rowInBand_), bgr, rowBytes_);
  if (++rowInBand_ == RowsOf(decodingBand_)) PublishBand();
}

// While the band's slot is still taken, the decoder runs steps instead of
// waiting: it is then ahead of the encoder, which needs them sooner.
bool StreamedBands::WaitForSlot(int band) {
  Lock lock(mutex_);
  for (;;) {
    if (stopping_) return false;
    // Slots are shared by band modulo their count: band 5 uses slot 1, which is free only after
    // the encoder has taken band 1.
    Slot& slot = SlotOf(band);
    if (slot.state == SlotState::Free) {
      slot.state = SlotState::Decoding;
      slot.band = band;
      return true;
    }
    // On one core the decoder only waits, so it never runs steps alongside the encoder.
    if (oneCore_ || !StepOneBand(lock, decoderPlanes_)) changed_.wait(lock);
  }
}

void StreamedBands::PublishBand() {
  Lock lock(mutex_);
  SlotOf(decodingBand_).state = SlotState::Decoded;
  rowInBand_ = 0;
  ++decodingBand_;
  if (oneCore_) turn_ = Turn::Encoder;
  changed_.notify_all();
  // The rest of the picture is decoded once the encoder has taken this band.
  if (oneCore_ && decodingBand_ < bandCount_) {
    changed_.wait(lock, [this] { return stopping_ || turn_ == Turn::Decoder; });
  }
}

void StreamedBands::HelpUntilStepped(Lock& lock) {
  // On one core this returns at once, because the encoder runs every band's steps itself.
  while (!oneCore_ && !stopping_ && stepsTaken_ < bandCount_) {
    if (!StepOneBand(lock, decoderPlanes_)) changed_.wait(lock);
  }
}

bool StreamedBands::StepOneBand(Lock& lock, std::optional<OwnedPlanes>& planes) {
  Slot* lowest = nullptr;
  for (Slot& slot : slots_) {
    if (slot.state == SlotState::Decoded && (lowest == nullptr || slot.band < lowest->band)) {
      lowest = &slot;
    }
  }
  if (lowest == nullptr) return false;
  // The band is marked Busy and counted before the lock is let go, so the other thread cannot take
  // the same band; the steps then run in place, without the lock.
  lowest->state = SlotState::Busy;
  ++stepsTaken_;
  lock.unlock();
  RunStepsOver(lowest->band, lowest->bytes.data(), lowest->bytes.data(), planes);
  lock.lock();
  lowest->state = SlotState::Ready;
  changed_.notify_all();
  return true;
}

void StreamedBands::RunStepsOver(int band, const std::uint8_t* bgr, std::uint8_t* rgb,
                                 std::optional<OwnedPlanes>& planes) const {
  // Each thread's scratch planes are made on first use, a full band high, and reused for every
  // band after.
  if (!planes) planes.emplace(photo_.size.width, kExportBandRows);
  StepRows(
      steps_, {photo_.size.width, RowsOf(band)},
      [&](int y) { return bgr + rowBytes_ * static_cast<std::size_t>(y); }, rgb, true, *planes);
}

bool StreamedBands::Fill(int band, std::span<std::uint8_t> rgb) {
  KORVEL_EXPECT(rgb.size() >= rowBytes_ * static_cast<std::size_t>(RowsOf(band)),
                "a band's rows fit the encoder's buffer");
  Lock lock(mutex_);
  for (;;) {
    if (!failure_.empty()) return false;
    Slot& slot = SlotOf(band);
    // A Ready band is copied out; a Decoded one has its steps run by the encoder straight into its
    // buffer, counted in stepsTaken_ as the decoder would count it.
    if (slot.band == band && (slot.state == SlotState::Ready || slot.state == SlotState::Decoded)) {
      turn_ = Turn::Encoder;
      const bool stepped = slot.state == SlotState::Ready;
      if (!stepped) ++stepsTaken_;
      slot.state = SlotState::Busy;
      lock.unlock();
      if (stepped) {
        std::memcpy(rgb.data(), slot.bytes.data(),
                    rowBytes_ * static_cast<std::size_t>(RowsOf(band)));
      } else {
        RunStepsOver(band, slot.bytes.data(), rgb.data(), encoderPlanes_);
      }
      lock.lock();
      slot.state = SlotState::Free;
      // Setting band to -1 means a freed slot can never match a band it held before.
      slot.band = -1;
      changed_.notify_all();
      return true;
    }
    if (oneCore_) {
      // The band is not decoded yet: the decoder's turn.
      turn_ = Turn::Decoder;
      changed_.notify_all();
      changed_.wait(lock);
    } else if (!StepOneBand(lock, encoderPlanes_)) {
      changed_.wait(lock);
    }
  }
}

RgbBands StreamedBands::Bands(ExportProgress progress) {
  RgbBands bands;
  bands.width = photo_.size.width;
  bands.height = photo_.size.height;
  bands.bandRows = kExportBandRows;
  bands.fill = [this, progress = std::move(progress)](int first, int, std::span<std::uint8_t> rgb) {
    // The band comes from its first row; progress after band 2 reports 3 of bandCount_.
    const int band = first / kExportBandRows;
    if (!Fill(band, rgb)) return false;
    if (progress) progress(band + 1, bandCount_);
    return true;
  };
  return bands;
}

std::string StreamedBands::DecodeFailure() {
  const Lock lock(mutex_);
  return failure_;
}

}  // namespace korvel
