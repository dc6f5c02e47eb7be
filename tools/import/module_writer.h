// Turns a SourceModule into a module folder: versana.ini and one 1251 book
// file per book.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "encode1251.h"
#include "source_module.h"

namespace versana::import {

// The signs the importer writes: a chapter line holds kChapterSign, a verse
// line kVerseSign. The verse sign has no letter in it, so no search word
// can ever match it.
inline constexpr const char* kChapterSign = "<h4>";
inline constexpr const char* kVerseSign = "<#>";

// One verse on one line: line breaks, tabs, no-break spaces and runs of
// blanks become one blank; leading and trailing blanks go. UTF-8 in and out.
std::string JoinVerseLines(const std::string& text);

// The books in module order: the books of the 66-book canon in their usual
// order first, then every other book (the deuterocanon) in library order.
std::vector<const SourceBook*> OrderBooks(const SourceModule& module);

// The module's BibleName (UTF-8): the SWORD description; for a module with
// Russian book names whose description holds no Cyrillic letter,
// "Библия (description)", so the module picker lists it in Russian.
std::string BibleName(const SourceModule& module);

// A value fit for a description line: one line, no "//" (a line holding
// "//" is skipped by the reader), trimmed.
std::string DescriptionValue(const std::string& text);

struct ModuleFiles {
  std::string Description;  // versana.ini, 1251
  std::vector<std::pair<std::string, std::string>> Books;  // file name, 1251 text
  long VerseCount = 0;
};

// The letters of `language` in both cases, plus every letter the books of
// `files` use, so that the search treats all of them as word letters.
std::string BuildAlphabet(const std::string& language, const ModuleFiles& files);

// Builds every file of the module in memory. Every character 1251 cannot
// hold is counted in `report`.
ModuleFiles BuildModuleFiles(const SourceModule& module, EncodeReport& report);

// Whether `folder` exists as a writable folder or can be created: its
// nearest existing ancestor must be a writable folder. Checked before the
// long read of a module, so a bad target fails at once. Returns false with
// a message in `error`.
bool CheckFolderWritable(const std::string& folder, std::string& error);

// Whether a module may be written to `folder`: it does not exist, is an
// empty folder, or (only with `replace`) is a folder holding a module (a
// versana.ini). Anything else is never overwritten: returns false with a
// message in `error`. Checked before the long read of a module.
bool CheckImportTarget(const std::string& folder, bool replace, std::string& error);

// Writes the module whole or not at all: the files go into a new
// temporary folder beside `folder`, which takes the place of `folder` only
// when every file is written (an existing module is exchanged for it in one
// step and then removed). On any failure nothing but the temporary folder
// was touched, and it is removed. `replace` as for CheckImportTarget.
// Returns false with a message in `error`.
bool WriteModuleFiles(const ModuleFiles& files, const std::string& folder, std::string& error,
                      bool replace = false);

// Writes `bytes` to `path` through a temporary file beside it that is
// renamed over `path` once complete, so a reader finds the old file or the
// new one, never a part. Returns false with a message in `error`.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace versana::import
