/*
 * Builds and runs the passage dialog. The reader picks a book group, a book in it, a chapter, and
 * either the whole chapter or a verse range; OK copies the choice into Book, Chapter, StartVerse
 * and FinishVerse. Each program-requested show rebuilds the group and book lists from the module
 * and places them at StartingPlace for the preset Book. It then resets the fields and bounds the
 * chapter by the selected book. Changing the group refills the books and picks the first, and
 * changing the group or the book resets chapter and verses to 1. PassageForm points at the dialog
 * from construction until destruction.
 */
#include "passage.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "Message.h"
#include "book_groups.h"
#include "dialog_buttons.h"
#include "key_preview.h"
#include "number_range.h"
#include "qt1251.h"

namespace versana {

TPassageForm* PassageForm = nullptr;

namespace {

constexpr QSize kDesignedSize(395, 235);

// The largest verse number the verse fields offer.
constexpr int kMaxVerseField = 200;

}  // namespace

TPassageForm::TPassageForm(TBible& bible, QWidget* parent) : QDialog(parent), bible_(bible) {
  setObjectName("PassageForm");
  setWindowTitle("PassageForm.Caption");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  FitToTexts(this, kDesignedSize);
  QFont arial("Arial");
  arial.setPixelSize(12);
  setFont(arial);
  QFont bold = arial;
  bold.setBold(true);

  GroupLabel = new QLabel("GROUP", this);
  GroupLabel->setObjectName("GroupLabel");
  GroupLabel->setFont(bold);
  GroupComboBox = new QComboBox(this);
  GroupComboBox->setObjectName("GroupComboBox");
  BookLabel = new QLabel("BOOK", this);
  BookLabel->setObjectName("BookLabel");
  BookLabel->setFont(bold);
  BookComboBox = new QComboBox(this);
  BookComboBox->setObjectName("BookComboBox");
  BookComboBox->setMaxVisibleItems(20);
  ChapterLabel = new QLabel("CHAPTER", this);
  ChapterLabel->setObjectName("ChapterLabel");
  ChapterLabel->setFont(bold);
  ChapterEdit = new TSpinEdit(this);
  ChapterEdit->setObjectName("ChapterEdit");
  QFont small("MS Sans Serif");
  small.setPixelSize(11);
  ChapterEdit->setFont(small);
  // Until FormCreate gives it the first book's chapter count, this 1..1 range is the equal-ends
  // range that the number-range rule treats as no bound.
  ChapterEdit->SetRange(1, 1);
  ChapterEdit->SetValue(1);
  VersesRadioButton = new QRadioButton("verses", this);
  VersesRadioButton->setObjectName("VersesRadioButton");
  StartEdit = new TSpinEdit(this);
  StartEdit->setObjectName("StartEdit");
  StartEdit->SetRange(1, kMaxVerseField);
  StartEdit->SetValue(1);
  ToLabel = new QLabel("to", this);
  ToLabel->setObjectName("ToLabel");
  FinishEdit = new TSpinEdit(this);
  FinishEdit->setObjectName("FinishEdit");
  FinishEdit->SetRange(1, kMaxVerseField);
  FinishEdit->SetValue(1);
  ChapterRadioButton = new QRadioButton("ChapterRadioButton", this);
  ChapterRadioButton->setObjectName("ChapterRadioButton");
  ChapterRadioButton->setChecked(true);
  const DialogButtons buttons = MakeDialogButtons(this);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;

  auto* fields = new QGridLayout;
  fields->addWidget(GroupLabel, 0, 0);
  fields->addWidget(GroupComboBox, 0, 1, 1, 4);
  fields->addWidget(BookLabel, 1, 0);
  fields->addWidget(BookComboBox, 1, 1, 1, 4);
  fields->addWidget(ChapterLabel, 2, 0);
  fields->addWidget(ChapterEdit, 2, 1);
  fields->addWidget(VersesRadioButton, 3, 0);
  fields->addWidget(StartEdit, 3, 1);
  fields->addWidget(ToLabel, 3, 2, Qt::AlignCenter);
  fields->addWidget(FinishEdit, 3, 3);
  fields->addWidget(ChapterRadioButton, 4, 0, 1, 4);
  fields->setColumnStretch(4, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addLayout(fields);
  layout->addStretch();
  layout->addLayout(buttons.Row);

  connect(GroupComboBox, &QComboBox::currentIndexChanged, this,
          &TPassageForm::GroupComboBoxChange);
  connect(BookComboBox, &QComboBox::currentIndexChanged, this, &TPassageForm::BookComboBoxChange);
  connect(ChapterEdit, &TSpinEdit::Changed, this, &TPassageForm::ChapterEditChange);
  connect(OKButton, &QPushButton::clicked, this, &TPassageForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  InstallKeyPreview(this, [this](char32_t character) { return FormKeyPress(character); });
  PassageForm = this;
  FormCreate();
}

TPassageForm::~TPassageForm() {
  // The controls outlive this part of the dialog and still signal while
  // they are torn down.
  for (QObject* control : {static_cast<QObject*>(GroupComboBox),
                           static_cast<QObject*>(BookComboBox), static_cast<QObject*>(ChapterEdit)})
    control->disconnect(this);
  if (PassageForm == this) PassageForm = nullptr;
}

void TPassageForm::FormCreate() {
  CentreOnScreen(this);
  // The count is at least 1, so a module whose first book reports no chapters still gets a 1..1
  // range rather than 1..0.
  ChapterEdit->SetRange(1, std::max(1, ChapterCount(bible_, 1)));
}

void TPassageForm::showEvent(QShowEvent* event) {
  // This work runs only for shows the program asks for. A spontaneous show, coming from the window
  // system, leaves the reader's current fields as they are.
  if (!event->spontaneous()) FitToTexts(this, kDesignedSize);
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TPassageForm::FormShow() {
  // Both boxes are blocked while they are rebuilt. Otherwise clearing and refilling would run
  // GroupComboBoxChange and BookComboBoxChange, which reset the fields and pick the first book
  // instead of the starting place.
  const QSignalBlocker groupBlocker(GroupComboBox);
  const QSignalBlocker bookBlocker(BookComboBox);
  GroupComboBox->clear();
  GroupComboBox->addItem(ToQt(Message("PassageAllBooks")));
  GroupComboBox->addItem(ToQt(Message("PassageOldTestament")));
  GroupComboBox->addItem(ToQt(Message("PassageNewTestament")));
  if (bible_.Apocrypha) GroupComboBox->addItem(ToQt(Message("PassageApocrypha")));
  GroupComboBox->setEnabled(bible_.IsBible && bible_.OldTestament);

  const PassageStart start = StartingPlace(bible_, Book);
  ListGroupBooks(start.Group);
  BookComboBox->setCurrentIndex(start.Line);
  // A group beyond the listed entries shows no group; the list has a fourth entry only when the
  // module has apocrypha. The book list stays as ListGroupBooks built it.
  GroupComboBox->setCurrentIndex(start.Group < GroupComboBox->count() ? start.Group : -1);

  // Order matters here. ResetFields sets chapter 1, LimitChapterToBook then bounds the field by
  // the selected book, and only then is the module's current chapter pulled into that bound.
  // Example: chapter 60 in a 50-chapter book shows 50. With a one-chapter book the range is 1..1,
  // and WithinRange passes CurChapter through unchanged.
  ResetFields();
  LimitChapterToBook();
  ChapterEdit->SetValue(
      WithinRange(bible_.CurChapter, ChapterEdit->MinValue(), ChapterEdit->MaxValue()));
}

void TPassageForm::ListGroupBooks(int group) {
  const QSignalBlocker blocker(BookComboBox);
  BookComboBox->clear();
  // GroupBooks gives an inclusive First..Last of book numbers. Each line keeps its book number as
  // item data, which SelectedBook reads back, so line index and book number need not match.
  const BookRange books = GroupBooks(group, bible_.BookQty);
  for (int book = books.First; book <= books.Last; ++book) {
    // Book numbers above kMaxBooks are listed with an empty name; FullName is read only up to
    // kMaxBooks.
    const std::string name = book <= kMaxBooks ? bible_.FullName[book] : std::string();
    BookComboBox->addItem(ToQt(name, bible_.TextCodePage()), book);
  }
  // No line is current after a refill. Callers choose it themselves: FormShow picks the starting
  // place, GroupComboBoxChange picks the first line.
  BookComboBox->setCurrentIndex(-1);
}

int TPassageForm::SelectedBook() const {
  const int line = BookComboBox->currentIndex();
  // Returns the book number stored with the current line, not the line index, and -1 when no line
  // is current.
  return line < 0 ? -1 : BookComboBox->itemData(line).toInt();
}

void TPassageForm::LimitChapterToBook() {
  // The upper bound is at least 1 whatever ChapterCount returns, so the range never ends below its
  // start.
  ChapterEdit->SetRange(1, std::max(1, ChapterCount(bible_, SelectedBook())));
}

void TPassageForm::ResetFields() {
  ChapterEdit->SetValue(1);
  StartEdit->SetValue(1);
  FinishEdit->SetValue(1);
}

void TPassageForm::GroupComboBoxChange() {
  ListGroupBooks(GroupComboBox->currentIndex());
  {
    const QSignalBlocker blocker(BookComboBox);
    // The box is blocked so BookComboBoxChange does not also run; the bound and the reset just
    // below do that work once.
    BookComboBox->setCurrentIndex(BookComboBox->count() > 0 ? 0 : -1);
  }
  LimitChapterToBook();
  ResetFields();
}

void TPassageForm::BookComboBoxChange() {
  LimitChapterToBook();
  ResetFields();
}

void TPassageForm::ChapterEditChange() {
  // A book the module lacks has no chapters; 1 is then the only bound, so
  // pulling the value down to 0 cannot bounce back and forth.
  const int limit = std::max(1, ChapterCount(bible_, SelectedBook()));
  const int value = ChapterEdit->Value();
  // Example: 75 entered for a 50-chapter book becomes 50, and 0 or less becomes 1.
  if (value <= 0)
    ChapterEdit->SetValue(1);
  else if (value > limit)
    ChapterEdit->SetValue(limit);
}

void TPassageForm::OKButtonClick() {
  const int book = SelectedBook();
  // A book outside 1..BookQty, including no selection (-1), is reported as -1.
  Book = book >= 1 && book <= bible_.BookQty ? book : -1;
  Chapter = ChapterEdit->Value();
  StartVerse = StartEdit->Value();
  FinishVerse = FinishEdit->Value();
  // The whole-chapter choice overrides whatever the verse fields hold, giving verses 1 to
  // kWholeChapter.
  if (ChapterRadioButton->isChecked()) {
    StartVerse = 1;
    FinishVerse = kWholeChapter;
  }
  accept();
}

bool TPassageForm::FormKeyPress(char32_t character) {
  // 27 is Escape and 13 is carriage return, the character Enter delivers; both are consumed.
  if (character == 27) {
    reject();
    return true;
  }
  if (character == 13) {
    OKButtonClick();
    return true;
  }
  return false;
}

}  // namespace versana
