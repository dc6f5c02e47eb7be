// The identity of a display as the instance guard sees it: two spellings
// of the same display give the same text.
#pragma once

#include <QString>

namespace versana {

// An X11 display name ("[host]:number[.screen]") reduced to host and
// display number: the screen number and leading zeros of the number go,
// and the host "unix" (a local connection, as an empty host is) becomes
// empty. So ":94", ":94.0", ":094" and "unix:94.1" all give ":94", while
// "box:94" stays apart. Text that is not of that form comes back as it is.
QString NormalizedX11Display(const QString& display);

}  // namespace versana
