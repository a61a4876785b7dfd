/*
 * Numbers a frame's items as they are submitted and sorts them by comparing one key after another
 * until two differ.
 */
#include "engine/render/DrawItem.h"

#include <algorithm>

namespace eng {

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
  if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
  if (a.order != b.order) return a.order < b.order;
  // Greater first, unlike the other keys, so that nearer items are painted over farther ones.
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.sequence < b.sequence;
}

void DrawList::Submit(DrawItem item) {
  // Dropped before numbering, so an empty item uses up no sequence number.
  if (item.vertices.empty()) return;
  item.sequence = sequence_++;
  items_.push_back(std::move(item));
}

void DrawList::Sort() { std::stable_sort(items_.begin(), items_.end(), DrawsBefore); }

void DrawList::Clear() {
  items_.clear();
  sequence_ = 0;
}

}  // namespace eng
