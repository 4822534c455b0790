#pragma once
// Why the editor refused a key, as the status line says it.
#include <string_view>

namespace ulvo::refusal {

inline constexpr std::string_view PageFull = "Sayfa dolu";
inline constexpr std::string_view TextTooLong = "Eserin metni daha fazla uzayamaz";
inline constexpr std::string_view DigitPlace = "Burada süre yazılamaz: önünde nota ya da sus yok";
inline constexpr std::string_view DotPlace = "Burada nokta yazılamaz: önünde nota yok";
inline constexpr std::string_view TripletPlace = "Burada 3 yazılamaz: önünde \")\" yok";
inline constexpr std::string_view QuotePlace = "Tırnak işareti yalnız ayraç metnini bitirir";
inline constexpr std::string_view BeamBreakPlace = "Burada değer çizgisi kesilemez";
inline constexpr std::string_view UnknownCharacter = "Bu karakterin notada karşılığı yok";
inline constexpr std::string_view BracketCharacter = "Bu karakter ayraç metnine yazılamaz";
inline constexpr std::string_view SignLetter = "İşaret için s, o ya da x yazın";
inline constexpr std::string_view InBracketText = "Önce ayraç metnini bitirin (\")";
inline constexpr std::string_view AtStart = "İmleç eserin başında";
inline constexpr std::string_view AtEnd = "İmleç eserin sonunda";
inline constexpr std::string_view NoSystemAbove = "Yukarıda porte yok";
inline constexpr std::string_view NoSystemBelow = "Aşağıda bu hizaya varan nota yok";
inline constexpr std::string_view NothingToUndo = "Geri alınacak değişiklik yok";
inline constexpr std::string_view NothingToRedo = "Yinelenecek değişiklik yok";
inline constexpr std::string_view NothingSelected = "Seçili bir şey yok";

// The messages of a refused paste.
inline constexpr std::string_view PasteEmpty = "Panoda yapıştırılacak metin yok.";
inline constexpr std::string_view PasteNotCode =
    "Panodaki metin burada nota kodu olarak yazılamaz: notanın yazımını bozar. Hiçbir şey değişmedi.";
inline constexpr std::string_view PasteNotBracketText =
    "Panodaki metin ayraç metnine yazılamayan karakterler içeriyor. Hiçbir şey değişmedi.";
inline constexpr std::string_view PasteOverflow =
    "Yapıştırılan notalar sayfaya sığmıyor. Hiçbir şey değişmedi.";

}  // namespace ulvo::refusal
