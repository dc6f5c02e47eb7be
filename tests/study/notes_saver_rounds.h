// What a round of the kill test's saver writes, and reading it back.
#pragma once

#include <string>

#include "study_notes.h"

namespace versana {

// The note on place `i` in round `round`: long enough that writing the file
// takes a while, and different in every round.
inline std::string RoundNote(int round, int i) {
  return "round " + std::to_string(round) + " note " + std::to_string(i) + "\n" +
         std::string(1000, static_cast<char>('a' + round % 26));
}

inline void SetRound(TStudyNotes& notes, int round, int count) {
  for (int i = 1; i <= count; ++i) notes.SetNote(TPlace::Verse(19, 119, i), RoundNote(round, i));
}

// The round the notes hold: 0 when none, -1 when they mix rounds or miss
// notes of one.
inline int RoundOf(const TStudyNotes& notes) {
  if (notes.AllNotes().empty()) return 0;
  const std::string& first = notes.AllNotes().begin()->second;
  const int round = std::atoi(first.c_str() + 6);
  int i = 0;
  for (const auto& [place, text] : notes.AllNotes()) {
    ++i;
    if (place != TPlace::Verse(19, 119, i) || text != RoundNote(round, i)) return -1;
  }
  return round;
}

}  // namespace versana
