// The MusicXML export: each accidental's alter, name and SMuFL glyph (with
// MuseScore's whole alters and with exact ones), the key as a
// non-traditional key, and a score using everything that is well-formed
// (xmllint) with its elements in MusicXML 4.0's order and every required
// child present.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <cstring>

#include "InterchangeFixtures.h"
#include "interchange/MxlArchive.h"

namespace ulvo::interchange {
namespace {

using namespace testing;

struct Written {
  std::string step, alter, accidental, smufl;
  bool operator==(const Written&) const = default;
};

std::vector<Written> Notes(const Document& doc, bool exact) {
  ExportOptions options;
  options.musicXml.exactAlters = exact;
  const pugi::xml_document xml = Parse(EncodeScore(doc, ScoreFormat::MusicXml, options).bytes);
  std::vector<Written> out;
  for (pugi::xpath_node n : xml.select_nodes("//note[pitch]")) {
    const pugi::xml_node note = n.node();
    out.push_back({note.child("pitch").child("step").text().as_string(),
                   note.child("pitch").child("alter").text().as_string(), note.child("accidental").text().as_string(),
                   note.child("accidental").attribute("smufl").as_string()});
  }
  return out;
}

TEST(MusicXmlExport, EveryAccidentalByItsNameGlyphAndAlter) {
  const Document doc = Doc(u"$4T*4T#4T+4T=4T-4T/b4TB4T/#4T", {}, [] {
    ExtensionBlock block;
    block.Koma = u"#T:+3";  // a Koma value wins over the table's
    return block;
  }());
  const std::vector<Written> whole = {
      {"B", "1.8113", "slash-sharp", "accidentalBuyukMucennebSharp"},
      {"B", "1.1321", "slash-quarter-sharp", "accidentalKucukMucennebSharp"},
      {"B", "1", "sharp", "accidentalBakiyeSharp"},
      {"B", "0.2264", "quarter-sharp", "accidentalKomaSharp"},
      {"B", "", "natural", "accidentalNatural"},
      {"B", "-0.2264", "quarter-flat", "accidentalKomaFlat"},
      {"B", "-0.9057", "slash-flat", "accidentalBakiyeFlat"},
      {"B", "-1", "flat", "accidentalKucukMucennebFlat"},
      {"B", "1", "sharp", "accidentalBakiyeSharp"},
  };
  EXPECT_EQ(Notes(doc, false), whole);
  std::vector<Written> exact = whole;
  exact[2].alter = "0.6792";  // +3 komas
  exact[7].alter = "-1.1321";
  exact[8].alter = "0.6792";
  EXPECT_EQ(Notes(doc, true), exact);
}

TEST(MusicXmlExport, TheKeyAsStepsAltersAccidentalsAndOctaves) {
  ExtensionBlock block;
  block.Koma = u"-T:-2";
  const Document doc = Doc(u"4T", Key({{u'-', u'T'}, {u'#', u'f'}, {u'*', u'd'}, {u'+', u'S'}}), block);
  for (const auto& [exact, alters] : {std::pair{false, std::vector<std::string>{"-0.5", "1", "1", "0"}},
                                      std::pair{true, std::vector<std::string>{"-0.4528", "0.9057", "1.1321", "0.2264"}}}) {
    ExportOptions options;
    options.musicXml.exactAlters = exact;
    const pugi::xml_document xml = Parse(EncodeScore(doc, ScoreFormat::MusicXml, options).bytes);
    const pugi::xml_node key = xml.select_node("//attributes/key").node();
    std::string shape;
    for (pugi::xml_node child : key.children()) shape += std::string(child.name()) + "=" + child.text().as_string() + " ";
    EXPECT_EQ(shape, "key-step=B key-alter=" + alters[0] + " key-accidental=quarter-flat key-step=F key-alter=" +
                         alters[1] + " key-accidental=sharp key-step=C key-alter=" + alters[2] +
                         " key-accidental=slash-quarter-sharp key-step=G key-alter=" + alters[3] +
                         " key-accidental=quarter-sharp key-octave=4 key-octave=5 key-octave=5 key-octave=4 ");
  }
}

// The children MusicXML 4.0 allows in each element, in their order (an
// element may repeat or be left out), and the children it requires ("a|b":
// one of them).
const std::map<std::string, std::vector<std::string>> Order = {
    {"score-partwise", {"work", "movement-number", "movement-title", "identification", "defaults", "credit", "part-list", "part"}},
    {"work", {"work-number", "work-title", "opus"}},
    {"identification", {"creator", "rights", "encoding", "source", "relation", "miscellaneous"}},
    {"credit", {"credit-type", "link", "bookmark", "credit-image", "credit-words", "credit-symbol"}},
    {"part-list", {"part-group", "score-part"}},
    {"score-part", {"identification", "part-link", "part-name", "part-name-display", "part-abbreviation",
                    "part-abbreviation-display", "group", "score-instrument", "player", "midi-device", "midi-instrument"}},
    {"attributes", {"footnote", "level", "divisions", "key", "time", "staves", "part-symbol", "instruments", "clef",
                    "staff-details", "transpose", "for-part", "directive", "measure-style"}},
    {"time", {"beats", "beat-type"}},
    {"clef", {"sign", "line", "clef-octave-change"}},
    {"note", {"grace", "chord", "pitch", "unpitched", "rest", "duration", "tie", "instrument", "footnote", "level",
              "voice", "type", "dot", "accidental", "time-modification", "stem", "notehead", "notehead-text", "staff",
              "beam", "notations", "lyric", "play", "listen"}},
    {"pitch", {"step", "alter", "octave"}},
    {"time-modification", {"actual-notes", "normal-notes", "normal-type", "normal-dot"}},
    {"lyric", {"syllabic", "text", "elision", "extend", "laughing", "humming", "end-line", "end-paragraph"}},
    {"direction", {"direction-type", "offset", "footnote", "level", "voice", "staff", "sound", "listening"}},
    {"metronome", {"beat-unit", "beat-unit-dot", "per-minute"}},
    {"barline", {"bar-style", "footnote", "level", "wavy-line", "segno", "coda", "fermata", "ending", "repeat"}},
    {"part", {"measure"}},
};
const std::map<std::string, std::vector<std::string>> Required = {
    {"score-partwise", {"part-list", "part"}}, {"part-list", {"score-part"}}, {"score-part", {"part-name"}},
    {"credit", {"credit-words"}}, {"part", {"measure"}}, {"time", {"beats", "beat-type"}}, {"clef", {"sign"}},
    {"note", {"pitch|rest|unpitched"}}, {"pitch", {"step", "octave"}}, {"direction", {"direction-type"}},
    {"time-modification", {"actual-notes", "normal-notes"}}, {"lyric", {"text|extend"}},
    {"metronome", {"beat-unit", "per-minute"}}, {"encoding", {}}, {"key", {}},
};

void CheckElement(pugi::xml_node element, const std::string& path) {
  const std::string name = element.name();
  std::vector<std::string> children;
  for (pugi::xml_node child : element.children())
    if (child.type() == pugi::node_element) children.emplace_back(child.name());
  if (auto order = Order.find(name); order != Order.end()) {
    std::size_t at = 0;
    for (const std::string& child : children) {
      const auto found = std::find(order->second.begin(), order->second.end(), child);
      ASSERT_NE(found, order->second.end()) << path << ": <" << child << "> has no place in <" << name << ">";
      const auto index = static_cast<std::size_t>(found - order->second.begin());
      if (name != "time") {
        EXPECT_GE(index, at) << path << ": <" << child << "> out of order in <" << name << ">";
      }
      at = index;
    }
  }
  if (auto required = Required.find(name); required != Required.end()) {
    for (const std::string& alternatives : required->second) {
      EXPECT_TRUE(std::any_of(children.begin(), children.end(), [&](const std::string& c) {
        return ("|" + alternatives + "|").find("|" + c + "|") != std::string::npos;
      })) << path << ": <" << name << "> lacks <" << alternatives << ">";
    }
  }
  if (name == "note" && !element.child("grace")) {
    EXPECT_TRUE(element.child("duration")) << path;
  }
  if (name == "key") {
    // Traditional: fifths alone. Non-traditional: step, alter and an optional
    // accidental for each entry, then the octaves.
    std::string shape;
    for (const std::string& c : children) shape += c + " ";
    std::string entries = shape;
    for (const char* entry : {"key-step key-alter key-accidental ", "key-step key-alter ", "key-octave "})
      for (std::size_t at; (at = entries.find(entry)) != std::string::npos;) entries.erase(at, std::strlen(entry));
    const bool octavesLast = shape.find("key-octave") == std::string::npos ||
                             shape.rfind("key-step") < shape.find("key-octave");
    EXPECT_TRUE(shape == "fifths " || (entries.empty() && octavesLast && !shape.empty())) << path << ": " << shape;
  }
  int k = 0;
  for (pugi::xml_node child : element.children())
    if (child.type() == pugi::node_element) CheckElement(child, path + "/" + child.name() + "[" + std::to_string(++k) + "]");
}

TEST(MusicXmlExport, AScoreOfEverythingIsWellFormedAndInOrder) {
  ExtensionBlock block;
  block.Title = u"Aldanma Dünyanın";
  block.Composer = u"Hacı Arif Bey";
  block.Makam = u"Uşşak";
  block.Ahenk = 2;
  block.Lyrics = u"Al-dan_ ma* dün-ya-nın";
  const Document doc = Doc(u"{$(4T8S.7S)/(8?8S8L3#0S4L|[1.\"4T}][2.\"=4T/]«4d[Nakarat\"8d8r8m8f'8s8l5d5d5d5d]»©6?0?1L!",
                           Key({{u'-', u'T'}, {u'#', u'f'}}), block, {9, 8});
  const std::string xml = EncodeScore(doc, ScoreFormat::MusicXml).bytes;
  const pugi::xml_document parsed = Parse(xml);
  CheckElement(parsed.document_element(), "score-partwise");

  const auto file = std::filesystem::temp_directory_path() / ("ulvo-export-" + std::to_string(::getpid()) + ".musicxml");
  std::ofstream(file, std::ios::binary) << xml;
  EXPECT_EQ(std::system(("xmllint --noout --nonet '" + file.string() + "'").c_str()), 0);
  std::filesystem::remove(file);

  // The compressed form holds the same score, named by its container.
  const MxlContent unpacked = UnpackMxl(EncodeScore(doc, ScoreFormat::CompressedMusicXml).bytes);
  ASSERT_TRUE(unpacked.ok) << unpacked.error;
  EXPECT_EQ(unpacked.musicXml, xml);
}

// Control characters in the extension block's texts cannot stand in XML
// (not even as character references): they are left out, and each text that
// held any is reported by its name.
TEST(MusicXmlExport, ControlCharactersAreLeftOutAndReported) {
  ExtensionBlock block;
  block.Title = u"Ald\x01" u"anma";
  block.Composer = u"Hacı\x1b Arif";
  block.Lyrics = u"Al\x02-dan";
  for (const ScoreFormat format : {ScoreFormat::MusicXml, ScoreFormat::CompressedMusicXml}) {
    const EncodedScore encoded = EncodeScore(Doc(u"4S4L", {}, block), format);
    ASSERT_TRUE(encoded.ok) << encoded.error;
    const std::string xml =
        format == ScoreFormat::MusicXml ? encoded.bytes : UnpackMxl(encoded.bytes).musicXml;
    EXPECT_EQ(xml.find("&#"), std::string::npos);
    EXPECT_EQ(Parse(xml).select_node("//work-title").node().text().as_string(), std::string("Aldanma"));
    ASSERT_EQ(encoded.report.size(), 3u);
    EXPECT_EQ(encoded.report[0].rfind("Baslik: 1 ", 0), 0u) << encoded.report[0];
    EXPECT_EQ(encoded.report[1].rfind("Besteci: 1 ", 0), 0u) << encoded.report[1];
    EXPECT_EQ(encoded.report[2].rfind("Gufte: 1 ", 0), 0u) << encoded.report[2];
  }
  ExtensionBlock clean;
  clean.Title = u"Aldanma\tDünyanın";
  EXPECT_TRUE(EncodeScore(Doc(u"4S", {}, clean), ScoreFormat::MusicXml).report.empty());
}

// A zip archive of stored (uncompressed) members, made by hand.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& members) {
  const auto crc32 = [](std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char c : bytes) {
      crc ^= c;
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
  };
  const auto put = [](std::string& out, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  std::string zip, central;
  for (const auto& member : members) {
    // Named, not bound: clang 14 lets no lambda take a structured binding.
    const auto& name = member.first;
    const auto& bytes = member.second;
    const uint32_t crc = crc32(bytes), size = static_cast<uint32_t>(bytes.size()), at = static_cast<uint32_t>(zip.size());
    const auto header = [&](std::string& out, bool local) {
      put(out, local ? 0x04034b50 : 0x02014b50, 4);
      if (!local) put(out, 20, 2);
      put(out, 20, 2), put(out, 0, 2), put(out, 0, 2), put(out, 0, 4);  // version, flags, stored, time
      put(out, crc, 4), put(out, size, 4), put(out, size, 4), put(out, static_cast<uint32_t>(name.size()), 2);
      put(out, 0, 2);
      if (!local) put(out, 0, 4), put(out, 0, 2), put(out, 0, 4), put(out, at, 4);  // comment, disk, attributes
      out += name;
    };
    header(zip, true);
    zip += bytes;
    header(central, false);
  }
  const auto count = static_cast<uint32_t>(members.size());
  const auto start = static_cast<uint32_t>(zip.size());
  zip += central;
  put(zip, 0x06054b50, 4), put(zip, 0, 4), put(zip, count, 2), put(zip, count, 2);
  put(zip, static_cast<uint32_t>(central.size()), 4), put(zip, start, 4), put(zip, 0, 2);
  return zip;
}

// A stored member read to its end: a byte changed in it fails its CRC check
// and the file is refused as damaged, not read with a note changed.
TEST(MusicXmlExport, ADamagedMemberOfAnMxlIsRefused) {
  const std::string xml = EncodeScore(Doc(u"4S4L"), ScoreFormat::MusicXml).bytes;
  std::string zip = StoredZip({{"mimetype", "application/vnd.recordare.musicxml"},
                               {"META-INF/container.xml",
                                "<container><rootfiles><rootfile full-path=\"s.musicxml\"/></rootfiles></container>"},
                               {"s.musicxml", xml}});
  const MxlContent whole = UnpackMxl(zip);
  ASSERT_TRUE(whole.ok) << whole.error;
  EXPECT_EQ(whole.musicXml, xml);
  const std::size_t step = zip.find("<step>");
  ASSERT_NE(step, std::string::npos);
  zip[step + 6] = zip[step + 6] == 'A' ? 'B' : 'A';
  const MxlContent damaged = UnpackMxl(zip);
  EXPECT_FALSE(damaged.ok);
  EXPECT_NE(damaged.error.find("CRC"), std::string::npos) << damaged.error;
}

}  // namespace
}  // namespace ulvo::interchange
