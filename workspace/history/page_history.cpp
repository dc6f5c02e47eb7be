/*
 * Moves places between two stacks: Record pushes the place left onto back and empties forward,
 * while Back and Forward swap the current place with the nearest one on the other stack. Back and
 * Forward leave the total count unchanged, so trimming in Record alone holds both stacks to
 * kMaxPlaces together.
 */
#include "page_history.h"

#include <utility>

namespace versana {

void TPageHistory::Record(THistoryPlace left) {
  forward_.clear();
  back_.push_back(std::move(left));
  while (back_.size() > kMaxPlaces) back_.pop_front();
}

bool TPageHistory::Back(THistoryPlace& place) {
  if (back_.empty()) return false;
  forward_.push_back(std::move(place));
  place = std::move(back_.back());
  back_.pop_back();
  return true;
}

bool TPageHistory::Forward(THistoryPlace& place) {
  if (forward_.empty()) return false;
  back_.push_back(std::move(place));
  place = std::move(forward_.back());
  forward_.pop_back();
  return true;
}

void TPageHistory::Clear() {
  back_.clear();
  forward_.clear();
  found_.reset();
}

}  // namespace versana
