#include "ColMemo.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cstring>

#include "caret_keys.h"
#include "qt1251.h"
#include "spaced_layout.h"
#include "text1251.h"

namespace versana {

namespace {

// What the document holds for a hot spot's control-character markers:
// characters of no width that break lines as if nothing stood there (each
// joins the character before it), two different ones so the bytes can be
// told back from the document.
constexpr char16_t kHiddenBeginMarker = u'\u200C';  // zero width non-joiner
constexpr char16_t kHiddenEndMarker = u'\u200D';    // zero width joiner

// Up to this many characters a text keeps its lines' shaped glyphs (some
// thirty bytes a character laid out, a megabyte or two at most).
constexpr qsizetype kShapedTextChars = 65536;

// Qt drops a paragraph's shaped glyphs once it is laid out and shapes its
// lines again to draw them, and again when a caret, a verse number or a
// coloured run asks where a character stands: a chapter's lines in view
// were shaped twice at every first paint. A text of a chapter's size keeps
// them; a longer one is laid out a screenful at a time and is left to Qt.
void KeepShapedLines(QTextDocument& doc) {
  if (doc.characterCount() > kShapedTextChars) return;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    block.layout()->setCacheEnabled(true);
}

// A control character no text shows, other than the line breaks and the tab.
bool IsHideableMarker(unsigned char c) {
  return c != 0 && c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

QColor ToQColor(TColor color) {
  return QColor(static_cast<int>(color & 255), static_cast<int>((color >> 8) & 255),
                static_cast<int>((color >> 16) & 255));
}

// The layout line of a block that holds `offset` (the last line for an
// offset past its text).
int LayoutLineOf(const QTextLayout* layout, int offset) {
  const int lines = layout->lineCount();
  int i = 0;
  while (i + 1 < lines && layout->lineAt(i + 1).textStart() <= offset) ++i;
  return i;
}

// Characters of layout line `i` of `block`, not counting the block's end.
int LayoutLineLength(const QTextBlock& block, int i) {
  const QTextLayout* layout = block.layout();
  const int start = layout->lineAt(i).textStart();
  const int end = i + 1 < layout->lineCount() ? layout->lineAt(i + 1).textStart() : block.length() - 1;
  return end - start;
}

constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

// Answers the painter's requests from Qt's document and layout.
//
// Qt lays a block out (wraps it into display lines) only when it is shown or
// asked about; until then it counts as one line. Line numbers handed out are
// exact: the blocks up to the line asked about are laid out first. The
// painter, which only looks at what is in view, takes Qt's numbering of the
// moment instead (ViewNumbering), so a long text is never laid out whole
// for a paint.
class TColorMemo::Requests : public TEditRequests {
 public:
  explicit Requests(TColorMemo& memo) : m_(memo) {}

  bool ViewNumbering = false;

  const std::string& Text() override {
    m_.EnsureCaches();
    return m_.text_;
  }

  int DisplayLineCount() override {
    m_.EnsureCaches();
    if (!ViewNumbering) m_.LayOutPrefix([](const QTextBlock&) { return true; });
    return std::max(1, m_.document()->lineCount());
  }

  // The block holding position `pos` (clamped to the text).
  int BlockOf(int pos) {
    m_.EnsureCaches();
    const auto& starts = m_.block_starts_;
    const auto it = std::upper_bound(starts.begin(), starts.end(), pos);
    return it == starts.begin() ? 0 : static_cast<int>(it - starts.begin()) - 1;
  }

  // Offset of `pos` within its block's text; a CR or LF counts as the end.
  int OffsetIn(const QTextBlock& block, int pos) {
    const int offset = pos - m_.block_starts_[static_cast<std::size_t>(block.blockNumber())];
    return std::clamp(offset, 0, block.length() - 1);
  }

  int LineFromChar(int pos) override {
    const int number = BlockOf(pos);
    if (!ViewNumbering) m_.LayOutPrefix([number](const QTextBlock& b) { return b.blockNumber() <= number; });
    const QTextBlock block = m_.document()->findBlockByNumber(number);
    return block.firstLineNumber() + LayoutLineOf(block.layout(), OffsetIn(block, pos));
  }

  // The block and layout line of display line `line`; false when none. A
  // block not laid out counts as its one line 0.
  bool Locate(int line, QTextBlock& block, int& inBlock) {
    m_.EnsureCaches();
    if (line < 0) return false;
    if (!ViewNumbering) m_.LayOutPrefix([line](const QTextBlock& b) { return b.firstLineNumber() <= line; });
    if (line >= m_.document()->lineCount()) return false;
    block = m_.document()->findBlockByLineNumber(line);
    if (!block.isValid()) return false;
    inBlock = line - block.firstLineNumber();
    return inBlock >= 0 && inBlock < std::max(1, block.layout()->lineCount());
  }

  int LineIndex(int line) override {
    if (line == -1) line = LineFromChar(SelStart());
    QTextBlock block;
    int inBlock = 0;
    if (!Locate(line, block, inBlock)) return -1;
    const QTextLayout* layout = block.layout();
    return m_.block_starts_[static_cast<std::size_t>(block.blockNumber())] +
           (layout->lineCount() > 0 ? layout->lineAt(inBlock).textStart() : 0);
  }

  int LineLength(int line) override {
    QTextBlock block;
    int inBlock = 0;
    if (!Locate(line, block, inBlock)) return 0;
    return block.layout()->lineCount() > 0 ? LayoutLineLength(block, inBlock) : block.length() - 1;
  }

  int FirstVisibleLine() override {
    m_.EnsureCaches();
    if (!ViewNumbering) {
      const int top = m_.firstVisibleBlock().blockNumber();
      m_.LayOutPrefix([top](const QTextBlock& b) { return b.blockNumber() <= top; });
    }
    return std::clamp(m_.verticalScrollBar()->value(), 0, std::max(1, m_.document()->lineCount()) - 1);
  }

  int ClientY(int pos) override {
    const QTextBlock block = m_.document()->findBlockByNumber(BlockOf(pos));
    if (!block.isValid() || !block.isVisible()) return -1;
    // Lays the block out when it is not yet.
    const QRectF box = m_.blockBoundingGeometry(block).translated(m_.contentOffset());
    if (block.layout()->lineCount() == 0) return -1;
    const QTextLine line = block.layout()->lineAt(LayoutLineOf(block.layout(), OffsetIn(block, pos)));
    return static_cast<int>(std::floor(box.top() + line.y()));
  }

  int ClientBottom() override { return m_.viewport()->height(); }

  // A Qt document position as a position that counts CR LF.
  int FromQtPos(int qtPos) {
    m_.EnsureCaches();
    const QTextBlock block = m_.document()->findBlock(qtPos);
    return m_.block_starts_[static_cast<std::size_t>(block.blockNumber())] + qtPos - block.position();
  }

  // A position that counts CR LF as a Qt document position; the LF of a
  // line break maps to the start of the next line.
  int ToQtPos(int pos) {
    const QTextBlock block = m_.document()->findBlockByNumber(BlockOf(pos));
    const int offset = pos - m_.block_starts_[static_cast<std::size_t>(block.blockNumber())];
    const int textLength = block.length() - 1;
    if (offset <= textLength) return block.position() + std::max(0, offset);
    return std::min(block.position() + block.length(), m_.document()->characterCount() - 1);
  }

  int SelStart() override { return FromQtPos(m_.textCursor().selectionStart()); }

  int SelLength() override {
    const QTextCursor cursor = m_.textCursor();
    return FromQtPos(cursor.selectionEnd()) - FromQtPos(cursor.selectionStart());
  }

  void SetSel(int start, int length) override {
    const int size = static_cast<int>(Text().size());
    start = std::clamp(start, 0, size);
    const int end = std::clamp(start + std::max(0, length), start, size);
    QTextCursor cursor(m_.document());
    cursor.setPosition(ToQtPos(start));
    cursor.setPosition(ToQtPos(end), QTextCursor::KeepAnchor);
    m_.setTextCursor(cursor);
  }

  void ScrollLines(int lines) override {
    const int target = FirstVisibleLine() + lines;
    if (!ViewNumbering) m_.LayOutPrefix([target](const QTextBlock& b) { return b.firstLineNumber() <= target; });
    m_.verticalScrollBar()->setValue(target);
  }

 private:
  TColorMemo& m_;
};

TColorMemo::TColorMemo(QWidget* parent)
    : QPlainTextEdit(parent), requests_(std::make_unique<Requests>(*this)) {
  viewport()->setMouseTracking(true);
  underline_font_ = font();
  underline_font_.setUnderline(true);
  connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int) {
    if (!replacing_text_) text_dirty_ = true;
    // Qt lays the changed blocks out anew.
    laid_out_blocks_ = std::min(laid_out_blocks_, document()->findBlock(position).blockNumber());
  });
  connect(this, &QPlainTextEdit::textChanged, this, &TColorMemo::OnTextChanged);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TColorMemo::FollowCaret);
}

