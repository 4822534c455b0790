#pragma once
// Playing the score in the editor: F5 or "Çal" starts at the cursor (at the
// start when the cursor stands at the end) and stops at once when pressed
// again. The player, and with it FluidSynth, is made at the first play only.
// While it plays, a timer on the GUI thread asks which note sounds and the
// cursor follows it; a failure (no FluidSynth, no soundfont, no audio
// device) ends in a message. With more than one line of lyrics, the line and
// the syllable each note sings (a repeat's second time its second verse, as
// music/SungLines.h says) are told as they come. The instrument is kept in
// the user's settings.
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/LivePlayer.h"
#include "interchange/Performance.h"
#include "music/Events.h"
#include "score/Document.h"

namespace ulvo {

class Playback : public QObject {
 public:
  // follow: puts the cursor at a text position (characters left of it);
  // fail: tells the user why nothing sounds.
  Playback(QObject* parent, std::function<void(int)> follow, std::function<void(const std::string&)> fail);
  ~Playback() override;

  // sung: "2. kıta: dün" for each syllable as it sounds, empty when playing
  // ends; called only for a score with more than one line of lyrics.
  void OnSung(std::function<void(const std::u16string&)> sung) { sung_ = std::move(sung); }

  // Plays the document from its cursor, or stops what is playing.
  void Toggle(const Document& doc);
  void Stop();
  // From a play until it ends, fails or is stopped (the silence itself
  // follows on the player's thread).
  bool Playing() const;

  // The instrument's id ("ney", ...), as the settings keep it.
  QString Instrument() const;
  void SetInstrument(const QString& id);
  // Its General MIDI program.
  int Program() const;
  // Whether the usul's percussion plays with the notes (off until switched
  // on; kept in the settings).
  bool Usul() const;
  void SetUsul(bool on);

  // Where the player sounds, for a machine without a sound card (takes
  // effect before the first play).
  void SetPlayerSetup(audio::PlayerSetup setup) { setup_ = std::move(setup); }
  const audio::LivePlayer* player() const { return player_.get(); }

 private:
  void Poll();
  // Tells that nothing is sung any more, when something was.
  void EndSung();

  std::function<void(int)> follow_;
  std::function<void(const std::string&)> fail_;
  std::function<void(const std::u16string&)> sung_;
  std::vector<std::u16string> syllables_;  // what each mark of the performance sings, empty for none
  int sungMark_ = -1;                      // the mark last told
  audio::PlayerSetup setup_;
  std::unique_ptr<audio::LivePlayer> player_;
  QTimer timer_;
  int followed_ = 0;  // the text position the cursor was last put at
  QSettings settings_{QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ulvo"), QStringLiteral("ulvo")};
};

// The first event to play for a cursor after `cursorPos` characters of a text
// `length` long: the start when the cursor stands at the end or no event
// follows it.
int FirstEventToPlay(const music::Music& music, int cursorPos, int length);

// What each mark of a performance of doc sings, as OnSung tells it: "N. kıta:
// syllable" where a syllable starts, empty elsewhere.
std::vector<std::u16string> SungSyllables(const Document& doc, const music::Music& music,
                                          const interchange::Performance& performance);

}  // namespace ulvo
