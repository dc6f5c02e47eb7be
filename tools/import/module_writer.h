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

// Builds every file of the module in memory. Every character 1251 cannot
// hold is counted in `report`.
ModuleFiles BuildModuleFiles(const SourceModule& module, EncodeReport& report);

// Whether `folder` exists as a writable folder or can be created: its
// nearest existing ancestor must be a writable folder. Checked before the
// long read of a module, so a bad target fails at once. Returns false with
// a message in `error`.
bool CheckFolderWritable(const std::string& folder, std::string& error);

// Writes the files into `folder`, creating it. The description is written
// last, so a folder left half-written by a failure is no loadable module.
// Returns false with a message in `error` when a folder or file cannot be
// written.
bool WriteModuleFiles(const ModuleFiles& files, const std::string& folder, std::string& error);

}  // namespace versana::import