TColorMemo::~TColorMemo() = default;

void TColorMemo::EnsureCaches() const {
  QTextDocument* doc = document();
  if (text_dirty_) {
    text_.clear();
    qtext_.clear();
    block_starts_.clear();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      if (block != doc->begin()) {
        text_ += "\r\n";
        qtext_ += QChar(u'\n');
      }
      block_starts_.push_back(static_cast<int>(text_.size()));
      const QString line = block.text();
      qtext_ += line;
      // One byte per UTF-16 unit keeps positions aligned with the document.
      for (const QChar c : line) {
        int byte = code_page_.FromUnicode(c.unicode());
        if (hidden_begin_ != 0 && c.unicode() == kHiddenBeginMarker) byte = hidden_begin_;
        if (hidden_begin_ != 0 && c.unicode() == kHiddenEndMarker) byte = hidden_end_;
        text_ += static_cast<char>(byte < 0 ? '?' : byte);
      }
    }
    text_dirty_ = false;
  }
}

template <typename More>
void TColorMemo::LayOutPrefix(More more) const {
  QTextDocument* doc = document();
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  // Until the control is first shown its text has no width: Qt then lays
  // each block out as one line, which is how it counts a block it has not
  // laid out. The line numbers are right without shaping text that the
  // show lays out again at the real width.
  if (!has_width_ && spaced_layout_ == nullptr) return;
  // Qt drops every block's layout when the width or the font changes.
  if (laid_out_blocks_ > 0 && doc->findBlockByNumber(laid_out_blocks_ - 1).layout()->lineCount() == 0)
    laid_out_blocks_ = 0;
  QTextBlock block = doc->findBlockByNumber(laid_out_blocks_);
  if (!block.isValid() || !more(block)) return;
  const int linesBefore = doc->lineCount();
  {
    // One scroll bar update for the lot, not one a block.
    const QSignalBlocker quiet(layout);
    for (; block.isValid() && more(block); block = block.next(), ++laid_out_blocks_)
      if (block.layout()->lineCount() == 0) layout->blockBoundingRect(block);
  }
  if (doc->lineCount() != linesBefore) emit layout->documentSizeChanged(layout->documentSize());
}

