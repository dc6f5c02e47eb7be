// The one way the program shows a message box: titled with the application
// title, one OK button. Tests install a hook that collects the texts.
#pragma once

#include <functional>
#include <string>

namespace versana {

enum class BoxKind { Information, Error };

// Shows `text1251` modally (or hands it to the hook). Never throws.
void ShowMessageBox(const std::string& text1251, BoxKind kind = BoxKind::Information);

// Receives every message instead of a box while set; an empty function
// restores real boxes.
using MessageBoxHook = std::function<void(const std::string& text1251, BoxKind kind)>;
void SetMessageBoxHook(MessageBoxHook hook);

// Asks `text1251` with Yes and No buttons, No the default; true for Yes.
// While a question hook is set it answers instead; while only the message
// hook is set, the question goes to it and the answer is No, the answer that
// loses nothing.
bool AskYesNo(const std::string& text1251);
using QuestionHook = std::function<bool(const std::string& text1251)>;
void SetQuestionHook(QuestionHook hook);

// Message(key) in a box.
void ShowMessageKey(const std::string& key);

// Message(key) with its one placeholder filled. A text that does not fit the
// argument shows the format error in an error box instead.
void ShowFormattedMessage(const std::string& key, const std::string& arg);
void ShowFormattedMessage(const std::string& key, int arg);

}  // namespace versana
