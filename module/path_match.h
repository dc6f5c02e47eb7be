// Finding the files of a module made on Windows: backslashes in its paths,
// names in any case, 1251 names that an archive unpacked on Linux left as
// UTF-8.
#pragma once

#include <string>

#include "code_page.h"
#include "text_file.h"

namespace versana {

// The path of the file `relative` names inside `folder` (empty, or ending
// with "/"). A "\" in `relative` separates folders. When that exact path is
// no file, each part is matched against the entries of its folder: the same
// bytes, else the same text without regard to case by `page`, else an
// entry whose UTF-8 name is that text in `page`. Returns the exact path
// when nothing matches, so the caller's "no such file" stays as it was.
std::string ResolveModulePath(const FileSystem& fs, const std::string& folder,
                              const std::string& relative, const CodePage& page);

// True when `relative` (a book or font path of a module description, "\"
// or "/" separating folders) leads out of the folder that holds the module
// folders when read from a module folder: "..\..\etc\passwd" does, and so
// does an absolute path; "..\web\01.txt", a book of a sibling module of the
// same collection, does not. Decided on the text alone.
bool LeavesModulesFolder(const std::string& relative);

// folder + the name of its module description file, "versana.ini" in any
// letter case (the exact name first); empty when it holds none. `folder`
// is empty or ends with "/".
std::string FindDescriptionFile(const FileSystem& fs, const std::string& folder);

}  // namespace versana