std::string TColorMemo::Text() const { return requests_->Text(); }

void TColorMemo::SetTextCodePage(const CodePage& page) {
  code_page_ = page;
  text_dirty_ = true;
}

void TColorMemo::SetText(std::string text) {
  // The caches come from the text given rather than from the document: it
  // holds the same characters, since each byte of the code page has a
  // character of its own, and a long text is not walked again. One pass
  // finds the line breaks and converts each line straight into the
  // document's text; the buffers keep their room from one text to the
  // next, so a long text does not fault in fresh pages each time.
  const std::size_t size = text.size();
  // A buffer shared with a copy handed out is left to it.
  if (!qtext_.isDetached()) qtext_ = QString();
  qtext_.resize(static_cast<qsizetype>(size));
  char16_t* const qbegin = reinterpret_cast<char16_t*>(qtext_.data());
  char16_t* out = qbegin;
  block_starts_.clear();
  block_starts_.push_back(0);
  std::array<char32_t, 256> table = code_page_.UnicodeTable();
  const THotSpot& hotSpot = core_.HotSpot;
  const bool hide = hotSpot.Active && IsHideableMarker(hotSpot.BeginChar) &&
                    IsHideableMarker(hotSpot.EndChar) && hotSpot.BeginChar != hotSpot.EndChar;
  hidden_begin_ = hide ? hotSpot.BeginChar : 0;
  hidden_end_ = hide ? hotSpot.EndChar : 0;
  if (hide) {
    table[hidden_begin_] = kHiddenBeginMarker;
    table[hidden_end_] = kHiddenEndMarker;
  }
  const char* const begin = text.data();
  const char* const end = begin + size;
  bool crLfOnly = true;
  int breaks = 0;
  for (const char* at = begin;;) {
    const char* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    if (lf == nullptr) lf = end;
    const char* stop = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(lf - at)));
    if (stop == nullptr) stop = lf;
    for (const char* c = at; c < stop; ++c) *out++ = static_cast<char16_t>(table[static_cast<unsigned char>(*c)]);
    if (stop == end) break;
    const bool crLf = *stop == '\r' && stop + 1 == lf && lf != end;
    crLfOnly = crLfOnly && crLf;
    at = crLf ? lf + 1 : stop + 1;
    *out++ = u'\n';
    ++breaks;
    // A line break counts as CR LF: one character more than the "\n".
    block_starts_.push_back(static_cast<int>(out - qbegin) + breaks);
  }
  qtext_.resize(out - qbegin);
  if (crLfOnly) {
    text_ = std::move(text);
  } else {
    text_.clear();
    text_.reserve(size + static_cast<std::size_t>(breaks));
    for (const char* at = begin; at < end; ++at) {
      if (*at != '\r' && *at != '\n') {
        text_ += *at;
        continue;
      }
      text_ += "\r\n";
      if (*at == '\r' && at + 1 < end && at[1] == '\n') ++at;
    }
  }
  text_dirty_ = false;
  // Qt scrolls while it empties the document, before the document reports
  // the change; the caches hold the new text already then, and the new text
  // is painted in full afterwards anyway.
  replacing_text_ = true;
  // The document is filled directly: QPlainTextEdit::setPlainText also sets
  // the format of every character again afterwards, one more walk over a
  // long text. What it does besides is done here: the caret at the start
  // with nothing selected, the view at the top, the text not modified.
  QTextDocument* doc = document();
  doc->setPlainText(qtext_);
  doc->setModified(false);
  KeepShapedLines(*doc);
  setTextCursor(QTextCursor(doc));
  ensureCursorVisible();
  replacing_text_ = false;
  current_first_ = current_last_ = -1;
  line_marks_.clear();
  line_backgrounds_.clear();
  if (look_.MarkCurrentVerse) FollowCaret(); else viewport()->update();
}

void TColorMemo::SetLook(const TPageLook& asked) {
  TPageLook look = asked;
  look.ColumnChars = std::clamp(look.ColumnChars, 0, kMaxColumnChars);
  look.LineSpacing = std::clamp(look.LineSpacing, kMinLineSpacing, kMaxLineSpacing);
  // The window gives the look at every page shown; the same look again
  // costs nothing.
  if (look == look_) return;
  const bool column = look.ColumnChars != look_.ColumnChars;
  const bool spacing = look.LineSpacing != look_.LineSpacing;
  // A band the memo followed the caret with goes with the marking.
  if (look_.MarkCurrentVerse && !look.MarkCurrentVerse) current_first_ = current_last_ = -1;
  look_ = look;
  if (column) ApplyPageGeometry();
  if (spacing) {
    if (spaced_layout_ == nullptr) {
      // Made when spacing is first asked for: until then the edit keeps
      // Qt's own layout. The document keeps every setting the edit gave it
      // and deletes Qt's layout.
      spaced_layout_ = new TSpacedLayout(document());
      document()->setDocumentLayout(spaced_layout_);
      setDocument(document());
    }
    spaced_layout_->SetSpacing(look_.LineSpacing / 100.0);
    // Block heights change; a new layout starts with none laid out.
    laid_out_blocks_ = 0;
    visible_lines_ = 0;
    // The blocks in view take the new room at once, then the scroll range.
    LayOutView();
    emit spaced_layout_->documentSizeChanged(spaced_layout_->documentSize());
  }
  if (look_.MarkCurrentVerse) FollowCaret();
  viewport()->update();
}

