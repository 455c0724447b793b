#pragma once
#include <string>
#include <unordered_map>
#include <vector>

// Floor area by activity: one pair (activity id, m2) per distinct id, in the
// order in which each id first occurs, the areas of the same id summed.
class ActivityList {
public:
  // Adds a zone's activity id and its area (AREA x MULTIPLIER), m2.
  void Add(int activity, double area);

  bool Empty() const { return pairs_.empty(); }

  // "{ id, area, id, area }": ids as integers, areas in default stream
  // formatting. An empty list is a fatal stop naming the audit it was for,
  // since the list form has no text for it.
  std::string Text(const std::string &audit) const;

private:
  struct Pair {
    int activity;
    double area;
  };
  std::vector<Pair> pairs_;
  std::unordered_map<int, std::size_t> positions_; // activity id -> place in pairs_
};
