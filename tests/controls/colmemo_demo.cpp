// A window to look at the colour memo: keywords in two colours, a
// selection over one of them, hot spots and a begin/end stretch.
#include <QApplication>

#include "ColMemo.h"
#include "text1251.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  versana::TColorMemo memo;
  memo.setObjectName("DemoMemo");
  memo.resize(640, 360);
  QFont font("DejaVu Sans");
  font.setPixelSize(16);
  memo.setFont(font);
  std::string text;
  versana::Utf8ToCp1251(
      "Ин 3\n"
      "16 Ибо так возлюбил Бог мир, что отдал Сына Своего Единородного, дабы всякий "
      "верующий в Него, не погиб, но имел жизнь вечную.\n"
      "17 Ибо не послал Бог Сына Своего в мир, чтобы судить мир, но чтобы мир спасен был чрез Него.\n"
      "See also \x1E" "Рим 5:8\x1F and \x1E" "1Ин 4:9\x1F <a marked stretch> end.\n"
      "18 Верующий в Него не судится, а неверующий уже осужден.",
      text);
  memo.SetText(text);

  versana::TColorRule& words = memo.ColorRules().Add();
  words.KeyDrawingType = versana::dtKeyShow;
  words.ZOrder = 1;
  words.PartWord = true;
  std::string god, world;
  versana::Utf8ToCp1251("Бог", god);
  versana::Utf8ToCp1251("мир;green", world);
  words.Keywords = {god, world};
  versana::TColorRule& marks = memo.ColorRules().Add();
  marks.KeyDrawingType = versana::dtBeginEnd;
  marks.ZOrder = 2;
  marks.KeyBegEndLst = {"<;>;purple"};
  memo.HotSpot().Active = true;

  memo.show();
  std::string selected;
  versana::Utf8ToCp1251("мир, что", selected);
  // A selection over a keyword shows as a selection, not in the keyword's colour.
  memo.SetSel(static_cast<int>(memo.Text().find(selected)), static_cast<int>(selected.size()));
  memo.setFocus();
  return app.exec();
}