// The heading drawn in the margin above the text: no control with a text
// of its own, only a painting of the memo's.
class TColorMemo::HeadingBar : public QWidget {
 public:
  explicit HeadingBar(QWidget* parent) : QWidget(parent) {
    setObjectName("PageHeading");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QString Text;
  QColor Ink;
  QColor Page;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Page);
    painter.setPen(Ink);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, Text);
  }
};

void TColorMemo::SetHeading(const QString& heading) {
  if (heading.isEmpty() && heading_ == nullptr) return;
  if (heading_ == nullptr) heading_ = new HeadingBar(this);
  heading_->Text = heading;
  heading_->setVisible(!heading.isEmpty());
  ApplyPageGeometry();
}

QString TColorMemo::Heading() const { return heading_ == nullptr ? QString() : heading_->Text; }

void TColorMemo::ApplyPageGeometry() {
  int top = 0;
  if (heading_ != nullptr && heading_->isVisibleTo(this)) {
    QFont font = this->font();
    font.setBold(true);
    heading_->setFont(font);
    heading_->Page = palette().color(QPalette::Base);
    heading_->Ink = Resolve(PageRoleColor(TPageRole::Heading));
    heading_->update();
    top = QFontMetrics(font).lineSpacing() * 3 / 2;
  }
  const int frame = frameWidth();
  const int inner = width() - 2 * frame - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
  const int side = ColumnMargin(inner - 2 * static_cast<int>(document()->documentMargin()),
                                look_.ColumnChars, QFontMetricsF(font()).averageCharWidth());
  // The margins take the page's colour, not the window's.
  // (Setting the role announces a palette change even when it is the same.)
  const QPalette::ColorRole role = side > 0 || top > 0 ? QPalette::Base : QPalette::Window;
  if (backgroundRole() != role) setBackgroundRole(role);
  if (autoFillBackground() != (side > 0 || top > 0)) setAutoFillBackground(side > 0 || top > 0);
  if (viewportMargins() != QMargins(side, top, side, 0)) setViewportMargins(side, top, side, 0);
  if (heading_ != nullptr) heading_->setGeometry(frame, frame, inner, top);
}

void TColorMemo::SetCurrentLines(int first, int last) {
  const int leftFirst = current_first_;
  const int leftLast = current_last_;
  current_first_ = first < 0 ? -1 : first;
  current_last_ = first < 0 ? -1 : std::max(first, last);
  // Only the lines the band leaves and those it takes are drawn again: the
  // band follows the caret from line to line.
  UpdateLines(leftFirst, leftLast);
  UpdateLines(current_first_, current_last_);
}

void TColorMemo::UpdateLines(int first, int last) {
  if (first < 0) return;
  const QTextBlock from = document()->findBlockByNumber(first);
  if (!from.isValid()) return;
  QTextBlock to = document()->findBlockByNumber(std::max(first, last));
  if (!to.isValid()) to = document()->lastBlock();
  const QPointF offset = contentOffset();
  const qreal top = blockBoundingGeometry(from).translated(offset).top();
  const qreal bottom = blockBoundingGeometry(to).translated(offset).bottom();
  if (bottom < 0 || top > viewport()->height()) return;
  viewport()->update(QRectF(0, top, viewport()->width(), bottom - top).toAlignedRect());
}

void TColorMemo::FollowCaret() {
  if (!look_.MarkCurrentVerse || replacing_text_) return;
  const int line = textCursor().blockNumber();
  if (line == current_first_ && line == current_last_) return;
  SetCurrentLines(line, line);
  emit CurrentLineChanged(line);
}

QColor TColorMemo::BackgroundAt(int blockNumber) const {
  if (const TLineBackground* own = LineBackgroundOf(blockNumber)) return Resolve(own->Color);
  if (current_first_ >= 0 && blockNumber >= current_first_ && blockNumber <= current_last_)
    return Resolve(PageRoleColor(TPageRole::CurrentVerse));
  // The page's colour as set, a system colour resolved.
  return palette().color(QPalette::Base);
}

