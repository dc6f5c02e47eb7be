// The pictures of the main window's commands (ImageList1). Theme icons of
// the desktop where it has them, otherwise pictures drawn here.
#pragma once

#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPixmap>

namespace versana {

// Indices of ImageList1.
enum ImageIndex {
  imHelp = 0,
  imPassage = 1,
  imSearch = 2,
  imCrossRef = 3,
  imCopy = 4,
  imConfig = 5,
  imAddWindow = 6,
  imDeleteWindow = 7,
  imChapterBack = 8,
  imChapterForward = 9,
  imPickBible = 10,
  kImageCount = 11
};

// Pictures of the commands added beside ImageList1 (history, parallel
// view), made the same way; they follow the list's indices.
enum ExtraPicture {
  pxHistoryBack = kImageCount,
  pxHistoryForward,
  pxParallel,
  pxCommentary,
  kPictureCount
};

using TImageList = QList<QIcon>;

// All kImageCount pictures, in index order. Each is looked up in the theme
// and drawn only when first shown, at the size it is shown; showing needs a
// QGuiApplication.
TImageList MakeImageList();

// The picture of an ImageIndex or ExtraPicture: the theme's where the
// desktop has one, otherwise drawn; made when first shown, as in the list.
QIcon CommandIcon(int picture);

// The picture drawn by the program itself, whatever the theme offers.
QIcon DrawnIcon(int index);

// The colour the drawn pictures' outlines take on a bar of `palette`: its
// text colour, legible on a light bar and on a dark one.
QColor BarInk(const QPalette& palette);
// The drawn picture of an ImageIndex or ExtraPicture, `side` pixels square,
// as it is drawn for a toolbar of `palette`.
QPixmap DrawnPicture(int picture, int side, const QPalette& palette);

}  // namespace versana
