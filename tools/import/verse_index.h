// The index of a compressed SWORD verse module (zText, zCom), read from its
// files rather than trusted from its .conf: the driver a .conf names says
// how wide an index entry is, and a module whose files were written for
// the other width reads as garbage or not at all.
#pragma once

#include <string>

namespace versana::import {

// A testament's files: <t>.bzv holds one entry per verse slot (block,
// offset in the block's text, size), <t>.bzs one per compressed block
// (offset, compressed size, text size), each field little-endian.
struct VerseIndexCheck {
  // The entry width the files have: 10 (zText, zCom: a 2-byte size) or 12
  // (zText4, zCom4: a 4-byte size); 0 when they fit neither.
  int EntryWidth = 0;
  // Why they fit neither, for the user.
  std::string Problem;
};

// Which width `bzv` (with the blocks of `bzs`) is written with, given the
// number of verse slots its versification has (`slots`): the width whose
// entry count matches and every entry of which lies within its block.
VerseIndexCheck CheckVerseIndex(const std::string& bzv, const std::string& bzs, long slots);

}  // namespace versana::import