void TColorMemo::DrawVerseNumbers(QPainter& painter) {
  if (!look_.VerseNumbersApart) return;
  EnsureCaches();
  if (number_texts_.isEmpty()) {
    number_font_ = font();
    if (number_font_.pixelSize() > 0)
      number_font_.setPixelSize(std::max(1, number_font_.pixelSize() * 3 / 4));
    else
      number_font_.setPointSizeF(number_font_.pointSizeF() * 0.75);
    const QFontMetricsF metrics(number_font_);
    number_baseline_ = metrics.ascent() + std::max<qreal>(0, metrics.leading());
  }
  const QTextCursor cursor = textCursor();
  const QColor color = Resolve(look_.VerseNumberColor);
  const qreal bottom = viewport()->height();
  const QPointF offset = contentOffset();
  painter.setFont(number_font_);
  painter.setPen(color);
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF box = blockBoundingGeometry(block).translated(offset);
    if (box.top() > bottom) break;
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) continue;
    const QStringView text(qtext_.constData() + block.position(), block.length() - 1);
    const int n = VerseNumberLength(text);
    if (n == 0) continue;
    // A selected number keeps Qt's selection drawing.
    if (cursor.hasSelection() && cursor.selectionStart() < block.position() + n &&
        cursor.selectionEnd() > block.position())
      continue;
    const QTextLine line = layout->lineAt(0);
    // The number keeps the room of its full-size digits: nothing after it moves.
    const QRectF rect(box.left() + line.cursorToX(0), box.top() + line.y(),
                      line.cursorToX(n) - line.cursorToX(0), line.height());
    painter.fillRect(rect, BackgroundAt(block.blockNumber()));
    const QString number = text.left(n).toString();
    auto shaped = number_texts_.find(number);
    if (shaped == number_texts_.end()) {
      // Far more distinct numbers than a page shows: a text of its own kind.
      if (number_texts_.size() > 2000) number_texts_.clear();
      QStaticText prepared(number);
      prepared.setTextFormat(Qt::PlainText);
      prepared.setPerformanceHint(QStaticText::AggressiveCaching);
      prepared.prepare(QTransform(), number_font_);
      shaped = number_texts_.insert(number, prepared);
    }
    painter.drawStaticText(QPointF(rect.left(), box.top() + line.y() + line.ascent() - number_baseline_),
                           *shaped);
  }
  painter.setFont(font());
}

int TColorMemo::LineCount() const { return core_.LinesCount(*requests_); }

std::string TColorMemo::LineText(int line) const {
  const int start = requests_->LineIndex(line);
  if (line < 0 || start < 0) return std::string();
  return text_.substr(static_cast<std::size_t>(start),
                      static_cast<std::size_t>(requests_->LineLength(line)));
}

int TColorMemo::SelStart() const { return requests_->SelStart(); }
int TColorMemo::SelLength() const { return requests_->SelLength(); }
void TColorMemo::SetSel(int start, int length) { requests_->SetSel(start, length); }

std::string TColorMemo::SelText() const {
  const int start = SelStart();
  const int length = SelLength();
  return requests_->Text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

TDrawRules& TColorMemo::ColorRules() { return core_.ColorRules; }
void TColorMemo::SetColorRules(const TDrawRules& rules) { core_.ColorRules.Assign(rules); }
THotSpot& TColorMemo::HotSpot() { return core_.HotSpot; }
void TColorMemo::SetHotSpot(const THotSpot& hotSpot) { core_.HotSpot.Assign(hotSpot); }
int TColorMemo::ColorLimMax() const { return core_.ColorLimMax(); }
void TColorMemo::SetColorLimMax(int value) { core_.SetColorLimMax(value); }
TDrawEvent& TColorMemo::OnDraw() { return core_.OnDraw; }
const TKeyDescrList& TColorMemo::Runs() const { return core_.KeyList(); }
int TColorMemo::RunCount() const { return core_.RunCount(); }

QColor TColorMemo::DrawnColor(const TKeyDescr& run) const {
  if (run.IsKeyword && look_.FoundFollowsPage && run.Color == kDefaultFoundColor)
    return Resolve(PageRoleColor(TPageRole::Found));
  return Resolve(run.Color);
}

bool TColorMemo::IsDarkPage() const {
  const QColor base = palette().color(QPalette::Base);
  return IsDarkBackground(RGBColor(static_cast<unsigned>(base.red()), static_cast<unsigned>(base.green()),
                                   static_cast<unsigned>(base.blue())));
}

QColor TColorMemo::Resolve(TColor color) const {
  if ((color & kSystemColorBit) == 0) return ToQColor(color);
  TPageRole role = TPageRole::Text;
  if (PageRoleOf(color, role)) return ToQColor(PageColor(role, IsDarkPage()));
  // System colours follow the application's palette, not the colours the
  // owner gave this control.
  const QPalette palette = QApplication::palette(this);
  switch (color & 0xFF) {
    case 5: return palette.color(QPalette::Base);
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);
    case 18: return palette.color(QPalette::ButtonText);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Text);
  }
}

TColor TColorMemo::TextColor() const { return text_color_; }

void TColorMemo::SetTextColor(TColor color) {
  text_color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Text, Resolve(color));
  setPalette(p);
}

TColor TColorMemo::BackgroundColor() const { return background_color_; }

void TColorMemo::SetBackgroundColor(TColor color) {
  background_color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Base, Resolve(color));
  setPalette(p);
}

bool TColorMemo::WantTabs() const { return !tabChangesFocus(); }
void TColorMemo::SetWantTabs(bool value) { setTabChangesFocus(!value); }

int TColorMemo::GetCaretLine() { return core_.GetCaretLine(*requests_); }
int TColorMemo::GetCaretColumn() { return core_.GetCaretColumn(*requests_); }
int TColorMemo::GetFirstVisibleLine() { return core_.GetFirstVisibleLine(*requests_); }
void TColorMemo::SetCaretLine(int line) { core_.SetCaretLine(*requests_, line); }
void TColorMemo::SetCaretColumn(int column) { core_.SetCaretColumn(*requests_, column); }

