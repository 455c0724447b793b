/*
 * Joins the five texts of a breach into one line, without a closing full stop.
 */
#include "breach.h"

std::string BreachLine(const Breach &breach) {
  return breach.object + " " + breach.quantity + " " + breach.found + ", " + breach.bound +
         "; it comes from " + breach.keywords;
}
