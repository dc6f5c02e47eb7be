// A sanitizer build reports what the desktop's own libraries keep until
// exit; a window benchmark includes this once, in its main file.
#pragma once

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}