void TColorMemo::ScrollBy(int columns, int lines) {
  (void)columns;
  requests_->ScrollLines(lines);
}

void TColorMemo::MeasureVisibleLines() {
  visible_lines_ = 0;
  const int fontHeight = QFontInfo(font()).pixelSize();
  const int bound = fontHeight > 0 ? height() / fontHeight : 0;
  if (bound <= 0) return;
  const qreal fontLine = QFontMetricsF(font()).lineSpacing();
  if (fontLine <= 0) return;
  const qreal lineHeight =
      fontLine + (spaced_layout_ == nullptr ? 0 : TSpacedLayout::GapOf(spaced_layout_->Spacing(), fontLine));
  const qreal room = viewport()->height() - 2 * document()->documentMargin();
  const int fit = room > 0 ? static_cast<int>(room / lineHeight) : 0;
  visible_lines_ = fit > bound ? 0 : fit;
}

int TColorMemo::VisibleLineCount() {
  if (!isVisible()) return 0;
  if (visible_lines_ == 0) MeasureVisibleLines();
  return visible_lines_;
}

void TColorMemo::PaintColored(bool caretLineOnly) {
  if (!isEnabled() || !isVisible()) return;
  core_.RedrawAlways = RedrawAlways;
  if (!core_.HasWork()) return;
  TPaintSettings settings;
  settings.FontColor = text_color_;
  settings.BackgroundColor = background_color_;
  settings.WantTabs = WantTabs();
  LayOutAboveView();
  const ViewNumbering view(*this);
  core_.ComputeRuns(*requests_, caretLineOnly, settings);
  if (painter_ != nullptr) {
    // Qt drew the caret before the runs; they leave its pixels alone.
    const QRect caret = DrawnCaretRect();
    if (!caret.isEmpty()) {
      painter_->save();
      painter_->setClipRegion(QRegion(viewport()->rect()).subtracted(caret), Qt::IntersectClip);
    }
    DrawRuns(*painter_);
    if (!caret.isEmpty()) painter_->restore();
  } else if (caretLineOnly) {
    const QRect caret = cursorRect();
    viewport()->update(QRect(0, caret.top(), viewport()->width(), caret.height()));
  } else {
    viewport()->update();
  }
}

void TColorMemo::LayOutAboveView() {
  // A key may begin up to KeyMaxHeight - 1 lines above the view; each block
  // is a line at least, so as many blocks laid out give those lines.
  if (core_.ColorRules.Count() == 0) return;
  const int above = core_.ColorRules.Items(0).KeyMaxHeight - 1;
  QTextBlock block = firstVisibleBlock().previous();
  for (int i = 0; i < above && block.isValid(); ++i, block = block.previous())
    if (block.layout()->lineCount() == 0) document()->documentLayout()->blockBoundingRect(block);
}

TColorMemo::ViewNumbering::ViewNumbering(TColorMemo& memo)
    : memo_(memo), cur_line_(memo.core_.CurLine), cur_column_(memo.core_.CurColumn),
      top_line_(memo.core_.TopLine) {
  memo_.requests_->ViewNumbering = true;
}

TColorMemo::ViewNumbering::~ViewNumbering() {
  memo_.requests_->ViewNumbering = false;
  memo_.core_.CurLine = cur_line_;
  memo_.core_.CurColumn = cur_column_;
  memo_.core_.TopLine = top_line_;
}

void TColorMemo::DrawRuns(QPainter& painter) {
  painter.setFont(font());
  if (underline_font_.family() != font().family() || underline_font_.pointSizeF() != font().pointSizeF() ||
      underline_font_.pixelSize() != font().pixelSize()) {
    underline_font_ = font();
    underline_font_.setUnderline(true);
  }
  const int bottom = viewport()->height();
  const int runs = core_.RunCount();
  const TKeyDescrList& list = core_.KeyList();
  for (int r = 0; r < runs; ++r) {
    const TKeyDescr& run = list[r];
    // Selection and tabs keep Qt's own drawing.
    if (run.StartPos < 0 || run.Level >= kLevelSelection) continue;
    const int firstLine = requests_->LineFromChar(run.StartPos);
    const int lastLine = requests_->LineFromChar(run.EndPos);
    if (firstLine == lastLine) {
      DrawSegment(painter, run.StartPos, run.EndPos, run, true);
      continue;
    }
    for (int line = firstLine; line <= lastLine; ++line) {
      const int start = requests_->LineIndex(line);
      if (start < 0) break;
      const int y = requests_->ClientY(start);
      if (y >= bottom) break;
      if (y < 0) continue;
      const int end = start + requests_->LineLength(line) - 1;
      DrawSegment(painter, std::max(start, run.StartPos), std::min(end, run.EndPos), run, false);
    }
  }
}

