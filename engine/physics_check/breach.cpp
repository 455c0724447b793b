#include "breach.h"

std::string BreachLine(const Breach &breach) {
  return breach.object + " " + breach.quantity + " " + breach.found + ", " + breach.bound +
         "; it comes from " + breach.keywords;
}

std::string ObjectLabel(const RUVO &store, const int object, const char *classWord) {
  return std::string(classWord) + " [" + store.ObjectAt(object).name + "]";
}
