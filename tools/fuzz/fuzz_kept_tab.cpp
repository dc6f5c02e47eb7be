// A kept-tab line of the settings store, as a hand edit or a damaged file may
// leave it: a line that decodes must encode to a line that decodes to the
// same tab, so a restart never drifts a tab's place or words.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "kept_tab.h"

using namespace versana;

// The page code that holds the new page's notice needs the whole window;
// decoding never asks for it, so a stand-in completes the link.
std::string versana::NewPageNotice() { return std::string(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  TKeptTab tab;
  if (!DecodeKeptTab(line, tab)) return 0;
  const std::string encoded = EncodeKeptTab(tab);
  for (const char c : encoded) {
    if (c < 0x20 || c > 0x7E) fuzz::Fail("an encoded tab holds a byte that is not printable ASCII");
  }
  TKeptTab back;
  if (!DecodeKeptTab(encoded, back)) fuzz::Fail("an encoded tab does not decode");
  if (!(back == tab)) fuzz::Fail("a tab changed on its way through the store");
  return 0;
}
