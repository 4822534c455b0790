#include "app/Playback.h"

#include "audio/Instruments.h"
#include "interchange/ScorePerformance.h"
#include "music/ReadMusic.h"

namespace ulvo {

namespace {
const QString InstrumentKey = QStringLiteral("playback/instrument");
const QString UsulKey = QStringLiteral("playback/usul");
constexpr int PollMilliseconds = 30;

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

int FirstEventToPlay(const music::Music& music, int cursorPos, int length) {
  if (cursorPos >= length) return 0;
  const int from = music::FirstEventAfter(music, cursorPos);
  return from >= static_cast<int>(music.events.size()) ? 0 : from;
}

Playback::Playback(QObject* parent, std::function<void(int)> follow, std::function<void(const std::string&)> fail)
    : QObject(parent), follow_(std::move(follow)), fail_(std::move(fail)) {
  timer_.setInterval(PollMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
}

Playback::~Playback() = default;

bool Playback::Playing() const { return timer_.isActive(); }

void Playback::Stop() {
  timer_.stop();
  if (player_) player_->Stop();
}

void Playback::Toggle(const Document& doc) {
  if (Playing()) {
    Stop();
    return;
  }
  const music::Music music = interchange::MusicOf(doc);
  const int from = FirstEventToPlay(music, doc.CursorPos, doc.Length());
  const int program = Program();
  if (!player_) player_ = std::make_unique<audio::LivePlayer>(setup_);
  followed_ = -1;
  player_->Play(interchange::PerformDocument(doc, music, from, program, Usul()));
  timer_.start();
}

void Playback::Poll() {
  if (!player_) return;
  const audio::PlayerState state = player_->State();
  if (state == audio::PlayerState::Failed) {
    timer_.stop();
    fail_(player_->Error());
    return;
  }
  const int position = player_->SoundingPosition();
  if (position > 0 && position != followed_) {
    followed_ = position;
    follow_(position - 1);  // the cursor before the note that sounds
  }
  if (state != audio::PlayerState::Loading && state != audio::PlayerState::Playing) timer_.stop();
}

QString Playback::Instrument() const {
  const audio::Instrument* kept = audio::FindInstrument(settings_.value(InstrumentKey).toString().toStdString());
  return FromView((kept ? *kept : audio::Instruments().front()).id);
}

int Playback::Program() const {
  const audio::Instrument* kept = audio::FindInstrument(settings_.value(InstrumentKey).toString().toStdString());
  return (kept ? *kept : audio::Instruments().front()).program;
}

bool Playback::Usul() const { return settings_.value(UsulKey, false).toBool(); }

void Playback::SetUsul(bool on) { settings_.setValue(UsulKey, on); }

void Playback::SetInstrument(const QString& id) {
  if (const audio::Instrument* instrument = audio::FindInstrument(id.toStdString()))
    settings_.setValue(InstrumentKey, FromView(instrument->id));
}

}  // namespace ulvo
