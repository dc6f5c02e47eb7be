// Pictures on the tabs of a tab strip: the strip keeps an image list and
// each tab shows one of its pictures beside its caption.
#pragma once

#include <QTabBar>

#include "icons.h"

namespace versana {

// Gives `tabs` the image list its tabs take their pictures from.
void SetTabImageList(QTabBar* tabs, const TImageList& images);

// Shows picture `image` of the strip's list on tab `index`, caption
// unchanged. An index or image outside the lists changes nothing.
void SetTabImage(QTabBar* tabs, int index, int image);

// The picture a tab shows, or -1 (none set through SetTabImage).
int TabImage(const QTabBar* tabs, int index);

}  // namespace versana
