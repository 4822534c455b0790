#include "app/QuickReference.h"

#include "app/QtPlatform.h"
#include "audio/Instruments.h"

namespace ulvo {

const std::vector<ReferenceSection>& QuickReferenceSections() {
  static const std::vector<ReferenceSection> sections = {
      {"Notalar: harf, notanın portedeki yeri (önce geçerli süre rakamı eklenir)",
       {
           {u"Q", "Q", "aşağıda üçüncü ek çizgi (Fa3)"},
           {u"X", "X", "aşağıda üçüncü ek çizginin üstündeki ara (Sol3)"},
           {u"Y", "Y", "aşağıda ikinci ek çizgi (La3)"},
           {u"Z", "Z", "aşağıda ikinci ek çizginin üstündeki ara (Si3)"},
           {u"D", "D", "aşağıda birinci ek çizgi (Do4)"},
           {u"R", "R", "portenin altındaki ara (Re4)"},
           {u"M", "M", "birinci (en alt) çizgi (Mi4)"},
           {u"F", "F", "birinci ara (Fa4)"},
           {u"S", "S", "ikinci çizgi (Sol4)"},
           {u"L", "L", "ikinci ara (La4)"},
           {u"T", "T", "orta çizgi (Si4)"},
           {u"d", "d", "üçüncü ara (Do5)"},
           {u"r", "r", "dördüncü çizgi (Re5)"},
           {u"m", "m", "dördüncü ara (Mi5)"},
           {u"f", "f", "en üst çizgi (Fa5)"},
           {u"s", "s", "portenin üstündeki ara (Sol5)"},
           {u"l", "l", "yukarıda birinci ek çizgi (La5)"},
           {u"t", "t", "yukarıda birinci ek çizginin üstündeki ara (Si5)"},
           {u"u", "u", "yukarıda ikinci ek çizgi (Do6)"},
           {u"v", "v", "yukarıda ikinci ek çizginin üstündeki ara (Re6)"},
           {u"w", "w", "yukarıda üçüncü ek çizgi (Mi6)"},
           {u"q", "q", "yukarıda üçüncü ek çizginin üstündeki ara (Fa6)"},
           {u"x", "x", "yukarıda dördüncü ek çizgi (Sol6)"},
       }},
      {"Süreler: notadan hemen sonra yazılan rakam o notanın süresini değiştirir",
       {
           {u"1", "1", "birlik (tam) nota; birlik sus"},
           {u"2", "2", "ikilik nota; ikilik sus"},
           {u"4", "4", "dörtlük nota; dörtlük sus"},
           {u"8", "8", "sekizlik nota (tek değer çizgisi ya da bayrak); sekizlik sus"},
           {u"7", "7", "onaltılık nota (iki değer çizgisi); onaltılık sus"},
           {u"5", "5", "otuzikilik nota (üç değer çizgisi); otuzikilik sus"},
           {u"6", "6", "altmışdörtlük nota (dört değer çizgisi); bu süre için sus işareti yoktur"},
           {u"0", "0", "süs notası: küçük baş, kısa sap, çizgili bayrak (süreyi değiştirmez)"},
       }},
      {"Ölçü çizgileri",
       {
           {u"/", "/", "tek ölçü çizgisi"},
           {u"|", "|", "çift çizgi"},
           {u"{", "{", "tekrar başı (kalın çizgi, ince çizgi, iki nokta)"},
           {u"}", "}", "tekrar sonu (iki nokta, ince çizgi, kalın çizgi)"},
           {u"!", "!", "bitiş çizgisi (ince çizgi, kalın çizgi)"},
       }},
      {"Değiştirme işaretleri: notadan önce yazılır",
       {
           {u"$", "$", "üç eğik, iki dikey çizgili diyez"},
           {u"*", "*", "üç eğik, bir dikey çizgili diyez"},
           {u"#", "#", "diyez"},
           {u"+", "+", "iki eğik, bir dikey çizgili diyez"},
           {u"=", "=", "natürel"},
           {u"-", "-", "ters bemol (sapı sağda)"},
           {u"b", "b", "sapı çizgili bemol"},
           {u"B", "B", "bemol"},
       }},
      {"Ayraçlar, bağlar ve üçlemeler",
       {
           {u"[", "[", "porte üstünde ayraç açar; ardından yazılanlar ayracın metnidir"},
           {u"\"", "\"", "ayraç metnini bitirir"},
           {u"]", "]", "ayracı kapatır"},
           {u"(", "(", "bağ ya da üçleme başlar (ilk notadan önce)"},
           {u")", ")", "bağı bitirir (son notadan sonra)"},
           {u"3", "3", "\")\" işaretinden hemen sonra: bağı üçlemeye çevirir"},
       }},
      {"Porte üstü işaretler",
       {
           {u"\u00AB", "\\ sonra s", "segno: eğik çizgili S ve iki nokta"},
           {u"\u00BB", "\\ sonra o", "koda: dikey ve yatay çizgiyle kesilen daire, dört nokta"},
           {u"\u00A9", "\\ sonra x", "karşılıklı iki yarım elips, dört nokta"},
           {u"\\", "\\", "işaret bekliyor: ardından s, o ya da x yazılır (ekranda kırmızı kutu)"},
       }},
      {"Diğer karakterler",
       {
           {u"@", "boşluk tuşu", "boş yer (ayraç metninde boşluk)"},
           {u"?", "?", "sus: geçerli süreyle"},
           {u".", ".", "uzatma noktası: notadan hemen sonra"},
           {u"'", ",", "değer çizgisini keser (kağıtta görünmez)"},
       }},
      {"Düzenleme tuşları",
       {
           {u"", "Sol ok, Sağ ok", "imleci bir öğe sola ya da sağa götürür"},
           {u"", "Yukarı ok, Aşağı ok", "imleci bir porte yukarı ya da aşağı götürür"},
           {u"", "Geri silme", "imlecin solundaki öğeyi siler"},
           {u"", "Delete", "imlecin sağındaki öğeyi siler"},
           {u"", "Esc", "programı kapatır (önce saklamak ister misiniz diye sorar)"},
           {u"", "Ctrl+Z, Ctrl+Shift+Z", "son değişikliği geri alır, yineler"},
           {u"", "PageUp, PageDown", "imleci ve görünümü bir ekran dolusu porte yukarı ya da aşağı götürür"},
           {u"", "Ctrl+Home, Ctrl+End", "imleci eserin başına ya da sonuna götürür"},
           {u"", "F1", "bu yardımı açar"},
           {u"", "F5", "eseri imleçten çalar (imleç sondaysa baştan); yeniden basınca durdurur"},
       }},
      {"Menü kısayolları",
       {
           {u"", "Ctrl+N, Ctrl+A", "Dosya → Yeni, Aç"},
           {u"", "Ctrl+S, Ctrl+I", "Dosya → Sakla, isimlendirip Sakla"},
           {u"", "Ctrl+Y", "Dosya → Yaz: eseri yazıcıya gönderir"},
           {u"", "Ctrl+T", "Dosya → Tamam: programı kapatır"},
           {u"", "Ctrl+E, Ctrl+O", "Bicim/Veriler → Egim (değer çizgilerinin eğimi), Ölcü/donan. (ölçü ve donanım)"},
       }},
      {"Seçme ve pano",
       {
           {u"", "Shift+Sol ok, Shift+Sağ ok", "imleci öğe öğe götürür ve aradaki öğeleri seçer (açık renkli bir şerit; kağıda basılmaz)"},
           {u"", "fareyle sürükleme, Shift+tıklama", "fareyle seçer"},
           {u"", "Geri silme, Delete", "seçili öğeleri siler"},
           {u"", "herhangi bir karakter", "seçimi bırakır ve imlecin bulunduğu yere yazılır"},
           {u"", "Ctrl+C, Ctrl+X", "seçili nota kodunu kopyalar, keser (Düzen menüsü: Kopyala, Kes)"},
           {u"", "Ctrl+V", "nota kodunu imlecin bulunduğu yere yapıştırır; ayraç metni yazılırken ayraç metnine. "
                          "Notanın yazımını bozan ya da sayfaya sığmayan yapıştırma yapılmaz. Kesme ve yapıştırma "
                          "tek adımda geri alınır"},
       }},
      {"Görünüm, fare ve durum satırı",
       {
           {u"", "Ctrl++, Ctrl+-, Ctrl+0", "sayfayı yakınlaştırır, uzaklaştırır (%50 ile %300 arası), gerçek boyuta getirir; "
                                          "Ctrl ile fare tekerleği de aynısını yapar"},
           {u"", "Görünüm → Sayfa genişliğine sığdır", "sayfayı pencerenin genişliğine göre büyütür; pencere ekranı "
                                                       "kaplayınca (büyütülünce) bu kendiliğinden olur"},
           {u"", "Görünüm → Kod satırı", "sayfanın altında imlecin çevresindeki nota metnini gösterir; imlecin "
                                         "solundaki öğe işaretlidir, her tuşla güncellenir"},
           {u"", "Görünüm → Ölçüye göre diz", "satırları ölçü çizgilerinde böler, notalara süreleri kadar yer verir, "
                                              "son satır dışındaki satırları sağ kenara yayar; eserle birlikte saklanır"},
           {u"", "fare tekerleği", "sayfayı kaydırır (Shift ile yana)"},
           {u"", "sayfaya tıklama", "imleci en yakın öğe sınırına koyar"},
           {u"", "durum satırı", "sıradaki notanın süresi (dörtlük, sekizlik, …), sayfa, yakınlık ve reddedilen bir "
                                 "tuşun nedeni (\u201cSayfa dolu\u201d gibi)"},
       }},
      {"Dosyalar: açma, dışa aktarma, son açılanlar",
       {
           {u"", "Dosya → Aç", "Ulvo (.ulv) dosyalarının yanında MusicXML ve .mu2 dosyalarını da açar; "
                               "\u201cTüm dosyalar\u201d süzgeci uzantısız kaydedilmiş dosyaları da gösterir"},
           {u"", "Dosya → Dışa aktar", "eseri PDF, SVG, PNG, MIDI, WAV ya da MusicXML dosyası olarak yazar"},
           {u"", "Dosya → Son açılanlar", "son açılan ya da kaydedilen dosyalar; artık bulunmayan bir dosya seçilince "
                                          "listeden çıkarılır"},
       }},
      {"Sayfalar, eser bilgileri ve güfte",
       {
           {u"", "Bicim/Veriler → Sayfa sınırı", "açıkken eser tek sayfaya sığmalıdır (sığmayan nota ya da ölçü ve "
                                                 "donanım kabul edilmez); kapalıyken eser birden çok sayfaya yayılır"},
           {u"", "Bicim/Veriler → Eser bilgileri", "eserin adı, makamı, usulü ve bestecisi: ilk sayfanın başındaki başlık"},
           {u"", "Bicim/Veriler → Güfte", "notaların altına yazılan sözler: ilk satır ve altındaki 2.–6. kıtalar; "
                                        "tekrarlanan bölüm k. geçişte k. kıtayı söyler"},
       }},
      {"Ölçü ve donanım (Ctrl+O; pencerede F1 bu bölümü gösterir)",
       {
           {u"", "Ölçü", "üstteki kutuya ölçünün pay sayısı, alttakine payda sayısı (en çok iki rakam): 4 ve 4, 9 ve 8"},
           {u"", "Donanım", "her kutuya bir giriş: önce değiştirme işareti, sonra perde harfi. \u201c-T\u201d orta "
                           "çizgideki Si'ye ters bemol (koma bemolü), \u201c#F\u201d birinci aradaki Fa'ya diyez, "
                           "\u201cBm\u201d dördüncü aradaki Mi'ye bemol; boş kutudan sonrakiler alınmaz"},
           {u"", "Ölçü 1 yanlis, Ölçü 2 yanlis", "üst (1) ya da alt (2) ölçü kutusu boş, ikiden uzun ya da sayı değil"},
           {u"", "Donanim 3,1 yanlis", "üçüncü donanım kutusunun ilk karakteri bir değiştirme işareti değil "
                                       "($ * # + = - b B)"},
           {u"", "Donanim 3,2 yanlis", "üçüncü donanım kutusunun son karakteri bir perde harfi değil (Q ... x); "
                                       "tek karakterlik bir giriş de bu iletiyi verir"},
           {u"", "Tamam", "girilenler doğruysa saklar ve pencereyi kapatır; pencereyi kapatmak bir şey değiştirmez"},
       }},
      {"Çalma",
       {
           {u"", "F5", "eseri imlecin bulunduğu yerden çalar; çalarken yeniden basılınca durdurur"},
           {u"", "Çal", "aynı işi menüden yapar"},
           {u"", "Görünüm → Çalgı", "çalgıyı seçer. General MIDI'de Türk çalgıları olmadığından en yakın ses "
                                   "çalınır; karşılıkları aşağıdaki tabloda"},
           {u"{ }", "", "tekrarlar iç içe olabilir: dıştaki tekrar her dönüşte içtekileri yeniden çalar; "
                       "{4S{4L}4T} Sol La La Si Sol La La Si diye çalınır"},
           {u"[§D.C.\"  [§D.S.\"", "", "baştan ya da segno işaretinden yeniden çalar (bir kez). Ardından \u201cal Fine\u201d ya "
                             "da \u201cal Coda\u201d gelebilir. Dönüşten sonra tekrarlar yeniden alınmaz, birinci "
                             "bitişler atlanır"},
           {u"[§Fine\"", "", "dönüşten sonra eser burada biter: 4S[§Fine\"]4L[§D.C. al Fine\"] Sol La Sol diye çalınır"},
           {u"[§To Coda\"", "", "dönüşten sonra [§Coda\" işaretine (ya da son coda işaretine) atlanır"},
       }},
      {"Göçürme",
       {
           {u"", "Düzen → Göçür…", "notaları verilen koma kadar taşır (9 koma: bir tanini tiz) ya da karar perdesini "
                                  "seçilen perdeye götürür; her nota ve donanım sekiz işaret ve eserin Koma tablosuyla "
                                  "yeniden yazılır. Örnek: Rast'ta 4S8L8T, 9 koma tiz göçürülünce donanımı #d #s olur "
                                  "ve 4L8T8d yazılır. Tam yazılamayan perdeler ölçüleriyle bildirilir; geri göçürme "
                                  "(-9 koma) aynı yazımı verir"},
       }},
      {"Usul",
       {
           {u"", "Bicim/Veriler → Eser bilgileri", "usul listeden seçilir ya da elle yazılır; seçilen usulün ölçüsü "
                                                   "(Aksak 9/8, Düyek 8/8, Curcuna 10/8 …) eserin ölçüsü olarak önerilir"},
           {u"§", "Bicim/Veriler → Usul değişimi…", "imlecin yerine ölçü, usul ve tempo değişimi koyar; örnek: Aksak "
                                                     "bir peşrevin dördüncü hanesinden önce 6/8, Yürüksemai, 160 "
                                                     "girilince metne [§6/8 Yürüksemai =160\"] yazılır ve sonraki "
                                                     "ölçüler 6/8 sayılır; bu işaret elle de yazılabilir"},
           {u"§", "Bicim/Veriler → Bölüm işareti…", "imlecin yerine bir bölüm adı koyar (1.–4. Hane, Teslim, "
                                                    "Mülâzime, Zemin, Nakarat, Meyan, Aranağme, Saz, Karar ya da "
                                                    "başka bir ad); metne [§Teslim\"] yazılır ve ad portenin "
                                                    "üstünde çerçeve içinde basılır. Usul değişimi portede ölçü "
                                                    "rakamlarıyla, usulün adı ve tempo üstünde gösterilir"},
           {u"", "Görünüm → Usul çal", "açıkken çalarken usul de vurulur: düm pes, tek tiz davulda, her usul "
                                      "döngüsünde bir kez, usul değişince baştan; seçim saklanır"},
           {u"", "ölçü denetimi", "süreleri ölçüyü tutmayan ölçü (süs notaları sayılmaz; baştaki eksik ölçü ile "
                                  "sondaki kısa ölçü serbesttir) sayfada açık kırmızı bir şeritle gösterilir ve "
                                  "durum satırında yazılır, örneğin \u201cölçü 3: 9/8 var, 8/8 olmalı\u201d; "
                                  "kâğıda çıkmaz"},
       }},
  };
  return sections;
}

const std::vector<TypedKey>& WorkedExample() {
  static const std::vector<TypedKey> steps = {
      {u'S', u"4S", "dörtlük Sol eklendi"},
      {u'L', u"4S4L", "dörtlük La eklendi"},
      {u'T', u"4S4L4T", "dörtlük Si eklendi"},
      {u'8', u"4S4L8T", "Si sekizlik oldu; geçerli süre artık sekizlik"},
      {u'd', u"4S4L8T8d", "sekizlik Do eklendi (Si ile değer çizgisiyle bağlanır)"},
      {u'r', u"4S4L8T8d8r", "sekizlik Re eklendi"},
      {u'4', u"4S4L8T8d4r", "Re dörtlük oldu"},
      {u'/', u"4S4L8T8d4r/", "ölçü çizgisi"},
  };
  return steps;
}

QString QuickReferenceHtml() {
  QString html = QStringLiteral(
      "<h2>Ulvo 1.0 - Kısa yardım</h2>"
      "<p><b>Nota yazmanın kuralı:</b> bir perde harfi, imlecin bulunduğu yere <i>geçerli süreyle</i> "
      "bir nota ekler (S: ikinci çizgideki Sol; yeni bir eserde geçerli süre dörtlüktür). Bir süre "
      "rakamı yeni bir nota eklemez: <i>imlecin solundaki notanın</i> süresini değiştirir ve sonraki "
      "notalar da bu süreyle yazılır. Önce harf, sonra (gerekirse) rakam yazılır; notanın başına "
      "rakam yazılırsa bip sesi duyulur. Metinde her nota süre rakamı ile harften oluşur: "
      "<b>4S</b> ikinci çizgide dörtlük Sol'dür. Anlamsız bir karakter bip sesiyle reddedilir; "
      "nedeni durum satırında yazar.</p>"
      "<p><b>Örnek:</b> 4/4'lük bir ölçü: dörtlük Sol, dörtlük La, iki sekizlik Si ve Do, "
      "dörtlük Re, sonra ölçü çizgisi. Yazılan tuşlar: <b>S L T 8 d r 4 /</b></p>"
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
      "<tr><th>Tuş</th><th>Nota metni</th><th>Ne oldu</th></tr>");
  for (const TypedKey& step : WorkedExample())
    html += QStringLiteral("<tr><td align=\"center\"><b>%1</b></td><td>%2</td><td>%3</td></tr>")
                .arg(QString(QChar(step.key)).toHtmlEscaped(),
                     QString::fromStdU16String(std::u16string(step.text)).toHtmlEscaped(),
                     QString::fromUtf8(step.what).toHtmlEscaped());
  html += QStringLiteral(
      "</table>"
      "<p>Yazılanı görmek için: Görünüm → Kod satırı, imlecin çevresindeki nota metnini sayfanın altında "
      "gösterir.</p>");
  for (const ReferenceSection& section : QuickReferenceSections()) {
    html += QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                           "<tr><th>Karakter</th><th>Tuş</th><th>Anlamı</th></tr>")
                .arg(QString::fromUtf8(section.title).toHtmlEscaped());
    for (const ReferenceRow& row : section.rows) {
      html += QStringLiteral("<tr><td align=\"center\"><b>%1</b></td><td>%2</td><td>%3</td></tr>")
                  .arg(QString::fromStdU16String(std::u16string(row.character)).toHtmlEscaped(),
                       QString::fromUtf8(row.key).toHtmlEscaped(),
                       QString::fromUtf8(row.meaning).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
  }
  html += QStringLiteral("<h3>Çalgılar ve General MIDI karşılıkları</h3><table border=\"1\" cellspacing=\"0\" "
                         "cellpadding=\"3\"><tr><th>Çalgı</th><th>Çalınan General MIDI sesi</th></tr>");
  for (const audio::Instrument& instrument : audio::Instruments())
    html += QStringLiteral("<tr><td>%1</td><td>%2 (program %3)</td></tr>")
                .arg(FromUtf8(instrument.name), FromUtf8(instrument.generalMidi))
                .arg(instrument.program + 1);
  html += QStringLiteral("</table>");
  return html;
}

QString SignatureHelpHtml() {
  for (const ReferenceSection& section : QuickReferenceSections()) {
    if (!QString::fromUtf8(section.title).startsWith(QStringLiteral("Ölçü ve donanım"))) continue;
    QString html = QStringLiteral("<h3>Ölçü ve donanım</h3><table cellpadding=\"3\">");
    for (const ReferenceRow& row : section.rows)
      html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                  .arg(QString::fromUtf8(row.key).toHtmlEscaped(), QString::fromUtf8(row.meaning).toHtmlEscaped());
    return html + QStringLiteral("</table>");
  }
  return {};
}

}  // namespace ulvo
