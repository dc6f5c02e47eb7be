// The cross-reference view: the parallel places of the chapter shown, in a
// tree beside the text.
#include <QTreeWidgetItemIterator>

#include "Message.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "qt1251.h"
#include "xref_tree.h"

namespace versana {
namespace {

// The item role that carries a node's verse code.
constexpr int kCodeRole = Qt::UserRole;

QTreeWidgetItem* NewNode(const TBible& bible, VerseCode code) {
  auto* node = new QTreeWidgetItem;
  node->setText(0, ToQt(VerseLabel(bible, code), bible.TextCodePage()));
  node->setData(0, kCodeRole, QVariant::fromValue<qlonglong>(code));
  return node;
}

// Position of `node` among all nodes of the tree counted from the top,
// children included; -1 when it is not in the tree.
int TreePosition(QTreeWidget* tree, const QTreeWidgetItem* node) {
  int position = 0;
  for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it, ++position) {
    if (*it == node) return position;
  }
  return -1;
}

}  // namespace

// A toggle. From the cross-reference view it shows the chapter again. From search results it opens
// a new page first. From a passage it builds the view, but only for a Bible module with an Old
// Testament.
void TMainForm::CrossRefButtonClick() {
  if (Busy) return;
  const TJumpRecorder jump(*this);
  switch (Page().Mode) {
    case pmCrossRefs:
      ShowPassage(Bible.CurBook, Bible.CurChapter, 1, kWholeChapter);
      break;
    case pmSearchResults: {
      const int pagesBefore = MemoPages->count();
      AddWindowButtonClick();
      // Without a new page the chapter would replace the results list.
      if (MemoPages->count() == pagesBefore) return;
      ShowPassage(Bible.CurBook, Bible.CurChapter, 1, kWholeChapter);
      // Runs again on the new page, so the mode checks apply to that page and not to the results
      // list.
      CrossRefButtonClick();
      break;
    }
    case pmPassage:
      if (Bible.IsBible && Bible.OldTestament) {
        // While the view is built, CrossRefButtonClick and VersesTreeViewKeyPress return at once
        // on Busy.
        Busy = true;
        ShowPageContent(pmCrossRefs, false);
        Busy = false;
      } else {
        ShowMessageKey("MustBeBibleToViewXRef");
      }
      break;
    default:
      ShowMessageKey("MustBeBibleToViewXRef");
      break;
  }
}

// Loads the table when it holds no records. It then fills the tree and captions the page with the
// short name and chapter. When the tree is empty it reports the place by full name and returns
// false. The first root is selected, or none.
bool TMainForm::BuildCrossRefTree() {
  SetHourglass(true);
  if (CrossRefs.CrossRefCount() == 0) {
    // The hourglass is hidden while the error box is up and restored afterwards, because the build
    // goes on.
    CrossRefs.LoadCrossRefs(ProgramFolder, [this](const std::string& text) {
      SetHourglass(false);
      ShowMessageBox(text, BoxKind::Error);
      SetHourglass(true);
    });
  }
  const int book = Page().Book;
  const int chapter = Page().Chapter;

  // Repainting is suspended during the fill so the tree is drawn once.
  VersesTreeView->setUpdatesEnabled(false);
  VersesTreeView->clear();
  for (const XRefRoot& group : GroupCrossRefs(CrossRefs.ChapterRecords(book, chapter))) {
    QTreeWidgetItem* root = NewNode(Bible, group.Code);
    for (const VerseCode child : group.Children) root->addChild(NewNode(Bible, child));
    VersesTreeView->addTopLevelItem(root);
    root->setExpanded(true);
  }
  VersesTreeView->setUpdatesEnabled(true);

  const bool hasNodes = VersesTreeView->topLevelItemCount() > 0;
  if (hasNodes) {
    SetPageCaption(ShortNameOf(Bible, book) + std::to_string(chapter));
  } else {
    SetHourglass(false);
    ShowFormattedMessage("NoXRefForCurrentPlace",
                         FullNameOf(Bible, book) + ", " + std::to_string(chapter));
  }
  SetHourglass(false);
  VersesTreeView->setCurrentItem(hasNodes ? VersesTreeView->topLevelItem(0) : nullptr);
  return hasNodes;
}

// MainMemo->Tag toggles between two displays. A click on a node at a different tree position
// forces Tag 1, which shows the verse and its parallels and sets Tag 0. Clicking the same node
// again shows its whole chapter and sets Tag 1, and a third click returns to the verse.
void TMainForm::VersesTreeViewClick() {
  QTreeWidgetItem* node = VersesTreeView->currentItem();
  if (node == nullptr) return;
  int book = 0, chapter = 0, verse = 0;
  SplitVerseCode(node->data(0, kCodeRole).toLongLong(), book, chapter, verse);

  // Positions count children in tree order, so a root and each of its children are told apart.
  const int position = TreePosition(VersesTreeView, node);
  if (position != lastXRefIndex_) MainMemo->Tag = 1;
  lastXRefIndex_ = position;

  if (MainMemo->Tag == 1) {
    std::string text;
    Bible.GetPassage(false, book, chapter, verse, verse, CurrentReference, text);
    // CurrentReference, as GetPassage left it, closes the verse text.
    text += "\r\n(" + CurrentReference + ")";
    if (node->childCount() > 0) text += "\r\n\r\n" + Message("CrossReferences") + ":\r\n";
    for (int i = 0; i < node->childCount(); ++i) {
      int childBook = 0, childChapter = 0, childVerse = 0;
      SplitVerseCode(node->child(i)->data(0, kCodeRole).toLongLong(), childBook, childChapter,
                     childVerse);
      std::string reference;
      std::string parallel;
      Bible.GetPassage(true, childBook, childChapter, childVerse, childVerse, reference, parallel);
      text += ShortNameOf(Bible, childBook) + std::to_string(childChapter) + ":" + parallel + "\r\n";
    }
    MainMemo->SetText(text);
    // F8 from here opens the chapter of the node shown.
    Bible.CurBook = book;
    Bible.CurChapter = chapter;
    Bible.CurFromVerse = verse;
    MainMemo->Tag = 0;
  } else {
    std::string reference;
    std::string passage;
    Bible.GetPassage(true, book, chapter, 1, kWholeChapter, reference, passage);
    std::string text = FullNameOf(Bible, book) + ", " + std::to_string(chapter) + "\r\n" + passage;
    for (int i = 0; i < 20; ++i) text += "\r\n";
    MainMemo->SetText(text);
    MainMemo->Tag = 1;
    // The page now records the chapter the memo holds.
    Page().Book = book;
    Page().Chapter = chapter;
    ScrollToVerse(verse);
  }
}

// Only Enter is handled; other keys return false and are left to the default handling. Enter while
// Busy is consumed and does nothing.
bool TMainForm::VersesTreeViewKeyPress(char32_t character) {
  if (character != U'\r') return false;
  if (Busy) return true;
  const TJumpRecorder jump(*this);
  VersesTreeViewClick();
  return true;
}

}  // namespace versana