void TColorMemo::DrawSegment(QPainter& painter, int start, int end, const TKeyDescr& run,
                             bool oneLine) {
  if (end < start) return;
  const QTextBlock block = document()->findBlockByNumber(requests_->BlockOf(start));
  if (!block.isValid() || !block.isVisible()) return;
  const QTextLayout* layout = block.layout();
  const int blockStart = block_starts_[static_cast<std::size_t>(block.blockNumber())];
  const int from = start - blockStart;
  const int lineInBlock = LayoutLineOf(layout, from);
  const QTextLine line = layout->lineAt(lineInBlock);
  const int lineEnd = line.textStart() + LayoutLineLength(block, lineInBlock);
  // A run ending in the line break is drawn without it.
  const int to = std::min(end - blockStart + 1, lineEnd);
  if (to <= from) return;

  const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
  const qreal x1 = box.left() + line.cursorToX(from);
  const qreal x2 = box.left() + line.cursorToX(to);
  const qreal top = box.top() + line.y();
  const QRectF rect(x1, top, x2 - x1, line.height());
  const QColor color = DrawnColor(run);
  painter.setPen(color);

  if (oneLine && run.IsKeyword && OnDrawKey) {
    OnDrawKey(painter,
              std::string_view(text_.data() + start, static_cast<std::size_t>(to - from)),
              rect.toAlignedRect(), text_color_);
    return;
  }
  const bool marker = oneLine && run.Level == kLevelHotMarker;
  painter.fillRect(rect, marker ? color : BackgroundAt(block.blockNumber()));
  const QString segment = QString::fromRawData(qtext_.constData() + block.position() + from, to - from);
  const bool underline = oneLine && run.Level == kLevelHotText && core_.HotSpot.Underlined;
  if (underline) painter.setFont(underline_font_);
  painter.drawText(QPointF(x1, top + line.ascent()), segment);
  if (underline) painter.setFont(font());
}

QRect TColorMemo::DrawnCaretRect() {
  // The caret as Qt's own paint draws it in this blink phase: not at all
  // while it is blinked off, hidden or not shown for this interaction, and
  // as a selection rather than a bar in overwrite mode.
  const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
  const Qt::TextInteractionFlags flags = textInteractionFlags();
  const bool editable = (flags & Qt::TextEditable) != 0;
  if (context.cursorPosition == -1 || overwriteMode()) return QRect();
  if (!editable && (flags & Qt::TextSelectableByKeyboard) == 0) return QRect();
  QTextBlock block;
  int offset = 0;
  if (context.cursorPosition >= 0) {
    block = document()->findBlock(context.cursorPosition);
    offset = context.cursorPosition - block.position();
  } else {
    // Inside an input method's preedit text.
    block = textCursor().block();
    if (!editable || !block.isValid() || block.layout()->preeditAreaText().isEmpty()) return QRect();
    offset = block.layout()->preeditAreaPosition() - (context.cursorPosition + 2);
  }
  if (!block.isValid() || !block.isVisible() || block.layout()->lineCount() == 0) return QRect();
  const QTextLayout* layout = block.layout();
  const QTextLine line = layout->lineAt(LayoutLineOf(layout, offset));
  const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
  return QRectF(origin.x() + line.cursorToX(offset), origin.y() + line.y(), cursorWidth(), line.height())
      .toAlignedRect();
}

void TColorMemo::FillBandGaps() {
  if (spaced_layout_ == nullptr || spaced_layout_->Spacing() == 1.0) return;
  if (current_first_ < 0 && line_backgrounds_.empty()) return;
  // The band and the highlights are shaped line by line
  // (FillLineBackgrounds); with room between the lines they would be
  // striped, so each one's whole height is filled first, in the same order:
  // the band, then the highlights.
  QPainter painter(viewport());
  const QPointF offset = contentOffset();
  const auto fill = [&](int firstLine, int lastLine, const QColor& color) {
    const QTextBlock first = document()->findBlockByNumber(firstLine);
    if (!first.isValid()) return;
    QTextBlock last = document()->findBlockByNumber(std::max(firstLine, lastLine));
    if (!last.isValid()) last = document()->lastBlock();
    const qreal top = blockBoundingGeometry(first).translated(offset).top();
    const qreal bottom = blockBoundingGeometry(last).translated(offset).bottom();
    if (bottom < 0 || top > viewport()->height()) return;
    painter.fillRect(QRectF(0, top, viewport()->width(), bottom - top), color);
  };
  if (current_first_ >= 0)
    fill(current_first_, current_last_, Resolve(PageRoleColor(TPageRole::CurrentVerse)));
  for (const TLineBackground& range : line_backgrounds_)
    fill(range.FirstLine, range.LastLine, Resolve(range.Color));
}

void TColorMemo::paintEvent(QPaintEvent* event) {
  FillBandGaps();
  FillLineBackgrounds(event->rect());
  QPlainTextEdit::paintEvent(event);
  QPainter painter(viewport());
  struct Binding {
    QPainter*& slot;
    ~Binding() { slot = nullptr; }
  } binding{painter_};
  painter_ = &painter;
  DrawVerseNumbers(painter);
  DrawLineDecorations(painter);
  PaintColored(false);
}

void TColorMemo::resizeEvent(QResizeEvent* event) {
  visible_lines_ = 0;
  QPlainTextEdit::resizeEvent(event);
  has_width_ = true;
  if (look_.ColumnChars > 0 || heading_ != nullptr) ApplyPageGeometry();
  laid_out_blocks_ = 0;
  LayOutView();
}

