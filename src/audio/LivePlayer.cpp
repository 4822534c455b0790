#include "audio/LivePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ulvo::audio {

LivePlayer::LivePlayer(PlayerSetup setup, Listener listener)
    : setup_(std::move(setup)), listener_(std::move(listener)) {}

LivePlayer::~LivePlayer() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void LivePlayer::Play(interchange::Performance performance) {
  Stop();
  if (thread_.joinable()) thread_.join();
  performance_ = std::move(performance);
  BuildSteps();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopRequested_ = false;
    endReached_ = false;
    settled_ = false;
    error_.clear();
  }
  mark_ = -1;
  position_ = 0;
  state_ = PlayerState::Loading;
  thread_ = std::thread(&LivePlayer::Run, this);
}

void LivePlayer::Stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  stopRequested_ = true;
  wake_.notify_all();
}

std::string LivePlayer::Error() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return error_;
}

bool LivePlayer::WaitUntilDone(std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return done_.wait_for(lock, timeout, [this] { return settled_; });
}

void LivePlayer::BuildSteps() {
  steps_.clear();
  const std::vector<interchange::MidiMessage>& messages = performance_.messages;
  const std::vector<interchange::SoundingMark>& marks = performance_.marks;
  std::size_t m = 0;
  std::size_t k = 0;
  steps_.push_back({0, 0, 0, -1, true, false});
  while (m < messages.size() || k < marks.size()) {
    const int tick = std::min(m < messages.size() ? messages[m].tick : INT32_MAX,
                              k < marks.size() ? marks[k].tick : INT32_MAX);
    Step step;
    step.tick = tick;
    step.begin = m;
    while (m < messages.size() && messages[m].tick == tick) ++m;
    step.end = m;
    while (k < marks.size() && marks[k].tick == tick) step.mark = static_cast<int>(k++);
    if (tick == 0 && steps_.size() == 1) {
      step.first = true;
      steps_.back() = step;
    } else {
      steps_.push_back(step);
    }
  }
  Step end;
  end.tick = performance_.endTick;
  end.last = true;
  steps_.push_back(end);
}

fluid_audio_driver_t* LivePlayer::OpenDriver(std::string& error) const {
  const FluidLibrary& lib = *lib_;
  std::string tried;
  std::string detail;
  for (const std::string& name : setup_.drivers) {
    lib.fluid_settings_setstr(engine_->settings(), "audio.driver", name.c_str());
    if (name == "file") lib.fluid_settings_setstr(engine_->settings(), "audio.file.name", setup_.fileName.c_str());
    FluidLibrary::TakeLastError();
    if (fluid_audio_driver_t* driver = lib.new_fluid_audio_driver(engine_->settings(), engine_->synth()))
      return driver;
    tried += (tried.empty() ? "" : ", ") + name;
    const std::string last = FluidLibrary::TakeLastError();
    if (!last.empty()) detail = last;
  }
  error = "Ses aygıtı açılamadı: bu bilgisayarda çalışan bir ses aygıtı bulunamadı (denenen sürücüler: " + tried + ").";
  if (!detail.empty()) error += "\nFluidSynth: " + detail;
  return nullptr;
}

void LivePlayer::Run() {
  std::string error;
  if (!lib_) lib_ = FluidLibrary::Open(error);
  if (lib_ && !engine_) engine_ = SynthEngine::Create(*lib_, setup_.engine, error);
  if (!engine_) return Finish(PlayerState::Failed, error);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopRequested_) return Finish(PlayerState::Stopped);
  }
  const FluidLibrary& lib = *lib_;
  engine_->Reset();
  fluid_sequencer_t* seq = lib.new_fluid_sequencer2(0);  // driven by the synthesizer's rendering
  lib.fluid_sequencer_register_fluidsynth(seq, engine_->synth());
  const fluid_seq_id_t client = lib.fluid_sequencer_register_client(seq, "ulvo", &LivePlayer::OnTimer, this);
  fluid_event_t* event = lib.new_fluid_event();
  lib.fluid_event_set_source(event, -1);
  lib.fluid_event_set_dest(event, client);
  const unsigned int now = lib.fluid_sequencer_get_tick(seq);
  for (Step& step : steps_) {
    double ms = interchange::MicrosecondsAt(performance_, step.tick) / 1000.0;
    if (step.last) ms += setup_.tailSeconds * 1000.0;
    lib.fluid_event_timer(event, &step);
    lib.fluid_sequencer_send_at(seq, event, now + static_cast<unsigned int>(std::llround(ms)), 1);
  }
  lib.delete_fluid_event(event);

  fluid_audio_driver_t* driver = OpenDriver(error);
  if (driver == nullptr) {
    lib.delete_fluid_sequencer(seq);
    return Finish(PlayerState::Failed, error);
  }
  state_ = PlayerState::Playing;
  bool ended = false;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return stopRequested_ || endReached_; });
    ended = endReached_ && !stopRequested_;
  }
  // The driver first: no more rendering, so no more calls from the sequencer.
  lib.delete_fluid_audio_driver(driver);
  engine_->Reset();
  lib.delete_fluid_sequencer(seq);
  Finish(ended ? PlayerState::Finished : PlayerState::Stopped);
}

void LivePlayer::Finish(PlayerState state, const std::string& error) {
  mark_ = -1;
  position_ = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    error_ = error;
    state_ = state;
  }
  PlayerNews news;
  news.kind = state == PlayerState::Failed    ? PlayerNews::Kind::Failed
              : state == PlayerState::Stopped ? PlayerNews::Kind::Stopped
                                              : PlayerNews::Kind::Finished;
  Tell(news);
  // Waiters wake after the listener has heard it.
  {
    std::lock_guard<std::mutex> lock(mutex_);
    settled_ = true;
  }
  done_.notify_all();
}

void LivePlayer::Tell(const PlayerNews& news) const {
  if (listener_) listener_(news);
}

void LivePlayer::OnTimer(unsigned int, fluid_event_t* event, fluid_sequencer_t*, void* data) {
  auto* self = static_cast<LivePlayer*>(data);
  const FluidLibrary& lib = *self->lib_;
  if (lib.fluid_event_get_type(event) != FLUID_SEQ_TIMER) return;
  const auto* step = static_cast<const Step*>(lib.fluid_event_get_data(event));
  if (step->last) {
    std::lock_guard<std::mutex> lock(self->mutex_);
    self->endReached_ = true;
    self->wake_.notify_all();
    return;
  }
  for (std::size_t k = step->begin; k < step->end; ++k) self->engine_->Send(self->performance_.messages[k]);
  if (step->first) {
    // The driver may render its first buffer before Run goes on from
    // opening it: whoever hears the start finds the player playing.
    self->state_ = PlayerState::Playing;
    self->Tell({PlayerNews::Kind::Started, -1, 0});
  }
  if (step->mark >= 0) {
    const int position = self->performance_.marks[static_cast<std::size_t>(step->mark)].first;
    self->mark_ = step->mark;
    self->position_ = position;
    self->Tell({PlayerNews::Kind::Sounding, step->mark, position});
  }
}

}  // namespace ulvo::audio
