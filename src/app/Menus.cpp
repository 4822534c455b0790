#include "app/Menus.h"

#include <QAction>
#include <QMenu>

namespace ulvo {

const std::vector<MenuSpec>& MenuTable() {
  static const std::vector<MenuSpec> table = {
      {"mnuDosya",
       "&Dosya",
       {
           {"mnuDYeni", "Ye&ni", "Ctrl+N"},
           {"mnuDAc", "&Aç", "Ctrl+A"},
           {"mnuDSakla", "&Sakla", "Ctrl+S"},
           {"mnuDIsim", "&isimlendirip Sakla", "Ctrl+I"},
           {"mnuD_1", "-", ""},
           {"mnuDYaz", "&Yaz", "Ctrl+Y"},
           {"mnuDDisa", "&Dışa aktar…", ""},
           {"mnuDTamam", "&Tamam", "Ctrl+T"},
           {"mnuDKurtar", "&Kurtar…", ""},
           {"mnuDSon", "S&on açılanlar", ""},  // the window gives it its list
       }},
      {"mnuDuzen",
       "Dü&zen",
       {
           {"mnuGeriAl", "&Geri al", "Ctrl+Z"},
           {"mnuYinele", "&Yinele", "Ctrl+Shift+Z"},
           {"mnuZ_1", "-", ""},
           {"mnuZKes", "&Kes", "Ctrl+X"},
           {"mnuZKopyala", "K&opyala", "Ctrl+C"},
           {"mnuZYapistir", "Ya&pıştır", "Ctrl+V"},
           {"mnuZ_2", "-", ""},
           {"mnuZGocur", "Gö&çür…", ""},
       }},
      {"mnuGorunum",
       "&Görünüm",
       {
           {"mnuGBuyut", "&Yakınlaştır", "Ctrl++"},
           {"mnuGKucult", "&Uzaklaştır", "Ctrl+-"},
           {"mnuGGercek", "&Gerçek boyut", "Ctrl+0"},
           {"mnuGGenislik", "&Sayfa genişliğine sığdır", ""},
           {"mnuGKod", "&Kod satırı", "", true},
           {"mnuGOlcu", "Ölçüye göre &diz", "", true},
           {"mnuGYeniOlcu", "Ye&ni notalar ölçüye göre", "", true},
           {"mnuG_1", "-", ""},
           {"mnuGCal", "Ç&al", "F5"},
           {"mnuGCalgi", "Ça&lgı", ""},  // the window gives it the instruments
           {"mnuGUsul", "Usul &çal", "", true},
       }},
      {"mnuBicim",
       "&Bicim/Veriler",
       {
           {"mnuBEgim", "&Egim", "Ctrl+E"},
           {"mnuBOlcu", "&Ölcü/donan.", "Ctrl+O"},
           {"mnuBUsul", "&Usul değişimi…", ""},
           {"mnuBBolum", "Bölüm &işareti…", ""},
           {"mnuB_1", "-", ""},
           {"mnuBEser", "Eser &bilgileri", ""},
           {"mnuBGufte", "&Güfte", ""},
           {"mnuBSayfa", "&Sayfa sınırı", "", true},
           {"mnuBPerde", "&Perdeler", ""},
       }},
      {"mnuYardim",
       "&Yardim",
       {
           {"mnuYYardim", "&Yardim", ""},
           {"mnuYBilgi", "&Bilgi", ""},
       }},
  };
  return table;
}

void BuildMenus(QMenuBar& bar, const std::function<std::function<void()>(std::string_view)>& command) {
  for (const MenuSpec& menuDef : MenuTable()) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(menuDef.caption));
    menu->setObjectName(QString::fromUtf8(menuDef.name));
    for (const MenuItem& item : menuDef.items) {
      QAction* action = std::string_view(item.caption) == "-" ? menu->addSeparator()
                                                              : menu->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(QString::fromUtf8(item.name));
      action->setCheckable(item.checkable);
      if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
      if (std::function<void()> run = command(item.name)) QObject::connect(action, &QAction::triggered, std::move(run));
    }
  }
}

}  // namespace ulvo
