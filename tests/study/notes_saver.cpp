// A reader that does nothing but save its notes, for the kill test: each
// round writes every note anew with the round's number, so that a file
// holds one round whole or is broken. Arguments: FOLDER NOTES.
#include <cstdlib>
#include <iostream>
#include <string>

#include "notes_file.h"
#include "notes_saver_rounds.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  versana::TNotesFile file(argv[1]);
  const int notes = std::atoi(argv[2]);
  if (!file.Load().Ok()) return 1;
  int round = versana::RoundOf(file.Notes());
  while (true) {
    ++round;
    versana::SetRound(file.Notes(), round, notes);
    const versana::TNotesFileResult saved = file.Save();
    if (!saved.Ok()) {
      std::cerr << versana::EnglishNotesMessage(saved) << "\n";
      return 1;
    }
  }
}
