/*
 * Keeps a QTabBar's image list in a dynamic property and each tab's picture index in its tab data,
 * so TabImage reads back what SetTabImage set. SetTabImageList must come first: with no list,
 * every image index is out of range.
 */
#include "tabcontrol.h"

#include <QVariant>

namespace versana {
namespace {

constexpr char kImagesProperty[] = "versanaTabImages";

TImageList Images(const QTabBar* tabs) {
  return tabs->property(kImagesProperty).value<TImageList>();
}

}  // namespace

void SetTabImageList(QTabBar* tabs, const TImageList& images) {
  tabs->setProperty(kImagesProperty, QVariant::fromValue(images));
}

void SetTabImage(QTabBar* tabs, int index, int image) {
  const TImageList images = Images(tabs);
  if (index < 0 || index >= tabs->count() || image < 0 || image >= images.size()) return;
  tabs->setTabIcon(index, images[image]);
  tabs->setTabData(index, image);
}

int TabImage(const QTabBar* tabs, int index) {
  if (index < 0 || index >= tabs->count()) return -1;
  const QVariant data = tabs->tabData(index);
  return data.isValid() ? data.toInt() : -1;
}

}  // namespace versana
