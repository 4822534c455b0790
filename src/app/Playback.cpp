#include "app/Playback.h"

#include "audio/Instruments.h"
#include "interchange/ScorePerformance.h"
#include "music/Lyrics.h"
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

std::vector<std::u16string> SungSyllables(const Document& doc, const music::Music& music,
                                          const interchange::Performance& performance) {
  const std::vector<std::vector<music::LyricSlot>> lines = music::SplitLyricLines(doc.Extension);
  std::vector<std::u16string> sung(performance.marks.size());
  for (std::size_t k = 0; k < sung.size(); ++k) {
    const interchange::SoundingMark& mark = performance.marks[k];
    if (mark.lyricLine <= 0 || mark.lyricLine > static_cast<int>(lines.size())) continue;
    const std::vector<music::LyricSlot>& line = lines[static_cast<std::size_t>(mark.lyricLine - 1)];
    const int slot = music.events[static_cast<std::size_t>(mark.event)].syllable;
    if (slot < 0 || slot >= static_cast<int>(line.size())) continue;
    const music::LyricSlot& syllable = line[static_cast<std::size_t>(slot)];
    if (syllable.kind != music::LyricSlot::Kind::Syllable) continue;
    sung[k] = std::u16string(1, static_cast<char16_t>(u'0' + mark.lyricLine)) + u". kıta: " + syllable.text;
  }
  return sung;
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
  EndSung();
}

void Playback::EndSung() {
  if (sungMark_ != -1 && sung_) sung_({});
  sungMark_ = -1;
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
  EndSung();
  interchange::Performance performance = interchange::PerformDocument(doc, music, from, program, Usul());
  syllables_.clear();
  if (doc.Extension.LyricLinesUsed() > 1) syllables_ = SungSyllables(doc, music, performance);
  player_->Play(std::move(performance));
  timer_.start();
}

void Playback::Poll() {
  if (!player_) return;
  const audio::PlayerState state = player_->State();
  if (state == audio::PlayerState::Failed) {
    timer_.stop();
    EndSung();
    fail_(player_->Error());
    return;
  }
  const int position = player_->SoundingPosition();
  if (position > 0 && position != followed_) {
    followed_ = position;
    follow_(position - 1);  // the cursor before the note that sounds
  }
  const int mark = player_->SoundingMark();
  if (mark >= 0 && mark < static_cast<int>(syllables_.size()) && mark != sungMark_ &&
      !syllables_[static_cast<std::size_t>(mark)].empty()) {
    sungMark_ = mark;
    if (sung_) sung_(syllables_[static_cast<std::size_t>(mark)]);
  }
  if (state != audio::PlayerState::Loading && state != audio::PlayerState::Playing) {
    timer_.stop();
    EndSung();
  }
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