void TColorMemo::LayOutView() {
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  const int linesBefore = document()->lineCount();
  {
    const QSignalBlocker quiet(layout);
    const qreal bottom = viewport()->height() - contentOffset().y();
    qreal y = 0;
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && y <= bottom; block = block.next())
      y += layout->blockBoundingRect(block).height();
  }
  if (document()->lineCount() != linesBefore) emit layout->documentSizeChanged(layout->documentSize());
}

void TColorMemo::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    number_texts_.clear();
    laid_out_blocks_ = 0;
    visible_lines_ = 0;
    if (look_.ColumnChars > 0 || heading_ != nullptr) ApplyPageGeometry();
  }
  // Page roles resolve by the background's darkness.
  if (event->type() == QEvent::PaletteChange) {
    if (heading_ != nullptr) ApplyPageGeometry();
    viewport()->update();
  }
}

void TColorMemo::keyPressEvent(QKeyEvent* event) {
  if ((event->modifiers() & kShiftCtrlAlt) == 0 && IsCaretMoveKey(event->key())) {
    const int length = SelLength();
    if (length > 0) {
      // The caret moves on from the selection's end.
      SetSel(SelStart() + length, 0);
      PaintColored(false);
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TColorMemo::keyReleaseEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers others = Qt::ControlModifier | Qt::AltModifier;
  if (event->key() == Qt::Key_Shift && (event->modifiers() & others) == 0) PaintColored(false);
  QPlainTextEdit::keyReleaseEvent(event);
}

void TColorMemo::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !line_marks_.empty()) {
    const int line = LineMarkAt(event->position().toPoint());
    if (line >= 0) {
      event->accept();
      emit LineMarkClicked(line);
      return;
    }
  }
  QPlainTextEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton &&
      (event->modifiers() & kShiftCtrlAlt) == 0)
    PaintColored(false);
}

void TColorMemo::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) PaintColored(false);
  if (!hand_shown_) return;
  std::string line;
  int column = 0;
  if (!CharAtPoint(event->position().toPoint(), line, column)) return;
  std::string src;
  if (HotSpotText(core_.HotSpot, line, column, src)) emit HotSpotClick(src);
}

void TColorMemo::mouseMoveEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseMoveEvent(event);
  if (!core_.HotSpot.Active) return;
  std::string line;
  int column = 0;
  const bool over = CharAtPoint(event->position().toPoint(), line, column) &&
                    IsOverHotSpot(core_.HotSpot, line, column);
  if (over && !hand_shown_) {
    normal_cursor_ = viewport()->cursor();
    viewport()->setCursor(Qt::PointingHandCursor);
    hand_shown_ = true;
  } else if (!over && hand_shown_) {
    viewport()->setCursor(normal_cursor_);
    hand_shown_ = false;
  }
}

void TColorMemo::scrollContentsBy(int dx, int dy) {
  QPlainTextEdit::scrollContentsBy(dx, dy);
  if (dy != 0) emit VScroll();
  if (dx != 0) emit HScroll();
  if (!replacing_text_) PaintColored(false);
}

void TColorMemo::wheelEvent(QWheelEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) == 0) {
    QPlainTextEdit::wheelEvent(event);
    return;
  }
  const int delta = event->angleDelta().y();
  if (delta != 0) emit ZoomWheel(delta > 0 ? 1 : -1);
  event->accept();
}

void TColorMemo::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse && core_.HotSpot.Active) {
    std::string line;
    int column = 0;
    if (CharAtPoint(event->pos(), line, column) && IsOverHotSpot(core_.HotSpot, line, column)) {
      event->accept();
      return;
    }
  }
  // The standard menu, as the base class makes it, with what the owner adds.
  QMenu* menu = createStandardContextMenu(event->pos());
  if (menu == nullptr) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  emit ContextMenuOpening(menu, event->pos());
  menu->popup(event->globalPos());
}

bool TColorMemo::CharAtPoint(const QPoint& point, std::string& lineText, int& column) const {
  EnsureCaches();
  const QTextBlock block = cursorForPosition(point).block();
  if (!block.isValid()) return false;
  const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) return false;
  const qreal y = point.y() - box.top();
  int i = 0;
  while (i + 1 < layout->lineCount() && layout->lineAt(i).rect().bottom() <= y) ++i;
  const QTextLine textLine = layout->lineAt(i);
  const int offset = textLine.xToCursor(point.x() - box.left(), QTextLine::CursorOnCharacter);
  const int start = block_starts_[static_cast<std::size_t>(block.blockNumber())] + textLine.textStart();
  lineText = text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(LayoutLineLength(block, i)));
  column = offset - textLine.textStart();
  return true;
}

void TColorMemo::ClickAtOrigin() {
  const QPointF origin(0, 0);
  const QPointF global = viewport()->mapToGlobal(origin);
  QMouseEvent press(QEvent::MouseButtonPress, origin, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  mousePressEvent(&press);
  QMouseEvent release(QEvent::MouseButtonRelease, origin, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  mouseReleaseEvent(&release);
}

void TColorMemo::OnTextChanged() {
  core_.RedrawAlways = RedrawAlways;
  if (!core_.HasWork()) {
    // Counted again at the next change that has colours to keep up.
    core_.LastLineCount = -1;
    return;
  }
  bool caretLineOnly = false;
  {
    const ViewNumbering view(*this);
    caretLineOnly = core_.CaretLineOnlyAfterChange(*requests_);
  }
  PaintColored(caretLineOnly);
}

}  // namespace versana
